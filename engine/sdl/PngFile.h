#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// Writes an RGBA32 surface as a PNG file, fast rather than small: no row
// filters and light compression, as a screenshot is saved while the player
// waits and read back once at most. Only a free name or a regular file is
// written, and only whole, as the record is saved. Gives "" once the file is
// in place, else why it is not.
std::string writePng(const SDL_Surface& surface, const std::string& path);

}  // namespace engine
