#pragma once

#include "game/play/BoardDealer.h"
#include "game/play/arenaC/ArenaCLevels.h"

namespace game {

// Deals arena C's boards: the same 5 by 5 grid on every level, one level
// more with every board, the two disc themes in turn.
class ArenaCDealer final : public BoardDealer {
public:
    explicit ArenaCDealer(const arenaC::ArenaCLevels& levels) : levels(levels) {}

    int totalLevels() const override { return levels.totalLevels; }
    int tableSizeOfFirstLevel() const override;
    // Every deal raises the level by one, so a fresh game starts below the first.
    int levelBeforeFirstDeal() const override { return 0; }
    // A board is a level, so a revive continues the saved level and board
    // even when the clock ran out.
    bool continuesSavedGame(int savedSecondsLeft, bool isRevive) const override;
    // A game left on its played-out last board comes back empty and completes.
    bool completesOnEmptyBoard(int levelNumber) const override { return levelNumber == levels.totalLevels; }
    // So every later visit leads to the congratulations until the scoreboard
    // resets the arena.
    bool keepsCompletedGame() const override { return true; }
    LevelPlan planLevel(const DealRequest& request, engine::Random& random, const LayoutArea& area) const override;
    std::vector<PlannedEmoji> layBoard(const LevelPlan& plan, engine::Random& random,
                                       const LayoutArea& area) const override;

private:
    const arenaC::ArenaCLevels& levels;
};

}  // namespace game
