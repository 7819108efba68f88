#pragma once

#include <optional>

namespace game {

inline constexpr int emojiCount = 240;

// Where an emoji's picture lies: sheet 1 to 5 ("emoji-1" .. "emoji-5") and
// its frame number in that sheet.
struct EmojiFrame {
    int sheet = 0;
    int frame = 0;

    friend bool operator==(const EmojiFrame&, const EmojiFrame&) = default;
};

// Nothing for a number outside 1 to emojiCount.
std::optional<EmojiFrame> emojiFrame(int emojiNumber);

}  // namespace game
