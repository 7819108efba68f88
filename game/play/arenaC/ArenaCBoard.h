#pragma once

#include "engine/core/Random.h"
#include "game/play/EmojiPlacement.h"

#include <vector>

namespace game::arenaC {

// The grid's cells in walk order, each spinning its own way at its own speed
// and pulsing. A normal board draws every cell; a revive board may leave up
// to 25 minus emojiLeft cells empty, each with a chance of 3 in 4, and never
// fewer than one emoji. Drawn cells are numbered 1, 2, ... without gaps.
std::vector<EmojiPlacement> normalBoardSlots(const LayoutArea& area, engine::Random& random);
std::vector<EmojiPlacement> reviveBoardSlots(const LayoutArea& area, engine::Random& random, int emojiLeft);

}  // namespace game::arenaC
