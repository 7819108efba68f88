/*
 * Checks the scoreboard's rules without a screen: counts or game records go into a rule, and the
 * text, icon count or order that comes back is compared. Statistic rows are addressed by their
 * index in statRows(), so reordering that list changes what these tables test.
 */
#include "game/screens/ScoreboardRules.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

namespace keys = game::keys;
using game::CrushedEmoji;
using game::GameRecord;

// A million itself still reads 1000K; M starts one above it. No digit is rounded away, and
// trailing zeros are dropped.
TEST(CrushedCount, ThousandsUpToAThousandKThenMillions) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},           {999, "999"},         {1000, "1K"},           {1234, "1.234K"}, {1500, "1.5K"},
        {2000, "2K"},       {1000000, "1000K"},   {1000001, "1.000001M"}, {2500000, "2.5M"},
    };
    for (const auto& [count, shown] : cases) EXPECT_EQ(game::formatCrushedCount(count), shown) << count;
}

// The icons a row shows, read from a record holding the given values.
std::size_t iconsOf(std::size_t row, const GameRecord& record) {
    return game::statRows()[row].read(record).iconColumns.size();
}

GameRecord recordWith(std::initializer_list<std::pair<const game::RecordKey<int>*, int>> values) {
    GameRecord record;
    for (const auto& [key, value] : values) record.set(*key, value);
    return record;
}

