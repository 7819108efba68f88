#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace engine {

// One frame of a sprite sheet, in sheet-image pixels at 1x. Trimmed frames
// carry where their drawn pixels sit inside the untrimmed box.
struct SheetFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool trimmed = false;
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    int name = 0;  // emoji frames carry their emoji number; 0 elsewhere

    constexpr int untrimmedWidth() const { return trimmed ? sourceWidth : width; }
    constexpr int untrimmedHeight() const { return trimmed ? sourceHeight : height; }
};

struct FrameName {
    std::string_view name;
    int frame = 0;  // numbered from 1
};

struct Sheet {
    std::span<const SheetFrame> frames;
    int sheetContentWidth = 0;
    int sheetContentHeight = 0;
};

// A sprite sheet descriptor: plain constant data plus its lookups.
struct SheetInfo {
    std::string_view imageName;  // "emoji-1" -> "image/emoji-1.png"
    Sheet sheet;
    std::span<const FrameName> frameIndex;

    const Sheet& getSheet() const { return sheet; }
    // 0 when no frame has that name.
    int getFrameIndex(std::string_view frameName) const {
        for (const FrameName& entry : frameIndex)
            if (entry.name == frameName) return entry.frame;
        return 0;
    }
    // "" when no name maps to that frame.
    std::string_view frameName(int frame) const {
        for (const FrameName& entry : frameIndex)
            if (entry.frame == frame) return entry.name;
        return {};
    }
    bool hasFrame(int frame) const {
        return frame >= 1 && static_cast<std::size_t>(frame) <= sheet.frames.size();
    }
    // Frame numbers are 1-based. Callers check hasFrame first.
    const SheetFrame& frame(int frame) const { return sheet.frames[static_cast<std::size_t>(frame - 1)]; }
};

}  // namespace engine
