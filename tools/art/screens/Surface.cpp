/*
 * Wraps two cairo calls so that a failed status becomes an exception naming the size or path.
 */
#include "tools/art/screens/Surface.h"

#include <stdexcept>

namespace screenart {

SurfacePtr makeSurface(int width, int height) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // On failure cairo returns an error surface rather than null, so the status must be tested.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a surface of " + std::to_string(width) + " x " + std::to_string(height));
    return surface;
}

void writePng(cairo_surface_t* surface, const std::filesystem::path& path) {
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace screenart
