#pragma once

#include "engine/display/SheetInfo.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

// One frame to place on a sheet: its name, its drawn size and, for a frame
// trimmed of its transparent border, the untrimmed box and where the drawn
// rectangle sits in it.
struct FrameToPlace {
    std::string_view name;
    int width;
    int height;
    int sourceWidth = 0;  // 0: the frame is its whole artwork
    int sourceHeight = 0;
    int sourceX = 0;
    int sourceY = 0;
};

template <std::size_t N>
struct PackedSheet {
    std::array<engine::SheetFrame, N> frames{};
    std::array<engine::FrameName, N> frameIndex{};
    int width = 0;
    int height = 0;
};

// Lays the frames out left to right in shelves no wider than maxWidth, in
// list order, 2 pixels apart and from the image's edges; frame k of the
// list is frame number k + 1 of the sheet. A frame is added as a row, not
// placed by hand.
template <std::size_t N>
constexpr PackedSheet<N> packOnShelves(const std::array<FrameToPlace, N>& toPlace, int maxWidth) {
    constexpr int gap = 2;
    PackedSheet<N> packed;
    int x = gap;
    int shelfTop = gap;
    int shelfHeight = 0;
    for (std::size_t k = 0; k < N; ++k) {
        const FrameToPlace& frame = toPlace[k];
        if (x > gap && x + frame.width + gap > maxWidth) {
            x = gap;
            shelfTop += shelfHeight + gap;
            shelfHeight = 0;
        }
        const bool isTrimmed = frame.sourceWidth > 0;
        packed.frames[k] = {.x = x,
                            .y = shelfTop,
                            .width = frame.width,
                            .height = frame.height,
                            .trimmed = isTrimmed,
                            .sourceX = frame.sourceX,
                            .sourceY = frame.sourceY,
                            .sourceWidth = frame.sourceWidth,
                            .sourceHeight = frame.sourceHeight};
        packed.frameIndex[k] = {frame.name, static_cast<int>(k) + 1};
        x += frame.width + gap;
        shelfHeight = shelfHeight > frame.height ? shelfHeight : frame.height;
        packed.width = packed.width > x ? packed.width : x;
    }
    packed.height = shelfTop + shelfHeight + gap;
    return packed;
}

}  // namespace game
