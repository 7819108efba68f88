#pragma once

#include "engine/display/Geometry.h"

#include <optional>
#include <vector>

namespace game {

// The scoreboard's star behind an arena's level text: the five-pointed
// polygon at the Part's scale where there is room, smaller where the title
// above and the Reset label below stand close (a tablet's short content),
// and the place at which a level text lies wholly on it.
class LevelStar final {
public:
    static const std::vector<engine::Point>& points();

    // The largest scale, up to the full 1.05, at which a star centred at
    // `centreY` keeps between `above` and `below`.
    static double scaleBetween(double centreY, double above, double below);

    // Where a text stands inside a star of `scale`: the offset of its box's
    // middle below the star's centre, or none when it does not fit. Its ink
    // reaches `inkAbove` over and `inkBelow` under that middle.
    static std::optional<double> textOffsetInside(double scale, double width, double inkAbove, double inkBelow);
};

}  // namespace game
