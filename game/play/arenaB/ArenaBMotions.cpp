/*
 * Defines the motions arena B's emoji can have, as a constant table whose positions are the motion
 * numbers in the layouts.
 */
#include "game/play/arenaB/ArenaBMotions.h"

#include <array>

namespace game {
namespace {

using enum MotionShape;

// Reordering entries changes existing boards. Entries 8 to 10 hold zero distances, as slots using
// them bring their own offsets.
constexpr std::array<MotionKind, 12> kinds{{
    dropInOnly,
    pulseAndSwayKind,
    swayKind,
    pulseAndBobKind,
    bobKind,
    {blinkLoop(2000.0, 4000.0), std::nullopt},
    {pulseLoop(0.4, 0.6, 1500.0, true), std::nullopt, 750.0},
    {travelLoop(sweepX, 0.47, 0.8, 6000.0), std::nullopt},
    {travelLoop(moveOneAxis, 0.0, 0.0, 5000.0), std::nullopt, 0.0, true},
    {travelLoop(moveWithShake, 0.0, 0.0, 5000.0), std::nullopt, 0.0, true},
    {travelLoop(moveDiagonal, 0.0, 0.0, 5000.0), std::nullopt, 2500.0},
    fixedPulseKind,
}};

}  // namespace

constinit const MotionTable arenaBMotions{SpinStyle::rock, kinds};

}  // namespace game
