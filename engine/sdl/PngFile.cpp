#include "engine/sdl/PngFile.h"

#include <SDL2/SDL.h>
#include <png.h>

#include <cstdio>

namespace engine {

// libpng does not check its stream's final flush, so a full disk would pass
// for a saved file: own the file and check that here.
bool writePng(const SDL_Surface& surface, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.w);
    image.height = static_cast<png_uint_32>(surface.h);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    bool isWritten = png_image_write_to_stdio(&image, file, 0, surface.pixels, surface.pitch, nullptr) != 0;
    png_image_free(&image);
    isWritten = std::fflush(file) == 0 && std::ferror(file) == 0 && isWritten;
    return std::fclose(file) == 0 && isWritten;
}

}  // namespace engine
