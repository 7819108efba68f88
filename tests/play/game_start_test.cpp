/*
 * Checks which state a game begins with: the saved one, a fresh one, or a revive that carries a
 * score over. Two tests hand a saved game and start params to game::chooseGameStart and compare
 * the GameStart it returns. The last covers the step before that, where game::readSavedGame builds
 * the SavedGame from record values and keeps them in bounds.
 */
#include "game/play/GameStart.h"
#include "game/play/PlayScreenList.h"

#include <gtest/gtest.h>

namespace {

using game::GameStart;
using game::SavedGame;
using game::StartParams;

// Level 7, score 120 and the set first bonus flag all differ from what a fresh game gets, so a
// field taken from the wrong source shows up.
SavedGame savedWith(int seconds) { return SavedGame{seconds, {true, false}, 7, 120, 4}; }

StartParams menu() { return {0.0, 0.0, 30.0, std::nullopt}; }

struct StartCase {
    const char* name;
    int savedSeconds;
    StartParams params;
    int score;
    int level;
    int seconds;
    bool useSavedState;
    bool firstBonus;
    std::optional<int> reviveEmojiCount;
};

TEST(GameStart, FullArenaChoosesBetweenSavedFreshAndRevive) {
    // A saved game is resumed from 2 seconds up; with 0 or 1 the game starts afresh. A first param
    // of 1.0 keeps the score param out: {1.0, 50.0, 15.0, 3.0} resumes with 120 points and 2
    // seconds, while the same values after 0.0 give 50 points, 15 seconds and 3 revive emoji,
    // still on saved level 7.
    const StartCase cases[] = {
        {"menu, 0 saved seconds", 0, menu(), 0, 1, 30, false, false, std::nullopt},
        {"menu, 1 saved second", 1, menu(), 0, 1, 30, false, false, std::nullopt},
        {"menu, 2 saved seconds", 2, menu(), 120, 7, 2, true, true, std::nullopt},
        {"overlay replay ignores a score", 2, {1.0, 50.0, 15.0, 3.0}, 120, 7, 2, true, true, std::nullopt},
        {"overlay replay of a lost game", 1, {1.0, std::nullopt, std::nullopt, std::nullopt}, 0, 1, 30, false, false,
         std::nullopt},
        {"revive of a saved game", 2, {0.0, 50.0, 15.0, 3.0}, 50, 7, 15, true, true, 3},
        {"revive after a time-out", 0, {0.0, 50.0, 10.0, 3.0}, 50, 1, 10, false, false, 3},
        {"playTimeTo alone is ignored", 0, {0.0, 0.0, 99.0, 3.0}, 0, 1, 30, false, false, std::nullopt},
    };
    for (const StartCase& c : cases) {
        const GameStart start = game::chooseGameStart(game::playScreenNamed(game::sceneNames::playScreenA), 3, savedWith(c.savedSeconds), c.params);
        EXPECT_EQ(start.score, c.score) << c.name;
        EXPECT_EQ(start.levelNumber, c.level) << c.name;
        EXPECT_EQ(start.secondsLeft, c.seconds) << c.name;
        EXPECT_EQ(start.useSavedState, c.useSavedState) << c.name;
        EXPECT_EQ(start.timeBonusAdded[0], c.firstBonus) << c.name;
        EXPECT_EQ(start.reviveEmojiCount, c.reviveEmojiCount) << c.name;
        EXPECT_EQ(start.isRevive, c.reviveEmojiCount.has_value()) << c.name;
    }
}

TEST(GameStart, AShortGameStartsFreshOrRevives) {
    // Without a score to revive, the 120 seconds passed in are dropped and the screen's own 80 are
    // used.
    const GameStart fresh = game::chooseGameStart(game::playScreenNamed(game::sceneNames::playScreenA3), 14, std::nullopt, {0.0, 0.0, 120.0, {}});
    EXPECT_EQ(fresh.score, 0);
    EXPECT_EQ(fresh.secondsLeft, 80);
    EXPECT_EQ(fresh.tableSize, 14);
    EXPECT_FALSE(fresh.useSavedState);
    const GameStart revive = game::chooseGameStart(game::playScreenNamed(game::sceneNames::playScreenA3), 14, std::nullopt, {0.0, 275.0, 12.0, 3.0});
    EXPECT_EQ(revive.score, 275);
    EXPECT_EQ(revive.secondsLeft, 12);
    EXPECT_EQ(revive.reviveEmojiCount, 3);
}

TEST(GameStart, SavedValuesAreClampedAndWrongTypesReadAsDefaults) {
    game::GameRecord record;
    record.set(game::keys::inGameAnalyticsTimeLeftA, 40);
    record.set(game::keys::inGameAnalyticsLastLevelA, 99);
    record.set(game::keys::inGameAnalyticsLastScoreA, -20);
    record.set(game::keys::inGameAnalyticsLastTableSizeA, -3);
    // 19 is the highest level accepted here: 99 comes down to it, while -20 and -3 come up to 0.
    const SavedGame saved = game::readSavedGame(record, *game::playScreenNamed(game::sceneNames::playScreenA).resumeKeys, 19);
    EXPECT_EQ(saved.levelNumber, 19);
    EXPECT_EQ(saved.score, 0);
    EXPECT_EQ(saved.emojiLeft, 0);

    game::GameRecord damaged(engine::Json{{"inGameAnalyticsTimeLeftA", "lots"}, {"inGameAnalyticsLastScoreA", true}});
    const SavedGame fallback = game::readSavedGame(damaged, *game::playScreenNamed(game::sceneNames::playScreenA).resumeKeys, 19);
    EXPECT_EQ(fallback.secondsLeft, 30);
    EXPECT_EQ(fallback.score, 0);
}

}  // namespace
