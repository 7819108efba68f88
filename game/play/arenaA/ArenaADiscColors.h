#pragma once

#include <cassert>

#include "engine/display/Color.h"
#include "game/play/arenaA/ArenaALevel.h"

namespace game {

// The second color of an arena A disc's gradient; the first is the palette's
// backdropBaseColor, and the gradient runs towards the right.
inline engine::Color discColor(DiscColor color, bool nightMode) {
    assert(color != DiscColor::unchanged);
    if (color == DiscColor::teal) return nightMode ? engine::Color{0.0, 0.3, 0.25} : engine::Color{0.7, 0.87, 0.86};
    return nightMode ? engine::Color{0.29, 0.08, 0.55} : engine::Color{0.88, 0.75, 0.91};
}

}  // namespace game
