#pragma once

#include "game/record/GameRecord.h"

#include <array>
#include <string_view>

namespace game {

enum class PlayButtonSheet { playButtons, mainMenu };

// One play button of the menu's strip, in strip order.
struct PlayButtonEntry {
    std::string_view id;
    PlayButtonSheet sheet;
    std::string_view defaultFrame;  // the pressed frame is "playButtonOver" on both sheets
    std::string_view scene;
    int playTimeTo;
    double scaleInMs;
    bool isFullArena;
};

inline constexpr std::size_t playButtonCount = 9;
const std::array<PlayButtonEntry, playButtonCount>& playButtonEntries();

// The completion flags the chain reads.
struct ShortGamesCompleted {
    bool a1 = false;
    bool a2 = false;
    bool a3 = false;
    bool b1 = false;
    bool b2 = false;

    static ShortGamesCompleted from(const GameRecord& record);
};

// Which play buttons are open, in strip order. The first short game is
// always open; nothing else opens before a game has been counted; then the
// full arenas are open and each later short game opens when the one before
// it in the chain A1, A2, A3, B1, B2, C1 has been completed.
std::array<bool, playButtonCount> openPlayButtons(int gamesPlayed, const ShortGamesCompleted& completed);

}  // namespace game
