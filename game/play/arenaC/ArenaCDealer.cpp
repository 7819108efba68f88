/*
 * Deals arena C's boards in two steps. planLevel picks the level, draws the emoji numbers and sets
 * the bar, the disc colours and the kind of board; layBoard then lays the grid and pairs its slots
 * with the numbers drawn. The plan carries everything between the two, so layBoard needs the plan
 * made for the same deal.
 */
#include "game/play/arenaC/ArenaCDealer.h"

#include "game/image/EmojiNumbering.h"
#include "game/play/arenaC/ArenaCBoard.h"
#include "game/play/arenaC/ArenaCThemes.h"
#include "game/play/RandomNumberTable.h"

namespace game {

int ArenaCDealer::tableSizeOfFirstLevel() const { return arenaC::fullTableSize; }

bool ArenaCDealer::continuesSavedGame(int savedSecondsLeft, bool isRevive) const {
    return isRevive || BoardDealer::continuesSavedGame(savedSecondsLeft, isRevive);
}

LevelPlan ArenaCDealer::planLevel(const DealRequest& request, engine::Random& random, const LayoutArea& area) const {
    LevelPlan plan;
    const std::optional<arenaC::BoardDeal> deal =
        arenaC::nextBoard(levels, request.levelNumber, request.useSavedState, request.savedEmojiCount);
    if (!deal) {
        // Past the last level nothing is dealt, and nothing is reported.
        plan.isEmptyDeal = true;
        plan.isReported = false;
        plan.levelNumber = request.levelNumber;
        plan.tableSize = request.tableSize;
        return plan;
    }
    plan.levelNumber = deal->levelNumber;
    plan.tableSize = deal->tableSize;
    plan.consumesSavedState = deal->consumesSavedState;
    plan.boardNumberTable = randomNumberTable(random, 1, emojiCount, plan.tableSize);
    // Level 1 has no factor, so the plan's width is left untouched.
    if (std::optional<double> factor = arenaC::progressFactor(levels, plan.levelNumber))
        plan.progressWidth = *factor * area.contentWidth;
    // The theme follows the parity of the boards dealt, not the level.
    const arenaC::DiscTheme theme = arenaC::themeOfDeal(request.boardsDealt % 2 == 0, request.nightMode);
    plan.farDiscColor = theme.farDisc;
    plan.nearDiscColor = theme.nearDisc;
    plan.movesStars = true;
    // A revive board needs both a score and a count of emoji left. Returning here skips the life
    // gems, which belong to normal boards.
    if (request.score > 0 && request.reviveEmojiCount) {
        plan.isReviveBoard = true;
        plan.reviveEmojiCount = request.reviveEmojiCount;
        return plan;
    }
    plan.lifeGems = arenaC::lifeGemsPerBoard;
    return plan;
}

std::vector<PlannedEmoji> ArenaCDealer::layBoard(const LevelPlan& plan, engine::Random& random,
                                                 const LayoutArea& area) const {
    if (plan.isEmptyDeal) return {};
    const std::vector<EmojiPlacement> slots = plan.isReviveBoard
                                             ? arenaC::reviveBoardSlots(area, random, plan.reviveEmojiCount.value_or(1))
                                             : arenaC::normalBoardSlots(area, random);
    std::vector<PlannedEmoji> emoji;
    for (const EmojiPlacement& slot : slots) {
        // Slots are numbered upwards without gaps, so the first one past the table ends the board.
        // A saved board with few emoji thus fills just the start of the grid.
        if (slot.pos > static_cast<int>(plan.boardNumberTable.size())) break;
        emoji.push_back({plan.boardNumberTable[static_cast<std::size_t>(slot.pos - 1)], slot});
    }
    return emoji;
}

}  // namespace game
