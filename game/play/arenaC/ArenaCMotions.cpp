#include "game/play/arenaC/ArenaCMotions.h"

#include <array>

namespace game {
namespace {

// Only kind 6 moves here: every emoji pulses to 0.4, the minor cells of the
// checkerboard 750 ms after the others. Kinds 1 to 5 just drop in.
constexpr std::array<MotionKind, 7> kinds{{
    dropInOnly,
    dropInOnly,
    dropInOnly,
    dropInOnly,
    dropInOnly,
    dropInOnly,
    {pulseLoop(0.4, 0.4, 1500.0), std::nullopt, 750.0},
}};

}  // namespace

constinit const MotionTable arenaCMotions{SpinStyle::steadyTurn, kinds};

}  // namespace game
