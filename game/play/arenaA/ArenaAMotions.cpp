/*
 * Defines arena A's motion table: seven kinds of emoji motion together with a steady turning
 * style.
 */
#include "game/play/arenaA/ArenaAMotions.h"

#include <array>

namespace game {
namespace {

constexpr std::array<MotionKind, 7> kinds{{
    dropInOnly,
    pulseAndSwayKind,
    swayKind,
    pulseAndBobKind,
    bobKind,
    {blinkLoop(3500.0, 5000.0), std::nullopt},
    {pulseLoop(0.4, 0.8, 1500.0), std::nullopt},
}};

}  // namespace

// Initialised at compile time, so start-up order cannot matter.
constinit const MotionTable arenaAMotions{SpinStyle::steadyTurn, kinds};

}  // namespace game
