#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace screenart {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

// A transparent ARGB image; throws when it cannot be made.
SurfacePtr makeSurface(int width, int height);
// Throws when the file cannot be written.
void writePng(cairo_surface_t* surface, const std::filesystem::path& path);

}  // namespace screenart
