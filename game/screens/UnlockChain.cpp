/*
 * Works out which play buttons are open: some are from the start, while the others need one
 * counted game and, if they follow a screen, that screen's completion flag.
 */
#include "game/screens/UnlockChain.h"

namespace game {

std::array<bool, playButtonCount> openPlayButtons(const GameRecord& record) {
    const bool hasCountedGame = record.get(keys::inGameAnalyticsTotalGamePlayed) >= 1;
    std::array<bool, playButtonCount> open{};
    for (std::size_t k = 0; k < playButtonCount; ++k) {
        const Unlock& unlock = playScreens[k].unlock;
        if (unlock.isOpenFromStart)
            open[k] = true;
        else if (hasCountedGame)
            open[k] = unlock.after.empty() || record.get(playScreenNamed(unlock.after).completionFlagKey);
    }
    return open;
}

}  // namespace game
