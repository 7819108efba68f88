#pragma once

#include "engine/display/Color.h"

namespace game::arenaC {

// The second colors of the two backdrop discs' gradients for one deal; the
// first is the palette's base color.
struct DiscTheme {
    engine::Color farDisc;
    engine::Color nearDisc;
};

engine::Color blueDisc(bool nightMode);

// The themes swap on every deal: the first deal of a showing, with
// backgroundAlternate still true, paints the far disc yellow and the near one
// blue.
DiscTheme themeOfDeal(bool backgroundAlternate, bool nightMode);

}  // namespace game::arenaC
