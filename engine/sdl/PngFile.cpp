#include "engine/sdl/PngFile.h"

#include "engine/store/AtomicFile.h"

#include <SDL2/SDL.h>
#include <png.h>

#include <filesystem>
#include <optional>
#include <system_error>

namespace engine {

namespace {

// A FIFO at the name would block the write for ever, a device or folder
// take it, a link send it elsewhere. Whatever takes the name after this
// check is replaced by the rename, never written through.
std::string whyNotWritable(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found || std::filesystem::is_regular_file(status)) return "";
    if (error) return error.message();
    return "not a regular file";
}

std::optional<std::string> encode(const SDL_Surface& surface) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.w);
    image.height = static_cast<png_uint_32>(surface.h);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = 0;
    std::optional<std::string> bytes;
    if (png_image_write_get_memory_size(image, size, 0, surface.pixels, surface.pitch, nullptr) != 0) {
        bytes.emplace(size, '\0');
        if (png_image_write_to_memory(&image, bytes->data(), &size, 0, surface.pixels, surface.pitch, nullptr) == 0)
            bytes.reset();
        else
            bytes->resize(size);
    }
    png_image_free(&image);
    return bytes;
}

}  // namespace

std::string writePng(const SDL_Surface& surface, const std::string& path) {
    if (std::string why = whyNotWritable(path); !why.empty()) return why;
    const std::optional<std::string> bytes = encode(surface);
    if (!bytes) return "the frame could not be encoded";
    const std::error_code error = writeFileAtomically(path, *bytes);
    return error ? error.message() : "";
}

}  // namespace engine
