#include "game/image/EmojiNumbering.h"

#include "game/image/EmojiSheets.h"

#include <array>
#include <cstddef>

namespace game {
namespace {

// First emoji number of each sheet, then one past the last emoji.
constexpr std::array<int, 6> sheetFirstNumbers{1, 50, 99, 147, 195, emojiCount + 1};

}  // namespace

std::optional<EmojiFrame> emojiFrame(int emojiNumber) {
    for (std::size_t s = 0; s + 1 < sheetFirstNumbers.size(); ++s) {
        if (emojiNumber < sheetFirstNumbers[s] || emojiNumber >= sheetFirstNumbers[s + 1]) continue;
        // Search by the frames' own numbers, never past the sheet's last frame.
        const engine::Sheet& sheet = emojiSheets()[s]->getSheet();
        for (std::size_t k = 0; k < sheet.frames.size(); ++k)
            if (sheet.frames[k].name == emojiNumber)
                return EmojiFrame{static_cast<int>(s) + 1, static_cast<int>(k) + 1};
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace game
