/*
 * Looks up an effect by its exact, case-sensitive name in a small fixed table; an unknown name
 * gives nullopt rather than a default effect.
 */
#include "engine/scene/SceneEffect.h"

#include <array>
#include <utility>

namespace engine {

std::optional<SceneEffect> sceneEffectNamed(std::string_view name) {
    // A new effect needs a row here and a larger array size.
    static constexpr std::array<std::pair<std::string_view, SceneEffect>, 7> names{{
        {"none", SceneEffect::none},
        {"fromBottom", SceneEffect::fromBottom},
        {"fromTop", SceneEffect::fromTop},
        {"crossFade", SceneEffect::crossFade},
        {"fade", SceneEffect::fade},
        {"zoomInOutFade", SceneEffect::zoomInOutFade},
        {"zoomOutIn", SceneEffect::zoomOutIn},
    }};
    for (const auto& [effectName, effect] : names)
        if (effectName == name) return effect;
    return std::nullopt;
}

}  // namespace engine
