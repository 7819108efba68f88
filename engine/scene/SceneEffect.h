#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class SceneEffect { none, fromBottom, fromTop, crossFade, fade, zoomInOutFade, zoomOutIn };

std::optional<SceneEffect> sceneEffectNamed(std::string_view name);

}  // namespace engine
