#pragma once

#include <SDL2/SDL_ttf.h>

#include <string>

namespace engine {

// Breaks text into lines no wider than `wrapPixels`, at spaces, and drops
// the spaces at the breaks. SDL_ttf 2 keeps them, which pushes right- and
// centre-aligned lines off their edge.
std::string breakLines(TTF_Font* font, const std::string& text, int wrapPixels);

}  // namespace engine