TEST(StatisticAwards, EachBoundEarnsOneMoreIcon) {
    struct Case {
        std::size_t row;
        const game::RecordKey<int>* key;
        int value;
        std::size_t icons;
    };
    // Bounds are tried from both sides where two neighbouring values stand together: 49 earns
    // nothing and 50 the first icon, 99 still one and 100 two.
    const Case cases[] = {
        {0, &keys::inGameAnalyticsHighestScore, 49, 0},       {0, &keys::inGameAnalyticsHighestScore, 50, 1},
        {0, &keys::inGameAnalyticsHighestScore, 99, 1},       {0, &keys::inGameAnalyticsHighestScore, 100, 2},
        {0, &keys::inGameAnalyticsHighestScore, 250, 3},      {0, &keys::inGameAnalyticsHighestScore, 600, 4},
        {2, &keys::inGameAnalyticsTotalEmojiSaved, 6999, 3},  {2, &keys::inGameAnalyticsTotalEmojiSaved, 7000, 4},
        {3, &keys::inGameAnalyticsHighestEmojiSaved, 19, 0},  {3, &keys::inGameAnalyticsHighestEmojiSaved, 120, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(iconsOf(c.row, recordWith({{c.key, c.value}})), c.icons) << c.key->name << ' ' << c.value;
}

// The averages compare the exact quotient, whatever the rounded text says.
TEST(StatisticAwards, AveragesShowTheirFormatAndCompareTheExactQuotient) {
    struct Case {
        std::size_t row;
        const game::RecordKey<int>* total;
        int sum;
        const char* shown;
        std::size_t icons;
    };
    const Case cases[] = {
        {1, &keys::inGameAnalyticsTotalScore, 249, "49.8", 0},
        {1, &keys::inGameAnalyticsTotalScore, 250, "50.0", 1},
        {1, &keys::inGameAnalyticsTotalScore, 2500, "500.0", 4},
        {4, &keys::inGameAnalyticsTotalEmojiSaved, 48, "10", 0},  // 9.6 prints as 10 but earns nothing
        {4, &keys::inGameAnalyticsTotalEmojiSaved, 50, "10", 1},
        {4, &keys::inGameAnalyticsTotalEmojiSaved, 150, "30", 2},
    };
    for (const Case& c : cases) {
        // Five games in each case, so the sum 249 gives 49.8 and stays below the bound that 250,
        // at exactly 50, reaches.
        const GameRecord record = recordWith({{&keys::inGameAnalyticsTotalGamePlayed, 5}, {c.total, c.sum}});
        const game::StatReading reading = game::statRows()[c.row].read(record);
        EXPECT_EQ(reading.value, c.shown) << c.sum;
        EXPECT_EQ(reading.iconColumns.size(), c.icons) << c.sum;
    }
}

// Both ends of the range belong to it: 400 earns four icons and 1400 one. A time of 0 lies below
// the range, so it earns none instead of counting as the fastest.
TEST(StatisticAwards, ResponseTimeEarnsMoreTheFasterItIsBetween400And1400Ms) {
    const std::pair<double, int> cases[] = {
        {0.0, 0},   {399.0, 0},  {400.0, 4},  {899.0, 4},  {900.0, 3},   {1099.0, 3},
        {1100.0, 2}, {1199.0, 2}, {1200.0, 1}, {1400.0, 1}, {1401.0, 0},
    };
    for (const auto& [ms, icons] : cases) EXPECT_EQ(game::responseTimeIconCount(ms), icons) << ms;
    GameRecord record;
    // Stored in milliseconds, shown in seconds with three decimals.
    record.set(keys::inGameAnalyticsAverageReactionTime, 1400.0);
    EXPECT_EQ(game::statRows()[5].read(record).value, "1.400");
    EXPECT_EQ(game::statRows()[5].read(GameRecord{}).value, "0.000");
}

GameRecord recordWithCounters(const nlohmann::json& counters) {
    // The list goes in as raw JSON, past the typed setters, so a test can give it any length or
    // put text among the counts.
    nlohmann::json data = nlohmann::json::object();
    data[std::string(keys::inGameAnalyticsBlipbashed.name)] = counters;
    return GameRecord(engine::Json(data));
}

TEST(MostCrushed, HighestCountsFirstAndTiesGoToTheLowerNumber) {
    // Counts are stored by index from 0 while emoji are numbered from 1, so index 239 is emoji
    // 240. Emoji 10 and 200 tie at 7 and the lower comes first.
    nlohmann::json counters(240, 0);
    counters[9] = 7;    // emoji 10
    counters[199] = 7;  // emoji 200
    counters[4] = 3;    // emoji 5
    counters[239] = 9;  // emoji 240
    EXPECT_EQ(game::mostCrushed(recordWithCounters(counters)),
              (std::array<CrushedEmoji, 3>{{{240, 9}, {10, 7}, {200, 7}}}));
}

// A record from another device or version: too short, too long, or with
// entries that are not counts.
TEST(MostCrushed, FreePlacesGoToTheLowestNumbersAndNothingPast240Counts) {
    // Emoji 3 leads with 5; the two free places fall to 1 and 2 with a count of 0.
    nlohmann::json shortList = {0, 0, 5};
    EXPECT_EQ(game::mostCrushed(recordWithCounters(shortList)),
              (std::array<CrushedEmoji, 3>{{{3, 5}, {1, 0}, {2, 0}}}));
    nlohmann::json longList(300, 0);
    // Index 260 would win with 1000 if it were read. The text at index 1 counts as 0, which still
    // lets emoji 2 take a free place.
    longList[260] = 1000;
    longList[1] = "many";
    longList[6] = 2;
    EXPECT_EQ(game::mostCrushed(recordWithCounters(longList)),
              (std::array<CrushedEmoji, 3>{{{7, 2}, {1, 0}, {2, 0}}}));
    EXPECT_EQ(game::mostCrushed(GameRecord{}), (std::array<CrushedEmoji, 3>{{{1, 0}, {2, 0}, {3, 0}}}));
}

TEST(StarChain, AStarShowsOnlyWhenEveryArenaBeforeItIsCompleted) {
    struct Case {
        bool a, b, c;
        std::vector<bool> shown;
    };
    // The last two cases have a gap: without A nothing shows although B and C are completed, and
    // without B only A's star shows.
    const Case cases[] = {
        {false, false, false, {false, false, false}}, {true, false, false, {true, false, false}},
        {true, true, false, {true, true, false}},     {true, true, true, {true, true, true}},
        {false, true, true, {false, false, false}},   {true, false, true, {true, false, false}},
    };
    for (const Case& c : cases) {
        GameRecord record;
        record.set(keys::inGameAnalyticsGameCompletedA, c.a);
        record.set(keys::inGameAnalyticsGameCompletedB, c.b);
        record.set(keys::inGameAnalyticsGameCompletedC, c.c);
        EXPECT_EQ(game::shownStars(record), c.shown) << c.a << c.b << c.c;
    }
}

TEST(LevelLine, EachArenaOverItsLevelCount) {
    // An arena with no level stored reads 0, and the arenas come in the order A, B, C.
    GameRecord record;
    record.set(keys::inGameAnalyticsMaxLevelReachedB, 7);
    const auto& arenas = game::scoreboardArenas();
    EXPECT_EQ(game::levelLine(record, arenas[0]), "0 / 19");
    EXPECT_EQ(game::levelLine(record, arenas[1]), "7 / 15");
    EXPECT_EQ(game::levelLine(record, arenas[2]), "0 / 9");
}

}  // namespace
