#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "game/play/EmojiPlacement.h"

namespace game {

// Arena A's boards as slot lists, to be handed to drawEmoji one by one. Both
// functions draw random values from `random` in a fixed order: the layout's
// board-wide values first, then slot by slot its own values (a turning factor
// before its coin, layout 6's middle column before both). Every value is a
// whole number from random.between. A layout number outside 1..19 is taken
// as the nearest layout.

// The normal board: one entry per slot, in slot order, pos = k = 1..slots.
// Slot k shows entry k of the board's number list; a caller holding fewer
// numbers (a continued game's first board) draws only the first slots.
std::vector<EmojiPlacement> layoutSlots(int layout, const LayoutArea& area, engine::Random& random);

// The revive board of layouts 7..19. The slots are walked in normal-board
// order; while fewer than slots - emojiTableFrom have been left empty, each
// slot is left empty when random.between(1, 4) shows 3 or less (no draw is
// made once the allowance is used up). Only drawn slots are returned, in walk
// order, and they are numbered by drawn count: pos runs 1..D without gaps, so
// the caller gives entry pos of its number list to each and needs D numbers
// (an entry past the list's end stays empty). Layout 9 also places its k-th
// drawn emoji at the ring's k-th angle. emojiTableFrom is clamped to
// 1..slots, so the board holds at least one and at least emojiTableFrom
// emoji. Layouts 1..6 have no revive variant and give their normal board.
std::vector<EmojiPlacement> reviveSlots(int layout, const LayoutArea& area, engine::Random& random, int emojiTableFrom);

}  // namespace game
