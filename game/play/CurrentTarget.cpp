/*
 * Asks the current scene for its target if it is a TargetedScene; otherwise the answer is empty.
 */
#include "game/play/CurrentTarget.h"

namespace game {

std::optional<int> currentTarget(const engine::SceneManager& scenes) {
    const auto* screen = dynamic_cast<const TargetedScene*>(scenes.scene(scenes.currentSceneName()));
    return screen ? screen->currentTarget() : std::nullopt;
}

}  // namespace game
