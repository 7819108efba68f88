#include "game/screens/LevelStar.h"

#include <algorithm>

namespace game {

namespace {

constexpr double fullScale = 1.05;
// The polygon is drawn about the middle of its box, 200 high: 100 up and down at scale 1.
constexpr double halfHeight = 100.0;
// The arms' band runs across the middle, 25 up and down; its width narrows
// from 210 along the top to 86 along the bottom.
constexpr double bandHalfHeight = 25.0;
constexpr double bandTopHalfWidth = 105.0;
constexpr double narrowingPerHeight = 62.0 / 50.0;
constexpr double clearance = 6.0;  // a text's room from the star's edge, its outline included
// The outline's mitred tips run out a little past each point.
constexpr double outlineReach = 10.0;

}  // namespace

const std::vector<engine::Point>& LevelStar::points() {
    static const std::vector<engine::Point> star{{0, -110}, {27, -35}, {105, -35}, {43, 16},   {65, 90},
                                                 {0, 45},   {-65, 90}, {-43, 15},  {-105, -35}, {-27, -35}};
    return star;
}

double LevelStar::scaleBetween(double centreY, double above, double below) {
    const double room = std::min(centreY - above, below - centreY) - outlineReach;
    return std::clamp(room / halfHeight, 0.0, fullScale);
}

// The text's corners stay on the band: its top below the band's top, its
// lower corners inside the band's slanting lower edges.
std::optional<double> LevelStar::textOffsetInside(double scale, double width, double inkAbove, double inkBelow) {
    const double highest = -bandHalfHeight * scale + clearance + inkAbove;
    const double halfWidthAtBottom = width / 2.0 + clearance;
    const double lowest =
        (bandTopHalfWidth * scale - halfWidthAtBottom) / narrowingPerHeight - bandHalfHeight * scale - inkBelow;
    if (lowest < highest) return std::nullopt;
    return std::clamp(0.0, highest, lowest);
}

}  // namespace game
