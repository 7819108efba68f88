#pragma once

namespace game {

// One drawn slot of a board: everything drawEmoji takes after the emoji
// number. pos is the slot number k (1-based) at which the emoji enters the
// board lists.
struct EmojiSlot {
    double x;
    double y;
    double xScale;
    double yScale;
    int pos;
    double rotationTimeFactor;
    double rotationOrientationAngle;
    int animation;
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
