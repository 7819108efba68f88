#pragma once

#include "engine/scene/SceneManager.h"

#include <optional>

namespace game {

// The emoji a player on the current play screen must find, if any.
std::optional<int> currentTarget(const engine::SceneManager& scenes);

}  // namespace game
