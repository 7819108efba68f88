/*
 * Keeps the emoji in one vector whose order is the slot order, and searches it from the front by
 * number or by display object. The pointers that find returns lead into that vector, so an insert,
 * take or takeAll can leave them dangling.
 */
#include "game/play/Board.h"

#include <algorithm>

namespace game {

void Board::insert(int pos, BoardEmoji entry) {
    const long long last = static_cast<long long>(emoji.size());
    // Position 1 is index 0, and 0 or less also goes to the front. With three entries, position 9
    // is clamped to index 3, the end.
    const auto index = static_cast<std::size_t>(std::clamp<long long>(pos - 1, 0, last));
    emoji.insert(emoji.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
}

std::optional<BoardEmoji> Board::take(int emojiNumber) {
    auto found = std::ranges::find(emoji, emojiNumber, &BoardEmoji::emojiNumber);
    if (found == emoji.end()) return std::nullopt;
    // Moved out first, because erase shifts later entries over this place.
    BoardEmoji taken = std::move(*found);
    emoji.erase(found);
    return taken;
}

std::vector<BoardEmoji> Board::takeAll() { return std::exchange(emoji, {}); }

BoardEmoji* Board::find(int emojiNumber) {
    auto found = std::ranges::find(emoji, emojiNumber, &BoardEmoji::emojiNumber);
    return found == emoji.end() ? nullptr : &*found;
}

const BoardEmoji* Board::find(int emojiNumber) const {
    auto found = std::ranges::find(emoji, emojiNumber, &BoardEmoji::emojiNumber);
    return found == emoji.end() ? nullptr : &*found;
}

BoardEmoji* Board::find(engine::NodeHandle object) {
    auto found = std::ranges::find(emoji, object, &BoardEmoji::object);
    return found == emoji.end() ? nullptr : &*found;
}

const BoardEmoji* Board::find(engine::NodeHandle object) const {
    auto found = std::ranges::find(emoji, object, &BoardEmoji::object);
    return found == emoji.end() ? nullptr : &*found;
}

bool Board::contains(int emojiNumber) const { return find(emojiNumber) != nullptr; }

}  // namespace game
