#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// Writes an RGBA32 surface as a PNG file, fast rather than small: no row
// filters and light compression, as a screenshot is saved while the player
// waits and read back once at most. False unless the whole file was written.
bool writePng(const SDL_Surface& surface, const std::string& path);

}  // namespace engine
