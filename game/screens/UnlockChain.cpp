#include "game/screens/UnlockChain.h"

#include "game/play/PlayScreenList.h"

namespace game {

namespace {

struct ButtonLook {
    std::string_view id;
    PlayButtonSheet sheet;
    std::string_view defaultFrame;
    double scaleInMs;
    bool isFullArena;
};

static_assert(playScreens.size() == playButtonCount, "one play button per play screen");

}  // namespace

const std::array<PlayButtonEntry, playButtonCount>& playButtonEntries() {
    using enum PlayButtonSheet;
    // In the order of the play-screen list.
    static constexpr std::array<ButtonLook, playButtonCount> looks{{
        {"playButtonA1", playButtons, "playButtonA1Def", 800.0, false},
        {"playButtonA2", playButtons, "playButtonA2Def", 800.0, false},
        {"playButtonA3", playButtons, "playButtonA3Def", 800.0, false},
        {"playButtonA", mainMenu, "playButtonADef", 700.0, true},
        {"playButtonB1", playButtons, "playButtonB1Def", 800.0, false},
        {"playButtonB2", playButtons, "playButtonB2Def", 800.0, false},
        {"playButtonB", mainMenu, "playButtonBDef", 700.0, true},
        {"playButtonC1", playButtons, "playButtonC1Def", 800.0, false},
        {"playButtonC", mainMenu, "playButtonCDef", 700.0, true},
    }};
    static const std::array<PlayButtonEntry, playButtonCount> entries = [] {
        std::array<PlayButtonEntry, playButtonCount> made{};
        for (std::size_t i = 0; i < playButtonCount; ++i) {
            const ButtonLook& look = looks[i];
            made[i] = {look.id,          look.sheet,       look.defaultFrame, playScreens[i].sceneName,
                       playScreens[i].menuPlayTimeTo, look.scaleInMs, look.isFullArena};
        }
        return made;
    }();
    return entries;
}

ShortGamesCompleted ShortGamesCompleted::from(const GameRecord& record) {
    return {record.get(keys::inGameAnalyticsGameCompletedA1), record.get(keys::inGameAnalyticsGameCompletedA2),
            record.get(keys::inGameAnalyticsGameCompletedA3), record.get(keys::inGameAnalyticsGameCompletedB1),
            record.get(keys::inGameAnalyticsGameCompletedB2)};
}

std::array<bool, playButtonCount> openPlayButtons(int gamesPlayed, const ShortGamesCompleted& completed) {
    if (gamesPlayed < 1) return {true, false, false, false, false, false, false, false, false};
    return {true, completed.a1, completed.a2, true, completed.a3, completed.b1, true, completed.b2, true};
}

}  // namespace game
