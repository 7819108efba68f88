/*
 * Turns an emoji's placement into the endless loops it will play. planMotion looks up the kind by
 * the placement's animation number and settles the delay, then loopValues works out the tween
 * targets of each loop from the kind's ranges and the slot's own offsets. Nothing here touches the
 * display: the caller starts the tweens.
 */
#include "game/play/MotionPlan.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// A value of the range low..high: low itself when the ends meet, else a whole-number draw.
double drawn(engine::Random& random, double low, double high) {
    // Equal ends use up no draw and keep their fraction; the cast below would turn a fixed scale
    // of 0.4 into 0.
    if (low == high) return low;
    // The casts drop fractions: a sway of 0.01 to 0.05 on a visible width of 1080 is 10.8 to 54.0,
    // drawn between 10 and 54.
    return random.between(static_cast<int>(low), static_cast<int>(high));
}

std::vector<std::pair<engine::TweenProperty, double>> loopValues(const MotionLoop& motion, const EmojiPlacement& slot,
                                                                 const LayoutArea& area, engine::Random& random) {
    using engine::TweenProperty;
    // Travel ranges are fractions of a size, drawn in whole content units.
    auto travel = [&](double size) { return drawn(random, motion.low * size, motion.high * size); };
    switch (motion.shape) {
    case MotionShape::pulse: {
        double scale = motion.low;
        // Rounding the hundredths matters because 0.29 * 100.0 lands just under 29, which the cast
        // alone would make 28.
        if (motion.takesShrinkFactor && slot.shrinkFactor)
            scale = *slot.shrinkFactor;
        else if (motion.low != motion.high)
            scale = drawn(random, std::round(motion.low * 100.0), std::round(motion.high * 100.0)) / 100.0;
        return {{TweenProperty::xScale, scale}, {TweenProperty::yScale, scale}};
    }
    case MotionShape::swayX: return {{TweenProperty::x, slot.x + travel(area.visibleWidth)}};
    case MotionShape::bobY: return {{TweenProperty::y, slot.y + travel(area.visibleHeight)}};
    case MotionShape::sweepX: return {{TweenProperty::x, slot.x + travel(area.contentWidth)}};
    case MotionShape::blink: return {{TweenProperty::alpha, 0.0}};
    case MotionShape::moveOneAxis:
        // When a slot carries both offsets, x wins and yMoveNext is ignored.
        if (slot.xMoveNext) return {{TweenProperty::x, slot.x + *slot.xMoveNext}};
        return {{TweenProperty::y, slot.y + slot.yMoveNext.value_or(0.0)}};
    case MotionShape::moveWithShake:
        if (slot.xMoveNext)
            return {{TweenProperty::x, slot.x + *slot.xMoveNext}, {TweenProperty::y, slot.y + slot.yShake.value_or(0.0)}};
        return {{TweenProperty::y, slot.y + slot.yMoveNext.value_or(0.0)},
                {TweenProperty::x, slot.x + slot.xShake.value_or(0.0)}};
    case MotionShape::moveDiagonal:
        return {{TweenProperty::x, slot.x + slot.xMoveNext.value_or(0.0)},
                {TweenProperty::y, slot.y + slot.yMoveNext.value_or(0.0)}};
    }
    return {};
}

}  // namespace

MotionPlan planMotion(const MotionTable& table, const EmojiPlacement& slot, const LayoutArea& area,
                      engine::Random& random) {
    MotionPlan plan;
    const MotionKind* kind = table.kind(slot.animation);
    if (!kind) return plan;
    // Leaves before any draw, so the emoji simply stands in its slot.
    if (kind->needsAnOffset && !slot.xMoveNext && !slot.yMoveNext) {
        plan.dropsIn = false;
        return plan;
    }
    // An unset majorEmoji counts as major. A minor emoji with a minorDelay of 750 waits 750 ms,
    // one with 0 still waits the 200 ms of the drop-in.
    const double delay = slot.majorEmoji.value_or(true) ? dropInMs : std::max(dropInMs, kind->minorDelay);
    for (const std::optional<MotionLoop>& motion : {kind->first, kind->second}) {
        if (!motion) continue;
        // The end values are drawn before the period; swapping them would change what a given
        // random sequence produces.
        std::vector<std::pair<engine::TweenProperty, double>> values = loopValues(*motion, slot, area, random);
        plan.loops.push_back({std::move(values), drawn(random, motion->periodLow, motion->periodHigh), delay});
    }
    return plan;
}

}  // namespace game
