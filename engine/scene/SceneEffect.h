/*
 * Lists the available scene change effects; none changes views without animation.
 */
#pragma once

namespace engine {

enum class SceneEffect { none, fromBottom, fromTop, crossFade, fade, zoomInOutFade, zoomOutIn };

}  // namespace engine
