/*
 * Builds one sheet image in memory and saves it as a PNG. Each frame's name selects its artwork,
 * which is drawn at the given scale, and the part the descriptor keeps is copied to the frame's
 * place. A nameless or wrongly sized frame throws before the save, so nothing is written for such
 * a sheet.
 */
#include "tools/art/emoji/SheetRenderer.h"

#include <SDL_image.h>

#include <stdexcept>

namespace emojiart {

std::string_view frameName(const engine::SheetInfo& sheet, int frame) {
    const std::string_view name = sheet.frameName(frame);
    if (name.empty())
        throw std::runtime_error("frame " + std::to_string(frame) + " of " + std::string(sheet.imageName) + " has no name");
    return name;
}

void renderSheet(EmojiArt& art, const engine::SheetInfo& sheet, int scale, const std::string& path) {
    const engine::Sheet& geometry = sheet.getSheet();
    SurfacePtr image = makeCanvas(geometry.sheetContentWidth, geometry.sheetContentHeight);
    for (std::size_t k = 0; k < geometry.frames.size(); ++k) {
        const engine::SheetFrame& frame = geometry.frames[k];
        // Frame numbers start at 1 while the vector starts at 0.
        const SurfacePtr artwork = art.draw(frameName(sheet, static_cast<int>(k) + 1), scale);
        // copyRect does no clipping, so artwork of another size could be read past its edge.
        if (frame.untrimmedWidth() != artwork->w || frame.untrimmedHeight() != artwork->h)
            throw std::runtime_error("frame " + std::to_string(k + 1) + " of " + path + " is not its artwork's size");
        const SDL_Rect kept{frame.sourceX, frame.sourceY, frame.width, frame.height};
        copyRect(*artwork, kept, *image, frame.x, frame.y);
    }
    if (IMG_SavePNG(image.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace emojiart
