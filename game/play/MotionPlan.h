#pragma once

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/play/EmojiPlacement.h"
#include "game/play/MotionTable.h"

#include <utility>
#include <vector>

namespace game {

// The drop-in brings a new emoji from above the screen to its slot; loops
// start once it rests there.
inline constexpr double dropInMs = 200.0;

// One endless there-and-back loop of a board emoji.
struct MotionTween {
    std::vector<std::pair<engine::TweenProperty, double>> values;
    double period;
    double delay;
};

struct MotionPlan {
    bool dropsIn = true;
    std::vector<MotionTween> loops;
};

// What a placement's motion kind makes of it in an arena, its random values
// drawn in loop order.
MotionPlan planMotion(const MotionTable& table, const EmojiPlacement& slot, const LayoutArea& area,
                      engine::Random& random);

}  // namespace game
