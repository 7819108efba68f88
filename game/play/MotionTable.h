#pragma once

#include <optional>
#include <span>

namespace game {

// How a board emoji turns: round and round, or there and back.
enum class SpinStyle { steadyTurn, rock };

enum class MotionShape {
    pulse,          // both scales to a scale
    swayX,          // x to home + a fraction of the visible width
    bobY,           // y to home + a fraction of the visible height
    sweepX,         // x to home + a fraction of the content width
    blink,          // alpha to 0
    moveOneAxis,    // x by xMoveNext when given, else y by yMoveNext
    moveWithShake,  // as moveOneAxis, the other axis by yShake or xShake
    moveDiagonal,   // x by xMoveNext and y by yMoveNext together
};

// One endless there-and-back loop. A range whose ends differ is drawn once
// per emoji as a whole number: hundredths of a scale, content units of a
// size, milliseconds of a period; equal ends are used as they are.
struct MotionLoop {
    MotionShape shape;
    double low;
    double high;
    double periodLow;
    double periodHigh;
    bool takesShrinkFactor;  // a placement's shrinkFactor replaces the drawn scale
};

struct MotionKind {
    std::optional<MotionLoop> first;
    std::optional<MotionLoop> second;  // runs beside the first, on its own period
    double minorDelay = 0.0;           // ms the loops of a minor emoji wait after the drawing
    bool needsAnOffset = false;        // with neither move offset: no loop and no drop-in
};

// An arena's motion kinds, indexed by a placement's animation number; a
// number outside the table only drops the emoji in.
struct MotionTable {
    SpinStyle spin;
    std::span<const MotionKind> kinds;

    const MotionKind* kind(int animation) const {
        if (animation < 0 || animation >= static_cast<int>(kinds.size())) return nullptr;
        return &kinds[static_cast<std::size_t>(animation)];
    }
};

constexpr MotionLoop pulseLoop(double low, double high, double period, bool takesShrinkFactor = false) {
    return {MotionShape::pulse, low, high, period, period, takesShrinkFactor};
}

constexpr MotionLoop travelLoop(MotionShape shape, double low, double high, double period) {
    return {shape, low, high, period, period, false};
}

constexpr MotionLoop blinkLoop(double periodLow, double periodHigh) {
    return {MotionShape::blink, 0.0, 0.0, periodLow, periodHigh, false};
}

// The kinds 1 to 4 that every arena shares.
inline constexpr MotionLoop sharedPulse = pulseLoop(0.4, 0.7, 2000.0);
inline constexpr MotionLoop sharedSway = travelLoop(MotionShape::swayX, 0.01, 0.05, 400.0);
inline constexpr MotionLoop sharedBob = travelLoop(MotionShape::bobY, 0.01, 0.03, 400.0);
inline constexpr MotionKind pulseAndSwayKind{sharedPulse, sharedSway};
inline constexpr MotionKind swayKind{sharedSway, std::nullopt};
inline constexpr MotionKind pulseAndBobKind{sharedPulse, sharedBob};
inline constexpr MotionKind bobKind{sharedBob, std::nullopt};
inline constexpr MotionKind dropInOnly{};
// Both scales to 0.4 and back, the minor emoji 750 ms late: arena B's kind 11
// and arena C's kind 6.
inline constexpr MotionKind fixedPulseKind{pulseLoop(0.4, 0.4, 1500.0), std::nullopt, 750.0};

}  // namespace game
