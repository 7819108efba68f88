#pragma once

#include <cassert>

#include "engine/display/Color.h"
#include "game/play/arenaA/ArenaALevel.h"

namespace game {

// Every arena A disc is a gradient towards the right from the palette's base
// colour to the level's disc colour.
inline engine::Color discBaseColour(bool nightMode) {
    return nightMode ? engine::Color{0.13, 0.13, 0.13} : engine::Color{1.0, 1.0, 1.0};
}

inline engine::Color discColour(DiscColour colour, bool nightMode) {
    assert(colour != DiscColour::unchanged);
    if (colour == DiscColour::teal) return nightMode ? engine::Color{0.0, 0.3, 0.25} : engine::Color{0.7, 0.87, 0.86};
    return nightMode ? engine::Color{0.29, 0.08, 0.55} : engine::Color{0.88, 0.75, 0.91};
}

}  // namespace game
