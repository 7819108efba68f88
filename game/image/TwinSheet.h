#pragma once

#include "engine/display/SheetInfo.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace game {

// A twin frame is its 1x frame at twice the scale; the emoji number is a
// label, not a size, so it stays.
constexpr engine::SheetFrame doubledFrame(const engine::SheetFrame& frame) {
    return {2 * frame.x,           2 * frame.y,           2 * frame.width,
            2 * frame.height,      frame.trimmed,         2 * frame.sourceX,
            2 * frame.sourceY,     2 * frame.sourceWidth, 2 * frame.sourceHeight,
            frame.name};
}

template <std::size_t N>
constexpr std::array<engine::SheetFrame, N> doubledFrames(const std::array<engine::SheetFrame, N>& frames) {
    std::array<engine::SheetFrame, N> twin{};
    for (std::size_t i = 0; i < N; ++i) twin[i] = doubledFrame(frames[i]);
    return twin;
}

// The twin descriptor shares the frame index of its 1x descriptor, since
// frame numbers do not change with the scale. `doubled` is
// doubledFrames of the 1x frames.
constexpr engine::SheetInfo twinSheetInfo(std::string_view twinName, const engine::SheetInfo& sheet,
                                          std::span<const engine::SheetFrame> doubled) {
    return {twinName,
            {doubled, 2 * sheet.sheet.sheetContentWidth, 2 * sheet.sheet.sheetContentHeight},
            sheet.frameIndex};
}

}  // namespace game
