#pragma once

#include "engine/scene/SceneManager.h"

#include <optional>

namespace game {

// A scene with a board on which the player must find a target.
class TargetedScene {
public:
    // The emoji to find, while it stands on the board.
    virtual std::optional<int> currentTarget() const = 0;

protected:
    ~TargetedScene() = default;
};

// The emoji a player on the current scene must find, if any.
std::optional<int> currentTarget(const engine::SceneManager& scenes);

}  // namespace game
