/*
 * Lays the frames of all given sheets on one grid picture and saves it as a PNG. A first pass
 * counts the frames to size the canvas; a second loads each sheet image, cuts its frames out and
 * puts them in consecutive cells, with the numbering running on from sheet to sheet. An image that
 * cannot be read or written ends the run with an exception.
 */
#include "tools/art/emoji/ContactSheet.h"

#include "tools/art/emoji/EmojiArt.h"
#include "tools/art/emoji/Surfaces.h"

#include <SDL_image.h>

#include <stdexcept>

namespace emojiart {
namespace {

constexpr int columns = 16;
constexpr int cellMargin = 3;
constexpr Uint32 cellColor = 0xFFB8C0C8;
constexpr Uint32 boxColor = 0xFFE8ECF0;

SurfacePtr loadImage(const std::string& path) {
    SurfacePtr image{IMG_Load(path.c_str())};
    if (!image) throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
    return toCanvasFormat(std::move(image));
}

}  // namespace

void writeContactSheet(std::span<const engine::SheetInfo* const> sheets, int scale, const std::string& imageDirectory,
                       const std::string& path) {
    std::size_t frameCount = 0;
    for (const engine::SheetInfo* sheet : sheets) frameCount += sheet->sheet.frames.size();
    const int cell = (artSide + 2 * cellMargin) * scale;
    // Rounds up, so a part-filled last row still gets its space: 17 frames give (17 + 15) / 16 = 2
    // rows.
    const int rows = static_cast<int>((frameCount + columns - 1) / columns);
    SurfacePtr contact = makeCanvas(columns * cell, rows * cell);
    SDL_FillRect(contact.get(), nullptr, cellColor);
    int slot = 0;
    for (const engine::SheetInfo* sheet : sheets) {
        const SurfacePtr image = loadImage(imageDirectory + "/" + std::string(sheet->imageName) + ".png");
        for (const engine::SheetFrame& frame : sheet->sheet.frames) {
            // At scale 1 a cell is 145 + 6 = 151 wide, so slot 17 lands in column 1, row 1, with
            // its box at 154, 154.
            const int boxX = (slot % columns) * cell + cellMargin * scale;
            const int boxY = (slot / columns) * cell + cellMargin * scale;
            SDL_Rect box{boxX, boxY, frame.untrimmedWidth(), frame.untrimmedHeight()};
            SDL_FillRect(contact.get(), &box, boxColor);
            SurfacePtr cut = makeCanvas(frame.width, frame.height);
            copyRect(*image, SDL_Rect{frame.x, frame.y, frame.width, frame.height}, *cut, 0, 0);
            // The source offset puts the trimmed art back where it sat in its untrimmed box.
            compositeOver(*contact, *cut, boxX + frame.sourceX, boxY + frame.sourceY);
            ++slot;
        }
    }
    if (IMG_SavePNG(contact.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace emojiart
