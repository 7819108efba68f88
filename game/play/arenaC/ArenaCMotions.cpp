#include "game/play/arenaC/ArenaCMotions.h"

#include <array>

namespace game {
namespace {

// Only kind 6 moves here, the minor cells of the checkerboard pulsing after
// the others; kinds 1 to 5 just drop in.
constexpr std::array<MotionKind, 7> kinds{{
    dropInOnly,
    dropInOnly,
    dropInOnly,
    dropInOnly,
    dropInOnly,
    dropInOnly,
    fixedPulseKind,
}};

}  // namespace

constinit const MotionTable arenaCMotions{SpinStyle::steadyTurn, kinds};

}  // namespace game
