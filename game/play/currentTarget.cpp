/*
 * Asks the current scene for its target when it is a PlayScreen; any other scene, or a null
 * pointer, fails the dynamic_cast and gives nothing.
 */
#include "game/play/currentTarget.h"

#include "game/play/PlayScreen.h"

namespace game {

std::optional<int> currentTarget(const engine::SceneManager& scenes) {
    const auto* screen = dynamic_cast<const PlayScreen*>(scenes.scene(scenes.currentSceneName()));
    return screen ? screen->currentTarget() : std::nullopt;
}

}  // namespace game
