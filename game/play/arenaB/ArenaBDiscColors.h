#pragma once

#include "engine/display/Color.h"

namespace game::arenaB {

// The backdrop's pink and green, by day and by night.
engine::Color arenaBPink(bool nightMode);
engine::Color arenaBGreen(bool nightMode);

}  // namespace game::arenaB
