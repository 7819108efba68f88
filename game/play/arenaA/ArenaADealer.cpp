/*
 * Deals arena A's boards straight from the arena's level table and slot functions. planLevel picks
 * the level from the score, draws the emoji numbers and records colours, progress and bonuses in a
 * plan; layBoard later draws the slot positions and joins them to those numbers. Both take values
 * from a random source, numbers before positions, so the order of the calls affects the board.
 */
#include "game/play/arenaA/ArenaADealer.h"

#include "game/image/EmojiNumbering.h"
#include "game/play/arenaA/ArenaADiscColours.h"
#include "game/play/arenaA/ArenaALayouts.h"
#include "game/play/arenaA/ArenaALevel.h"
#include "game/play/randomNumberTable.h"

#include <algorithm>

namespace game {
namespace {

// An empty result stands for no change of colour. The test comes first because discColour asserts
// that it is never asked for unchanged.
std::optional<engine::Color> discChange(DiscColour colour, bool nightMode) {
    if (colour == DiscColour::unchanged) return std::nullopt;
    return discColour(colour, nightMode);
}

}  // namespace

int ArenaADealer::tableSizeOfFirstLevel() const { return arenaALevel(rules.firstLayout).tableSize; }

LevelPlan ArenaADealer::planLevel(const DealRequest& request, engine::Random& random, const LayoutArea& area) const {
    LevelPlan plan;
    const bool isRevive = request.score > 0 && request.reviveEmojiCount.has_value();
    int level = levelForScore(rules.levelChanges, request.score);
    if (level > rules.totalLevels) {
        // Past a short game's last threshold the board stays empty, except
        // for a paid revive, which plays the last level.
        if (!isRevive) {
            plan.isEmptyDeal = true;
            // No layout has been chosen at this point, so the request's own table size is handed
            // back.
            plan.tableSize = request.tableSize;
            return plan;
        }
        level = rules.totalLevels;
    }
    plan.levelNumber = level;
    // With firstLayout 1, level 4 plays layout 4; with firstLayout 12 it plays layout 15.
    plan.layout = rules.firstLayout + level - 1;
    const ArenaALevel& layout = arenaALevel(plan.layout);
    plan.tableSize = layout.tableSize;
    if (request.useSavedState && request.savedEmojiCount > 1) {
        // The table size is one more than the emoji wanted. On a layout with 8 slots, a saved
        // count of 3 gives 4, and a saved count of 20 is cut to 8 and gives 9.
        plan.tableSize = std::min(request.savedEmojiCount, layout.slots) + 1;
        plan.consumesSavedState = true;
    }
    plan.boardNumberTable = randomNumberTable(random, 1, emojiCount, plan.tableSize);
    plan.progressWidth = progressWidthFor(rules, level, area);
    plan.farDiscColour = discChange(layout.farDisc, request.nightMode);
    plan.nearDiscColour = discChange(layout.nearDisc, request.nightMode);
    // Returning early leaves a revive board without star moves, time bonus or life gems. Layouts
    // with no revive variant carry on as normal boards.
    if (isRevive && layout.hasReviveVariant) {
        plan.isReviveBoard = true;
        plan.reviveEmojiCount = request.reviveEmojiCount;
        return plan;
    }
    // The index ties each bonus to its flag in the request, so the loop ends with the shorter
    // list.
    for (std::size_t i = 0; i < rules.timeBonuses.size() && i < request.timeBonusAdded.size(); ++i) {
        const TimeBonus& bonus = rules.timeBonuses[i];
        if (bonus.level != level) continue;
        // Set before the countdown and flag are checked: the stars move on a bonus level even when
        // its seconds are not granted again.
        plan.movesStars = true;
        if (request.isCountdownRunning && !request.timeBonusAdded[i])
            plan.timeBonus = TimeBonusGrant{static_cast<int>(i), bonus.seconds};
    }
    plan.lifeGems = layout.lifeGems;
    return plan;
}

std::vector<PlannedEmoji> ArenaADealer::layBoard(const LevelPlan& plan, engine::Random& random,
                                                 const LayoutArea& area) const {
    if (plan.isEmptyDeal) return {};
    const std::vector<EmojiSlot> slots = plan.isReviveBoard
                                             ? reviveSlots(plan.layout, area, random, plan.reviveEmojiCount.value_or(1))
                                             : layoutSlots(plan.layout, area, random);
    std::vector<PlannedEmoji> emoji;
    for (const EmojiSlot& slot : slots) {
        // Slots numbered past the end of the list are left out, as when a continued game brings
        // fewer emoji than the layout has slots.
        if (slot.pos < 1 || slot.pos > static_cast<int>(plan.boardNumberTable.size())) continue;
        emoji.push_back({plan.boardNumberTable[static_cast<std::size_t>(slot.pos - 1)], slot});
    }
    return emoji;
}

}  // namespace game
