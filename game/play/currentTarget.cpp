#include "game/play/currentTarget.h"

namespace game {

std::optional<int> currentTarget(const engine::SceneManager&) { return std::nullopt; }

}  // namespace game
