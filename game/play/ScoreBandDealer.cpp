/*
 * Turns a score into a board in two steps. planLevel maps the score to a level and layout, draws
 * the emoji numbers and settles discs, progress, bonuses and stars; layBoard then takes that plan,
 * asks the catalogue for the slots and pairs them with the numbers. The plan carries everything
 * between the two calls, so layBoard must get the plan made for the same board.
 */
#include "game/play/ScoreBandDealer.h"

#include "game/image/EmojiNumbering.h"
#include "game/play/RandomNumberTable.h"

#include <algorithm>

namespace game {

int ScoreBandDealer::totalLevels() const { return rules.totalLevels(); }

int ScoreBandDealer::tableSizeOfFirstLevel() const { return catalogue.facts(rules.firstLayout).tableSize; }

bool ScoreBandDealer::movesStars(int level) const { return std::ranges::find(rules.starLevels, level) != rules.starLevels.end(); }

LevelPlan ScoreBandDealer::planLevel(const DealRequest& request, engine::Random& random, const LayoutArea& area) const {
    LevelPlan plan;
    // A revive count alone is not enough: at score 0 the request is dealt as an ordinary board.
    const bool isRevive = request.score > 0 && request.reviveEmojiCount.has_value();
    int level = levelForScore(rules.levelChanges, request.score);
    if (level > rules.totalLevels()) {
        // Past a short game's last threshold the board stays empty, except
        // for a paid revive, which plays the last level.
        if (!isRevive) {
            plan.isEmptyDeal = true;
            plan.isReported = rules.reportsEmptyDeals;
            plan.tableSize = request.tableSize;
            return plan;
        }
        level = rules.totalLevels();
    }
    plan.levelNumber = level;
    // Levels count from 1, hence the - 1: with firstLayout 7, level 3 plays layout 9.
    plan.layout = rules.firstLayout + level - 1;
    const LayoutFacts layout = catalogue.facts(plan.layout);
    plan.tableSize = layout.tableSize;
    // A stored count from a replaced record may exceed the board.
    if (request.useSavedState && request.savedEmojiCount > 1) {
        // randomNumberTable returns one number fewer than the size it is given, hence the + 1.
        // With 12 slots, a saved count of 5 gives size 6 and 5 numbers; a saved count of 40 is cut
        // to 12 and gives size 13.
        plan.tableSize = std::min(request.savedEmojiCount, layout.slots) + 1;
        plan.consumesSavedState = true;
    }
    plan.boardNumberTable = randomNumberTable(random, 1, emojiCount, plan.tableSize);
    plan.progressWidth = progressWidthFor(rules, level, area);
    plan.farDiscColor = catalogue.farDisc(plan.layout, request.nightMode);
    plan.nearDiscColor = catalogue.nearDisc(plan.layout, request.nightMode);
    // A revive board returns here, so it gets neither time bonus nor life gems. A layout without a
    // revive board goes on and is dealt as a normal one.
    if (isRevive && layout.hasReviveBoard) {
        plan.isReviveBoard = true;
        plan.reviveEmojiCount = request.reviveEmojiCount;
        plan.movesStars = rules.starsOnReviveBoards && movesStars(level);
        return plan;
    }
    for (std::size_t i = 0; i < rules.timeBonuses.size(); ++i) {
        const TimeBonus& bonus = rules.timeBonuses[i];
        // A bonus with no entry in the request's list counts as not yet given.
        const bool given = i < request.timeBonusAdded.size() && request.timeBonusAdded[i];
        if (bonus.level == level && request.isCountdownRunning && !given)
            plan.timeBonus = TimeBonusGrant{static_cast<int>(i), bonus.seconds};
    }
    plan.movesStars = movesStars(level);
    plan.lifeGems = layout.lifeGems;
    return plan;
}

std::vector<PlannedEmoji> ScoreBandDealer::layBoard(const LevelPlan& plan, engine::Random& random,
                                                    const LayoutArea& area) const {
    if (plan.isEmptyDeal) return {};
    const std::vector<EmojiPlacement> slots =
        plan.isReviveBoard ? catalogue.reviveBoard(plan.layout, area, random, plan.reviveEmojiCount.value_or(1))
                           : catalogue.normalBoard(plan.layout, area, random);
    std::vector<PlannedEmoji> emoji;
    for (const EmojiPlacement& slot : slots) {
        // pos is 1-based and may run past a shortened number list: with 5 saved numbers on a
        // 12-slot layout, slots 6..12 stay empty.
        if (slot.pos < 1 || slot.pos > static_cast<int>(plan.boardNumberTable.size())) continue;
        emoji.push_back({plan.boardNumberTable[static_cast<std::size_t>(slot.pos - 1)], slot});
    }
    return emoji;
}

}  // namespace game
