/*
 * Tests reviveSlots(), which deals a board again with some slots left empty when few emoji remain.
 * It walks the normal slots in order and may skip as many as the slot count exceeds the emoji
 * left, counting at least one emoji. Most tests script the skip draws and compare the result with
 * hand-computed places or with layoutSlots() given the same board-wide values. The last one runs
 * each layout from 7 up with seeded draws for the whole range of emoji left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/play/arenaA/ArenaALayouts.h"
#include "game/play/arenaA/ArenaALevel.h"

namespace game {
namespace {

constexpr LayoutArea phoneArea{0.0, 0.0, 675.0, 1422.0, 675.0, 1422.0};
// A skip draw below 4 leaves the slot empty, and these two values stand for either outcome. They
// take effect just while the allowance lasts, because after that no skip draw is made.
constexpr int skip = 1;
constexpr int keep = 4;

std::vector<int> positionsOf(const std::vector<EmojiPlacement>& slots) {
    std::vector<int> positions;
    for (const EmojiPlacement& slot : slots) positions.push_back(slot.pos);
    return positions;
}

TEST(ArenaARevive, SkipsWhileTheAllowanceLastsAndNumbersDrawnSlotsInWalkOrder) {
    // Layout 8 with 3 emoji left may leave 6 of its 9 slots empty.
    engine::ScriptedRandom random;
    random.wholeNumbers = {20,   20,          // yr, xr
                           skip, keep, 1,     // slot 1 empty, slot 2 drawn with coin 1
                           2,    3,           // slots 3 and 4 empty (2 and 3 are below 4 too)
                           keep, 2,           // slot 5 drawn with coin 2
                           skip, skip, skip,  // slots 6 to 8 empty: the allowance is used up
                           1};                // slot 9: no skip draw, only its coin

    const std::vector<EmojiPlacement> slots = reviveSlots(8, phoneArea, random, 3);

    // An empty script shows that skipped slots used up no coin and that the last slot made no skip
    // draw.
    EXPECT_TRUE(random.wholeNumbers.empty());
    ASSERT_EQ(slots.size(), 3u);
    // Slots 2, 5 and 9 of the normal board are renumbered 1 to 3, so pos counts drawn emoji and
    // not places on the board.
    EXPECT_EQ(positionsOf(slots), (std::vector<int>{1, 2, 3}));
    // Slot 2 is row 1, column 2; slot 5 row 2, column 2; slot 9 row 3, column 3.
    EXPECT_DOUBLE_EQ(slots[0].x, 0.3 * 675 + 135);
    // In this layout coin 1 turns by -360 and coin 2 by 360. Layout 9 has it the other way round.
    EXPECT_DOUBLE_EQ(slots[0].rotationOrientationAngle, -360.0);
    // The scripted 20 puts the top at 0.2 * 1422 = 284.4. Row 2 adds 0.36 of the height plus a gap
    // of 0.02, which gives 824.76.
    EXPECT_DOUBLE_EQ(slots[1].y, 284.4 + 0.36 * 1422 + 0.02 * 1422);
    EXPECT_DOUBLE_EQ(slots[1].rotationOrientationAngle, 360.0);
    EXPECT_DOUBLE_EQ(slots[2].x, 0.6 * 675 + 135);
    EXPECT_DOUBLE_EQ(slots[2].y, 284.4 + 0.54 * 1422 + 0.04 * 1422);
}

// Layout 9 sets its emoji on a ring, and an empty slot must not use up an angle. Slots 3 and 5 are
// the first two drawn here, yet they have to sit where slots 1 and 2 of the normal board do.
TEST(ArenaARevive, TheRingFillsFromItsFirstAngleWhateverSlotsWereSkipped) {
    engine::ScriptedRandom random;
    // After the board-wide 100 come two skips, a kept slot with 55 and 1, another skip, and a kept
    // slot with 56 and 2.
    random.wholeNumbers = {100, skip, skip, keep, 55, 1, skip, keep, 56, 2};
    const std::vector<EmojiPlacement> slots = reviveSlots(9, phoneArea, random, 4);

    engine::ScriptedRandom normalRandom;
    // The same values without the skip draws, so that drawn slot k can be compared with normal
    // slot k.
    normalRandom.wholeNumbers = {100, 55, 1, 56, 2};
    const std::vector<EmojiPlacement> normal = layoutSlots(9, phoneArea, normalRandom);

    // The script covers five of the ten slots, so how many of the others are drawn is left open,
    // and just the two scripted ones are compared below.
    ASSERT_GE(slots.size(), 4u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_DOUBLE_EQ(slots[k].x, normal[k].x);
        EXPECT_DOUBLE_EQ(slots[k].y, normal[k].y);
        EXPECT_DOUBLE_EQ(slots[k].rotationTimeFactor, normal[k].rotationTimeFactor);
        EXPECT_DOUBLE_EQ(slots[k].rotationOrientationAngle, normal[k].rotationOrientationAngle);
    }
}

TEST(ArenaARevive, NoEmojiLeftStillDrawsOneEmoji) {
    // Layout 10 draws nothing but the skip tests.
    engine::ScriptedRandom random;
    // As many skips as the layout has slots, so each slot would stay empty if nothing limited
    // them.
    random.wholeNumbers.assign(12, skip);

    const std::vector<EmojiPlacement> slots = reviveSlots(10, phoneArea, random, 0);

    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].pos, 1);
    EXPECT_DOUBLE_EQ(slots[0].x, 0.12 * 675 + 0.52 * 675);  // the last cell, row 5 column 3
    // Zero emoji left counts as one, which allows 12 - 1 = 11 skips. The twelfth slot is then
    // drawn without a test and leaves one value over.
    EXPECT_EQ(random.wholeNumbers.size(), 1u);
}

TEST(ArenaARevive, AsManyEmojiLeftAsSlotsGivesTheFullBoardWithoutSkipDraws) {
    // 12 equals the slot count and 40 exceeds it. Both leave no slot to skip, so the larger number
    // must not turn into a negative allowance.
    for (const int emojiLeft : {12, 40}) {
        engine::ScriptedRandom random;
        random.wholeNumbers.assign(12, skip);
        engine::ScriptedRandom unused;

        const std::vector<EmojiPlacement> slots = reviveSlots(10, phoneArea, random, emojiLeft);
        const std::vector<EmojiPlacement> normal = layoutSlots(10, phoneArea, unused);

        // All 12 scripted skips are still there, so no skip test was made.
        EXPECT_EQ(random.wholeNumbers.size(), 12u);
        ASSERT_EQ(slots.size(), normal.size());
        for (std::size_t k = 0; k < slots.size(); ++k) EXPECT_DOUBLE_EQ(slots[k].y, normal[k].y);
    }
}

TEST(ArenaARevive, LayoutsWithoutAReviveVariantDealTheirNormalBoard) {
    engine::ScriptedRandom random;
    // Layout 5's ordinary script: one board-wide value, then two for each of its six slots. A skip
    // draw would shift these and leave the count wrong.
    random.wholeNumbers = {20, 50, 1, 50, 1, 50, 1, 50, 1, 50, 1, 50, 1};
    EXPECT_EQ(reviveSlots(5, phoneArea, random, 1).size(), 6u);
    EXPECT_TRUE(random.wholeNumbers.empty());
}

// Every revive board holds at least the emoji that were left (at least one),
// numbered 1..D, each at a slot of the normal board with the same
// board-wide values; the ring's at its first D places.
TEST(ArenaARevive, EveryReviveBoardHoldsTheEmojiLeftOnNormalBoardSlots) {
    // The opening draws that move the whole board, by layout. Both sources get the same ones, as
    // otherwise the places could not be compared. Layouts not listed start with an empty script.
    const std::map<int, std::vector<int>> boardWide{{7, {20}}, {8, {20, 20}}, {9, {100}},
                                                    {13, {2}}, {15, {1}},     {17, {20}}};
    for (int layout = 7; layout <= arenaALayoutCount; ++layout) {
        const int slotCount = arenaALevel(layout).slots;
        const auto found = boardWide.find(layout);
        const std::vector<int> script = found == boardWide.end() ? std::vector<int>{} : found->second;
        // Goes one below zero and one above the slot count, to cover both ends of the limit.
        for (int emojiLeft = -1; emojiLeft <= slotCount + 1; ++emojiLeft) {
            SCOPED_TRACE("layout " + std::to_string(layout) + ", emoji left " + std::to_string(emojiLeft));
            engine::ScriptedRandom normalRandom;
            normalRandom.wholeNumbers.assign(script.begin(), script.end());
            const std::vector<EmojiPlacement> normal = layoutSlots(layout, phoneArea, normalRandom);
            engine::ScriptedRandom random;
            // Gives each case its own repeatable seed, such as 804 for layout 8 with 3 left. It
            // feeds the skip and per-slot draws once the script is used up.
            random.seed(static_cast<std::uint32_t>(layout * 100 + emojiLeft + 1));
            random.wholeNumbers.assign(script.begin(), script.end());

            const std::vector<EmojiPlacement> slots = reviveSlots(layout, phoneArea, random, emojiLeft);

            // A lower bound and not an exact count, because random draws may keep more slots than
            // needed. The clamp turns -1 and 0 into 1, and slotCount + 1 into slotCount.
            ASSERT_GE(static_cast<int>(slots.size()), std::clamp(emojiLeft, 1, slotCount));
            ASSERT_LE(static_cast<int>(slots.size()), slotCount);
            for (std::size_t k = 0; k < slots.size(); ++k) {
                EXPECT_EQ(slots[k].pos, static_cast<int>(k) + 1);
                const auto onNormalSlot = [&](const EmojiPlacement& place) {
                    // Exact equality is meant, since both boards should reach a place by the same
                    // calculation. Turning values are left out, as they come from different random
                    // draws.
                    return place.x == slots[k].x && place.y == slots[k].y;
                };
                // The ring fills without gaps, so drawn slot k must match normal slot k. Elsewhere
                // a drawn slot keeps its own cell, and any match on the normal board will do.
                if (layout == 9) {
                    EXPECT_TRUE(onNormalSlot(normal[k]));
                } else {
                    EXPECT_TRUE(std::ranges::any_of(normal, onNormalSlot));
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
