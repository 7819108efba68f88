/*
 * Pins how a record answers typed reads and writes when the JSON beneath it has the wrong type, is
 * out of range or is not an object. Small records are built from one key and its JSON text, then
 * read through a typed key, which gives the stored value or the default. Other tests write with
 * set and inspect the raw JSON, and static assertions fix which value types set accepts. The last
 * test goes through a real folder and a JsonStore to show when a save is refused.
 */
#include "game/record/GameRecord.h"

#include "tests/support/ReadFileText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::Json;
using game::GameRecord;
namespace keys = game::keys;

// The value is parsed as JSON, so text needs quotes of its own: "\"fr\"" stores text, while "5"
// stores a number and "false" a flag.
GameRecord recordWith(const std::string& key, const std::string& valueText) {
    return GameRecord(Json{{key, Json::parse(valueText)}});
}

TEST(GameRecordAccess, WholeNumberKeyReadsItsDefaultUnlessTheValueIsAWholeNumberInRange) {
    struct Case {
        std::string stored;
        int expected;
    };
    // 7.0 has no fraction and reads as 7, while 12.5 gives the default, 20. 4294967296 is 2^32 and
    // 18446744073709551615 is 2^64 - 1: a bare cast to a 32-bit int would turn them into 0 and -1
    // instead of the default.
    const Case cases[] = {
        {"55", 55},           {"-3", -3},  {"7.0", 7},    {"12.5", 20},      {"1e30", 20},
        {"4294967296", 20},   {"\"9\"", 20}, {"true", 20}, {"null", 20},     {"[1]", 20},
        {"{\"a\": 1}", 20},   {"18446744073709551615", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(recordWith("inGameAnalyticsTotalLifeGems", c.stored).get(keys::inGameAnalyticsTotalLifeGems),
                  c.expected);
    }
}

TEST(GameRecordAccess, FlagTextAndFractionKeysReadTheirDefaultsOnTheWrongType) {
    // Neither the number 0 nor the text "false" counts as a flag, so both read the default, true.
    EXPECT_TRUE(recordWith("gameSettingsSoundOn", "0").get(keys::gameSettingsSoundOn));
    EXPECT_TRUE(recordWith("gameSettingsSoundOn", "\"false\"").get(keys::gameSettingsSoundOn));
    EXPECT_FALSE(recordWith("gameSettingsSoundOn", "false").get(keys::gameSettingsSoundOn));
    EXPECT_EQ(recordWith("gameSettingsLanguageUserPref", "5").get(keys::gameSettingsLanguageUserPref), "en");
    EXPECT_EQ(recordWith("gameSettingsLanguageUserPref", "\"fr\"").get(keys::gameSettingsLanguageUserPref), "fr");
    EXPECT_EQ(recordWith("inGameAnalyticsAverageReactionTime", "\"fast\"").get(keys::inGameAnalyticsAverageReactionTime),
              0.0);
    EXPECT_EQ(recordWith("inGameAnalyticsAverageReactionTime", "812.5").get(keys::inGameAnalyticsAverageReactionTime),
              812.5);
}

TEST(GameRecordAccess, ARecordThatIsNotAnObjectReadsDefaultsAndTakesWrites) {
    // An array has no named members, so the read falls back to 300, and the write has to put an
    // object in its place before it can store 41.
    GameRecord record(Json::parse("[1, 2, 3]"));
    EXPECT_EQ(record.get(keys::inGameAnalyticsTimeLeftC), 300);
    record.set(keys::inGameAnalyticsTimeLeftC, 41);
    EXPECT_EQ(record.get(keys::inGameAnalyticsTimeLeftC), 41);
}

TEST(GameRecordAccess, WholeNumbersAreStoredAsJsonIntegers) {
    GameRecord record;
    record.set(keys::inGameAnalyticsTotalScore, 1234);
    record.set(keys::inGameAnalyticsAverageReactionTime, 640.25);
    // The dumped text shows the stored type: a whole number kept as a fraction would print as
    // 1234.0.
    EXPECT_EQ(record.json()["inGameAnalyticsTotalScore"].dump(), "1234");
    EXPECT_EQ(record.json()["inGameAnalyticsAverageReactionTime"].dump(), "640.25");
}

// A value of another type must not compile, so no caller can store 1 as a flag
// or 2.5 as a whole number.
template <typename Key, typename Value>
concept Settable = requires(GameRecord record, Key key, Value value) { record.set(key, value); };
static_assert(Settable<game::RecordKey<bool>, bool>);
static_assert(!Settable<game::RecordKey<bool>, int>);
static_assert(!Settable<game::RecordKey<int>, double>);
// C++ would convert a long or a bool to int silently, so set has to rule them out itself.
static_assert(!Settable<game::RecordKey<int>, long>);
static_assert(!Settable<game::RecordKey<int>, bool>);
static_assert(!Settable<game::RecordKey<std::string_view>, int>);
static_assert(Settable<game::RecordKey<std::string_view>, std::string>);

TEST(GameRecordAccess, EmojiCountersAreAddressedByNumberAtIndexNumberMinusOne) {
    GameRecord record(Json{{"inGameAnalyticsBlipbashed", Json::array({4, 0, 9})}});
    EXPECT_EQ(record.get(keys::inGameAnalyticsBlipbashed, 1), 4);
    EXPECT_EQ(record.get(keys::inGameAnalyticsBlipbashed, 3), 9);

    // The list holds three counts, so this write must grow it to 240 entries, fill the gap and
    // keep the 4 and the 9. Number 240 lands at index 239.
    record.set(keys::inGameAnalyticsBlipbashed, 240, 17);

    const Json& list = record.json()["inGameAnalyticsBlipbashed"];
    ASSERT_EQ(list.size(), 240u);
    EXPECT_EQ(list[0], 4);
    EXPECT_EQ(list[2], 9);
    EXPECT_EQ(list[239], 17);
    EXPECT_EQ(record.get(keys::inGameAnalyticsBlipbashed, 240), 17);
}

TEST(GameRecordAccess, EmojiNumbersOutOfRangeReadZeroAndAreNotWritten) {
    GameRecord record;
    record.set(keys::inGameAnalyticsBlipbashed, 5, 2);
    // Taken after a valid write, so the list exists and a stray write or a change of its length
    // would show in the comparison.
    const Json before = record.json();
    // 0 and 241 lie just outside the valid numbers, 1 to 240.
    for (int number : {0, -1, 241, 100000}) {
        SCOPED_TRACE(number);
        record.set(keys::inGameAnalyticsBlipbashed, number, 99);
        EXPECT_EQ(record.get(keys::inGameAnalyticsBlipbashed, number), 0);
        EXPECT_EQ(record.json(), before);
    }
}

TEST(GameRecordAccess, DamagedCounterListsReadZeroWhereTheyHoldNoCount) {
    // Number 2 is text here, past the end in the next line, and in the third the list is an object
    // whose key "1" must not pass for emoji number 1.
    EXPECT_EQ(recordWith("inGameAnalyticsBlipbashed", "[3, \"x\", null]").get(keys::inGameAnalyticsBlipbashed, 2), 0);
    EXPECT_EQ(recordWith("inGameAnalyticsBlipbashed", "[3]").get(keys::inGameAnalyticsBlipbashed, 2), 0);
    EXPECT_EQ(recordWith("inGameAnalyticsBlipbashed", "{\"1\": 3}").get(keys::inGameAnalyticsBlipbashed, 1), 0);

    GameRecord record = recordWith("inGameAnalyticsBlipbashed", "\"broken\"");
    record.set(keys::inGameAnalyticsBlipbashed, 1, 6);
    EXPECT_EQ(record.get(keys::inGameAnalyticsBlipbashed, 1), 6);
    EXPECT_EQ(record.json()["inGameAnalyticsBlipbashed"].size(), 240u);
}

// The stored file may hold the player's progress in a form this run cannot
// read; a record built without it must not take its place.
TEST(GameRecordAccess, ARecordBuiltFromNothingIsNeverSavedOverOneThatCannotBeRead) {
    const testing_support::TempFolder folder;
    engine::JsonStore store(folder.path());
    std::vector<std::string> told;
    store.setFailedSaveListener([&](std::string_view name, const std::string&) { told.emplace_back(name); });
    // The object breaks off after a comma, so load returns nothing and value_or supplies an empty
    // record.
    std::ofstream(folder.path() / "gameData.json") << "{\"inGameAnalyticsTotalGamePlayed\": 10,";

    GameRecord fromNothing = GameRecord::load(store).value_or(GameRecord{});
    fromNothing.set(keys::gameSettingsSoundOn, false);

    EXPECT_FALSE(fromNothing.save(store));
    EXPECT_EQ(testing_support::readFileText(folder.path() / "gameData.json"), "{\"inGameAnalyticsTotalGamePlayed\": 10,");
    EXPECT_EQ(told, std::vector<std::string>{"gameData.json"});
    EXPECT_TRUE(store.hasUnsavedFiles());
    // The refused record does not stand in for the file: a load still finds nothing.
    EXPECT_FALSE(GameRecord::load(store));

    // A record that holds what was read is the player's own, and is saved.
    EXPECT_TRUE(recordWith("inGameAnalyticsTotalGamePlayed", "11").save(store));
    EXPECT_EQ(GameRecord::load(store)->get(keys::inGameAnalyticsTotalGamePlayed), 11);
    // With no file left to lose, the same record that was refused above is saved.
    std::filesystem::remove(folder.path() / "gameData.json");
    EXPECT_TRUE(fromNothing.save(store));
}

}  // namespace
