#pragma once

#include <optional>

namespace game {

// One drawn slot of a board: everything drawEmoji takes after the emoji
// number. pos is the slot number k (1-based) at which the emoji enters the
// board lists. The optional fields are those a layout may leave out; each
// arena's motion table says what their absence means.
struct EmojiPlacement {
    double x = 0.0;
    double y = 0.0;
    double xScale = 1.0;
    double yScale = 1.0;
    int pos = 0;
    double rotationTimeFactor = 0.0;
    double rotationOrientationAngle = 0.0;
    int animation = 0;
    std::optional<bool> majorEmoji;
    std::optional<double> shrinkFactor;
    std::optional<double> xMoveNext;  // content units, positive to the right
    std::optional<double> yMoveNext;  // content units, positive downwards
    std::optional<double> xShake;
    std::optional<double> yShake;
};

// Where a layout may place its slots. Positions are in content units from the
// content's top left, so a visible-fraction position is
// originX + f * visibleWidth.
struct LayoutArea {
    double originX;
    double originY;
    double visibleWidth;
    double visibleHeight;
    double contentWidth;
    double contentHeight;
};

}  // namespace game
