#pragma once

#include "engine/app/Engine.h"
#include "engine/display/Color.h"
#include "game/context/SharedSheets.h"

#include <string>
#include <vector>

namespace game {

// The backdrop most screens stand on: a big gradient disc and a field of
// twinkling stars. Beside a landscape screen's column the backdrop goes on
// to the screen's edges, so the bars continue it.
struct BackdropDisc {
    double centreX = 0.0;
    double centreY = 0.0;
    double radius = 0.0;
    engine::Color first;
    engine::Color second;
    engine::GradientDirection direction = engine::GradientDirection::right;
    double turn = 45.0;
};

// Also makes the disc's second color the screen's background. Its
// gradient fills the bars, running on past the disc.
engine::NodeHandle drawBackdropDisc(engine::Engine& engine, engine::NodeHandle parent, const BackdropDisc& disc);
// A new fill for the disc and the bars it fills.
void paintBackdropDisc(engine::DisplayList& displayList, engine::NodeHandle disc, const engine::Paint& fill);
// A disc that grows from a point fills the bars only once it is grown.
void showBackdropBars(engine::DisplayList& displayList, engine::NodeHandle disc, bool isShown);

struct StarField {
    int count = 0;  // stars drawn
    double xLow = 0.0;
    double xHigh = 0.0;
    double yLow = 0.0;
    double yHigh = 0.0;
    double baseScale = 1.0;
};

// Stars at distinct x and distinct y positions, each scaled by 2 or 3 times
// the base scale, turned at random and blinking on through a pause under
// the screen's own tag. Returned in drawing order. The bars get stars of
// their own, as dense, which are not returned.
std::vector<engine::NodeHandle> drawStarField(engine::Engine& engine, engine::NodeHandle parent,
                                              const SharedSheets& sheets, const StarField& field,
                                              const std::string& ownTag = {});

}  // namespace game
