#pragma once

#include "engine/display/NodeHandle.h"
#include "engine/tween/Tweens.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace game {

// One emoji on the board: its number and its display object together, so
// the board's numbers and objects cannot drift apart.
struct BoardEmoji {
    int emojiNumber = 0;
    engine::NodeHandle object;
    int frameNum = 0;
    bool tappedOnce = false;
    std::vector<engine::TweenHandle> effects;  // the loops that move or scale it, not its turn
};

// The emoji on a board in slot order. Numbers on one board are distinct, so
// a number names one emoji.
class Board final {
public:
    // pos counts from 1; a position past the end appends.
    void insert(int pos, BoardEmoji emoji);
    std::optional<BoardEmoji> take(int emojiNumber);
    std::vector<BoardEmoji> takeAll();

    BoardEmoji* find(int emojiNumber);
    const BoardEmoji* find(int emojiNumber) const;
    BoardEmoji* find(engine::NodeHandle object);
    const BoardEmoji* find(engine::NodeHandle object) const;
    bool contains(int emojiNumber) const;

    std::size_t size() const { return emoji.size(); }
    bool isEmpty() const { return emoji.empty(); }
    const std::vector<BoardEmoji>& entries() const { return emoji; }

private:
    std::vector<BoardEmoji> emoji;
};

}  // namespace game
