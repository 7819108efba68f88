/*
 * Runs prepareRecord on folders laid out by hand and checks the returned record, the files left
 * behind and the number of saves. A table of launches covers fresh installs, merging of earlier
 * files, migrations and completion; one parameterised test plays each case and, where no save is
 * set to fail, a second launch that must change nothing. Further tests cover files that cannot be
 * read, which are moved aside under a dated name without replacing an existing copy. CountingStore
 * stands between prepareRecord and the disk to count saves and to make saves or moves fail.
 */
#include "game/record/PrepareRecord.h"

#include "tests/support/TempFolder.h"
#include "tests/support/ReadFileText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Json;
using testing_support::readFileText;

// Both must agree with the golden file, which holds this date and version. The date also ends the
// names of files kept aside, as in "gameData.json.unreadable-05-03-2021".
constexpr const char* today = "05-03-2021";
constexpr const char* version = "3.1.1";

// Counts saves and can fail chosen ones (numbered from 1), to see what each launch writes.
class CountingStore final : public engine::JsonStore {
public:
    using engine::JsonStore::JsonStore;
    // With failMoves set the base class is not called, so the file stays where it was, as after a
    // refused rename.
    bool moveAside(std::string_view name, std::string_view newName) override {
        return !failMoves && engine::JsonStore::moveAside(name, newName);
    }
    bool save(std::string_view name, const Json& value) override {
        // Counted before the failure check, so the first save is number 1 and a failed attempt
        // counts as well. A chosen failure returns before the base class runs, so nothing reaches
        // the disk.
        ++saves;
        if (failingSaves.count(saves) != 0) return false;
        return engine::JsonStore::save(name, value);
    }
    int saves = 0;
    std::set<int> failingSaves;
    bool failMoves = false;
};

// Parsed afresh on each call, so a case can edit its copy without changing what later cases start
// from.
Json goldenDefaults() { return Json::parse(readFileText(fs::path(BLIPBASH_TEST_DATA_DIR) / "record" / "defaults.json")); }

// Drops values and order, so two records compare equal when they hold the same keys.
std::set<std::string> keyNames(const Json& record) {
    std::set<std::string> names;
    for (const auto& [name, value] : record.items()) names.insert(name);
    return names;
}

class PrepareRecordTest : public ::testing::Test {
protected:
    void writeFile(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is on file before a
        // launch reads it. Binary mode keeps damaged samples byte for byte.
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::set<std::string> filesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }

    // Must stay declared before folder: members are initialised in order of declaration, and
    // folder takes its path from temp.
    testing_support::TempFolder temp;
    fs::path folder = temp.path();
};

// The earlier files name their keys without a prefix; a merge adds the file's name, so soundOn
// here becomes gameSettingsSoundOn. The version is older than the running one, so merging this
// file also sets off the version update.
const char* const gameSettingsOld =
    R"({"version": "2.0.3", "soundOn": false, "nightMode": true, "languageOSRead": true,
        "firstTimePlay": false, "languageUserPref": "fr"})";
const char* const gpgsDataOld = R"({"userPref": "logged in", "firstTime": false, "firstCheck": false})";
// totalGamePlayed is written as 14.0 to show that it is merged as the whole number 14.
// maxLevelReached and gameCompleted name no arena, and their values go to arena A.
const char* const inGameAnalyticsOld =
    R"({"totalGamePlayed": 14.0, "highestScore": 350, "totalEmojiSaved": 700, "highestEmojiSaved": 45,
        "averageReactionTime": 812.5, "totalScore": 3000, "totalLifeGems": 55, "maxLevelReached": 9,
        "gameCompleted": true})";

// Counts are keyed by index from 0, not by emoji number: {{2, 4}} puts 4 at index 2, which is
// emoji number 3. An index at or past length is ignored. The map is taken by value because
// operator[] needs one that is not const.
Json countersWith(std::size_t length, std::map<std::size_t, int> counts) {
    Json list = Json::array();
    for (std::size_t i = 0; i < length; ++i) list.push_back(counts.count(i) != 0 ? counts[i] : 0);
    return list;
}

// One launch: the files it finds, the saves that fail, and what must hold afterwards. The rows
// fill the fields by position, so a new field must go in at the same place in every row.
struct MigrationCase {
    std::string name;
    // Edits the golden record to make "gameData.json"; null: the file is absent.
    std::function<void(Json&)> editRecord;
    // File name to file text, written as it stands, so a case can hold text that does not parse.
    std::map<std::string, std::string> earlierFiles;
    std::set<int> failingSaves;
    // Key -> the value's JSON text as saved; "" means the key must be absent.
    std::map<std::string, std::string> expected;
    // The exact contents of the folder: a file left over fails the case just as a missing one
    // does.
    std::set<std::string> filesAfter;
    int saves;
};

// GoogleTest finds this by its name and argument type and prints the case's name in failures;
// without it the struct would be shown as raw bytes.
void PrintTo(const MigrationCase& c, std::ostream* out) { *out << c.name; }

// In a row, nullptr for the edit means no "gameData.json" at all, while an empty lambda means the
// golden record unchanged. A key left out of expected is not checked for its value, but the test
// still compares the whole set of keys.
const std::vector<MigrationCase>& migrationCases() {
    // Merging earlier files takes one save, and a version older than the running one adds a
    // second: three files at 2.0.3 give 2, a file already at 3.1.1 gives 1. Without earlier files,
    // all changes to the record share one save.
    static const std::vector<MigrationCase> cases{
        {"FreshInstall", nullptr, {}, {},
         {{"dbVersion", "1"}, {"consentDataAppodealDate", "\"05-03-2021\""}, {"gameSettingsVersion", "\"3.1.1\""}},
         {"gameData.json"}, 1},
        {"CurrentRecordIsNotSaved", [](Json&) {}, {}, {}, {}, {"gameData.json"}, 0},
        {"AllThreeEarlierFiles", nullptr,
         {{"gameSettings.json", gameSettingsOld}, {"gpgsData.json", gpgsDataOld},
          {"inGameAnalytics.json", inGameAnalyticsOld}},
         {},
         {{"gameSettingsVersion", "\"3.1.1\""}, {"gameSettingsSoundOn", "false"}, {"gameSettingsNightMode", "true"},
          {"gameSettingsLanguageOSRead", "true"}, {"gameSettingsFirstTimePlay", "false"},
          {"gameSettingsLanguageUserPref", "\"fr\""}, {"gpgsDataUserPref", "\"logged in\""},
          {"gpgsDataFirstTime", "false"}, {"gpgsDataFirstCheck", "false"},
          {"inGameAnalyticsTotalGamePlayed", "14"}, {"inGameAnalyticsHighestScore", "350"},
          {"inGameAnalyticsTotalEmojiSaved", "700"}, {"inGameAnalyticsHighestEmojiSaved", "45"},
          {"inGameAnalyticsAverageReactionTime", "812.5"}, {"inGameAnalyticsTotalScore", "3000"},
          {"inGameAnalyticsTotalLifeGems", "55"}, {"inGameAnalyticsMaxLevelReachedA", "9"},
          {"inGameAnalyticsGameCompletedA", "true"}, {"inGameAnalyticsMaxLevelReachedB", "0"},
          {"inGameAnalyticsGameCompletedD", "false"}, {"inGameAnalyticsMaxLevelReached", ""},
          {"inGameAnalyticsGameCompleted", ""}, {"inGameAnalyticsTimeLeftA", "30"},
          {"inGameAnalyticsGameCompletedA1", "false"}},
         {"gameData.json"}, 2},
        {"OnlyGameSettingsAtTheRunningVersion", nullptr,
         {{"gameSettings.json", R"({"version": "3.1.1", "soundOn": false, "nightMode": true,
              "languageOSRead": true, "firstTimePlay": false, "languageUserPref": "de"})"}},
         {},
         {{"gameSettingsSoundOn", "false"}, {"gameSettingsLanguageUserPref", "\"de\""},
          {"gpgsDataUserPref", "\"logged out\""}, {"inGameAnalyticsTotalLifeGems", "20"}},
         {"gameData.json"}, 1},
        {"EarlierValuesOfTheWrongTypeOrAbsentKeepTheDefaults", nullptr,
         {{"gameSettings.json", R"({"version": 2, "soundOn": "no", "languageUserPref": null})"},
          {"inGameAnalytics.json", R"({"totalLifeGems": 12.5, "highestScore": "350", "gameCompleted": "yes"})"}},
         {},
         {{"gameSettingsVersion", "\"3.1.1\""}, {"gameSettingsSoundOn", "true"},
          {"gameSettingsLanguageUserPref", "\"en\""}, {"inGameAnalyticsTotalLifeGems", "20"},
          {"inGameAnalyticsHighestScore", "0"}, {"inGameAnalyticsGameCompleted", ""}},
         {"gameData.json"}, 1},
        // The next launch starts the upgrade again from the earlier files.
        {"EarlierFilesStayWhileTheirSaveFails", nullptr,
         {{"gameSettings.json", R"({"version": "3.1.1", "soundOn": false})"}, {"gpgsData.json", gpgsDataOld}},
         {1},
         {{"gameSettingsSoundOn", "false"}},
         {"gameSettings.json", "gpgsData.json"}, 1},
        // A later save holds their values; the next launch keeps them aside.
        {"EarlierFilesStayWhenOnlyALaterSaveSucceeds", nullptr,
         {{"gameSettings.json", R"({"version": "3.0.0", "soundOn": false})"}},
         {1},
         {{"gameSettingsSoundOn", "false"}, {"gameSettingsVersion", "\"3.1.1\""}},
         {"gameData.json", "gameSettings.json"}, 2},
        {"EarlierFilesBesideACurrentRecordAreKeptAsideUnmerged",
         [](Json& r) {
             // The earlier files beside this record say 14 games, level 9 and "fr", so the 40, the
             // untouched level 0 of arena A and the "it" expected below would each give away a
             // merge.
             r["inGameAnalyticsTotalGamePlayed"] = 40;
             r["inGameAnalyticsMaxLevelReachedB"] = 6;
             r["inGameAnalyticsMaxLevelReachedC"] = 3;
             r["inGameAnalyticsGameCompletedD"] = true;
             r["gameSettingsLanguageUserPref"] = "it";
         },
         {{"gameSettings.json", gameSettingsOld}, {"gpgsData.json", gpgsDataOld},
          {"inGameAnalytics.json", inGameAnalyticsOld}},
         {},
         {{"inGameAnalyticsTotalGamePlayed", "40"}, {"inGameAnalyticsMaxLevelReachedA", "0"},
          {"inGameAnalyticsMaxLevelReachedB", "6"}, {"inGameAnalyticsMaxLevelReachedC", "3"},
          {"inGameAnalyticsGameCompletedD", "true"}, {"gameSettingsLanguageUserPref", "\"it\""},
          {"gpgsDataUserPref", "\"logged out\""}, {"inGameAnalyticsMaxLevelReached", ""}},
         {"gameData.json", "gameSettings.json.unmerged-05-03-2021", "gpgsData.json.unmerged-05-03-2021",
          "inGameAnalytics.json.unmerged-05-03-2021"},
         0},
        {"UndecodableEarlierFilesBesideACurrentRecordAreKeptAside", [](Json&) {},
         {{"gameSettings.json", "{\"soundOn\": fal"}, {"gpgsData.json", gpgsDataOld}},
         {},
         {{"gpgsDataUserPref", "\"logged out\""}},
         {"gameData.json", "gameSettings.json.unmerged-05-03-2021", "gpgsData.json.unmerged-05-03-2021"}, 0},
        // The record is saved once, after every migration and the completion.
        {"SeveralMigrationsSaveOnce",
         [](Json& r) {
             // Five reasons to change the record at once: an old version, a completion flag
             // without an arena, the old consent key, a short counter list and a missing key.
             r["gameSettingsVersion"] = "3.0.0";
             r["inGameAnalyticsGameCompleted"] = true;
             r.erase("consentPopUpShownOnce");
             r["consentDataAppodealConsentPopUpShownOnce"] = true;
             // Ten entries grow to 240, and the 4 must still be at index 2 afterwards.
             r["inGameAnalyticsBlipbashed"] = countersWith(10, {{2, 4}});
             r.erase("inGameAnalyticsTotalLifeGems");
         },
         {}, {},
         {{"gameSettingsVersion", "\"3.1.1\""}, {"inGameAnalyticsGameCompletedA", "true"},
          {"consentPopUpShownOnce", "true"}, {"inGameAnalyticsBlipbashed", countersWith(240, {{2, 4}}).dump()},
          {"inGameAnalyticsTotalLifeGems", "20"}},
         {"gameData.json"}, 1},
        {"OldVersionText", [](Json& r) { r["gameSettingsVersion"] = "3.1.0"; }, {}, {},
         {{"gameSettingsVersion", "\"3.1.1\""}}, {"gameData.json"}, 1},
        {"AbsentVersionText", [](Json& r) { r.erase("gameSettingsVersion"); }, {}, {},
         {{"gameSettingsVersion", "\"3.1.1\""}}, {"gameData.json"}, 1},
        // Arena A takes the earlier values; the other arenas keep what they hold.
        {"OldPerArenaKeysWithCompletionFalse",
         [](Json& r) {
             r["inGameAnalyticsMaxLevelReached"] = 7;
             // The old flag is moved because it is present, not because it is true: false has to
             // replace the true that arena A holds below.
             r["inGameAnalyticsGameCompleted"] = false;
             r["inGameAnalyticsMaxLevelReachedB"] = 4;
             r["inGameAnalyticsGameCompletedA"] = true;
             // Arena C's own completion must survive the move, which writes to arena A alone.
             r["inGameAnalyticsGameCompletedC"] = true;
         },
         {}, {},
         {{"inGameAnalyticsMaxLevelReachedA", "7"}, {"inGameAnalyticsGameCompletedA", "false"},
          {"inGameAnalyticsMaxLevelReachedB", "4"}, {"inGameAnalyticsGameCompletedC", "true"},
          {"inGameAnalyticsMaxLevelReached", ""}, {"inGameAnalyticsGameCompleted", ""}},
         {"gameData.json"}, 1},
        {"ShortCounterListIsPaddedKeepingItsCounts",
         [](Json& r) { r["inGameAnalyticsBlipbashed"] = countersWith(200, {{0, 5}, {199, 3}}); }, {}, {},
         {{"inGameAnalyticsBlipbashed", countersWith(240, {{0, 5}, {199, 3}}).dump()}}, {"gameData.json"}, 1},
        // Nothing reads past the 240th, and a long list indented could pass what a load reads.
        {"LongCounterListIsCutKeepingItsCounts",
         [](Json& r) { r["inGameAnalyticsBlipbashed"] = countersWith(300, {{0, 5}, {239, 3}, {299, 9}}); }, {}, {},
         {{"inGameAnalyticsBlipbashed", countersWith(240, {{0, 5}, {239, 3}}).dump()}}, {"gameData.json"}, 1},
        {"UnusableCountersBecomeZeroAndTheOthersStay",
         [](Json& r) {
             Json counters = countersWith(240, {{0, 5}, {9, 4}});
             // Indexes 1 to 4 get a null, a negative number, text and a fraction, none of which is
             // a count. They become 0, while the 5 at index 0 and the 4 at index 9 stay, so one
             // bad entry does not cost the whole list.
             counters[1] = nullptr;
             counters[2] = -3;
             counters[3] = "7";
             counters[4] = 1.5;
             r["inGameAnalyticsBlipbashed"] = counters;
         },
         {}, {}, {{"inGameAnalyticsBlipbashed", countersWith(240, {{0, 5}, {9, 4}}).dump()}}, {"gameData.json"}, 1},
        {"FullCounterListKeepsItsCounts",
         [](Json& r) { r["inGameAnalyticsBlipbashed"] = countersWith(240, {{0, 5}, {239, 8}}); }, {}, {},
         {{"inGameAnalyticsBlipbashed", countersWith(240, {{0, 5}, {239, 8}}).dump()}}, {"gameData.json"}, 0},
        {"AbsentCounterList", [](Json& r) { r.erase("inGameAnalyticsBlipbashed"); }, {}, {},
         {{"inGameAnalyticsBlipbashed", countersWith(240, {}).dump()}}, {"gameData.json"}, 1},
        {"AbsentFormatVersion", [](Json& r) { r.erase("dbVersion"); }, {}, {}, {{"dbVersion", "1"}},
         {"gameData.json"}, 1},
        {"OldConsentKeyIsRenamed",
         [](Json& r) {
             // Leaves the flag under its old name alone; after the launch the true must be found
             // under the new name and the old key must be gone.
             r.erase("consentPopUpShownOnce");
             r["consentDataAppodealConsentPopUpShownOnce"] = true;
         },
         {}, {},
         {{"consentPopUpShownOnce", "true"}, {"consentDataAppodealConsentPopUpShownOnce", ""}}, {"gameData.json"}, 1},
        {"AbsentTimeLeftATakesItsDefaultAlone",
         [](Json& r) {
             // The time left in arena A is the one value that may change, to 30. The values set
             // below would be lost if its absence reset the saved state of the arenas as a block.
             r.erase("inGameAnalyticsTimeLeftA");
             r["inGameAnalyticsLastScoreA"] = 55;
             r["inGameAnalyticsSecondIncrementAddedB"] = true;
             r["inGameAnalyticsTimeLeftB"] = 61;
             r["inGameAnalyticsTimeLeftC"] = 17;
         },
         {}, {},
         {{"inGameAnalyticsTimeLeftA", "30"}, {"inGameAnalyticsLastScoreA", "55"},
          {"inGameAnalyticsSecondIncrementAddedB", "true"}, {"inGameAnalyticsTimeLeftB", "61"},
          {"inGameAnalyticsTimeLeftC", "17"}, {"inGameAnalyticsLastTableSizeC", "26"}},
         {"gameData.json"}, 1},
        {"NullTimeLeftATakesItsDefaultAlone",
         [](Json& r) {
             // The key is present but null, and must be treated like an absent one: it becomes 30,
             // while level 4, time 61 and score 900 stay.
             r["inGameAnalyticsTimeLeftA"] = nullptr;
             r["inGameAnalyticsLastLevelA"] = 4;
             r["inGameAnalyticsTimeLeftB"] = 61;
             r["inGameAnalyticsLastScoreC"] = 900;
         },
         {}, {},
         {{"inGameAnalyticsTimeLeftA", "30"}, {"inGameAnalyticsLastLevelA", "4"}, {"inGameAnalyticsTimeLeftB", "61"},
          {"inGameAnalyticsLastScoreC", "900"}},
         {"gameData.json"}, 1},
        // The resume migration does not fire; completing the record fills the one key.
        {"PresentTimeLeftAStillGetsAnAbsentArenaCKey",
         [](Json& r) {
             r.erase("inGameAnalyticsTimeLeftC");
             // Differs from the default, 30, so filling in arena C's time must not touch it.
             r["inGameAnalyticsTimeLeftA"] = 12;
         },
         {}, {}, {{"inGameAnalyticsTimeLeftC", "300"}, {"inGameAnalyticsTimeLeftA", "12"}}, {"gameData.json"}, 1},
        {"AbsentA1FlagTakesItsDefaultAlone",
         [](Json& r) {
             r.erase("inGameAnalyticsGameCompletedA1");
             // Must stay true: the missing A1 flag may not reset the flags beside it.
             r["inGameAnalyticsGameCompletedB2"] = true;
         },
         {}, {},
         {{"inGameAnalyticsGameCompletedA1", "false"}, {"inGameAnalyticsGameCompletedB2", "true"},
          {"inGameAnalyticsGameCompletedC1", "false"}},
         {"gameData.json"}, 1},
        {"NullA1FlagTakesItsDefaultAlone",
         [](Json& r) {
             // A null flag gets its default, false, and the two set to true below keep their
             // values.
             r["inGameAnalyticsGameCompletedA1"] = nullptr;
             r["inGameAnalyticsGameCompletedA2"] = true;
             r["inGameAnalyticsGameCompletedC1"] = true;
         },
         {}, {},
         {{"inGameAnalyticsGameCompletedA1", "false"}, {"inGameAnalyticsGameCompletedA2", "true"},
          {"inGameAnalyticsGameCompletedC1", "true"}},
         {"gameData.json"}, 1},
        {"MissingAndUnusableValuesTakeTheirDefaultsInOneSave",
         [](Json& record) {
             // Five keys go missing, one or more of each kind: number, date, text and flag.
             for (const char* key : {"inGameAnalyticsTotalLifeGems", "consentDataAppodealDate", "inGameAnalyticsTimeLeftC",
                                     "gpgsDataUserPref", "inGameAnalyticsGameCompletedC1"})
                 record.erase(key);
             // The three unusable values are text where a flag belongs, a language that is not
             // accepted, and a negative score. The last two have the right type, so checking the
             // type alone would let them through.
             record["consentDataAppodeal"] = "x";
             record["gameSettingsLanguageUserPref"] = "klingon";
             record["inGameAnalyticsHighestScore"] = -5;
             // A usable value beside the damaged ones, as is the night mode below: both must come
             // through unchanged.
             record["inGameAnalyticsTotalScore"] = 70;
             record["gameSettingsNightMode"] = true;
         },
         {}, {},
         {{"inGameAnalyticsTotalLifeGems", "20"}, {"consentDataAppodealDate", "\"05-03-2021\""},
          {"inGameAnalyticsTimeLeftC", "300"}, {"gpgsDataUserPref", "\"logged out\""},
          {"inGameAnalyticsGameCompletedC1", "false"}, {"consentDataAppodeal", "false"},
          {"gameSettingsLanguageUserPref", "\"en\""}, {"inGameAnalyticsHighestScore", "0"},
          {"inGameAnalyticsTotalScore", "70"}, {"gameSettingsNightMode", "true"}},
         {"gameData.json"}, 1},
        {"PerArenaMoveWithoutAnyLevelKeyGivesLevelZero",
         [](Json& record) {
             // With the keys of all four arenas gone and no old level key either, the old
             // completion flag is the sole trace of progress. Its move must give arena A level 0
             // together with the true flag.
             for (const char* arena : {"A", "B", "C", "D"}) {
                 record.erase(std::string("inGameAnalyticsMaxLevelReached") + arena);
                 record.erase(std::string("inGameAnalyticsGameCompleted") + arena);
             }
             record["inGameAnalyticsGameCompleted"] = true;
         },
         {}, {},
         {{"inGameAnalyticsMaxLevelReachedA", "0"}, {"inGameAnalyticsGameCompletedA", "true"},
          {"inGameAnalyticsMaxLevelReachedB", "0"}, {"inGameAnalyticsGameCompleted", ""}},
         {"gameData.json"}, 1},
    };
    return cases;
}

// Joins the folder helpers of PrepareRecordTest with GoogleTest's parameter access, which TEST_P
// needs from its fixture.
class MigrationTable : public PrepareRecordTest, public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(MigrationTable, GivesTheRecordFilesAndSaves) {
    const MigrationCase& c = GetParam();
    // An empty std::function is false, so a case with nullptr starts without a saved record.
    if (c.editRecord) {
        Json record = goldenDefaults();
        c.editRecord(record);
        // Written compact, unlike the indented form of a save, so a launch must accept both
        // layouts.
        writeFile("gameData.json", record.dump());
    }
    for (const auto& [name, text] : c.earlierFiles) writeFile(name, text);
    CountingStore store(folder);
    store.failingSaves = c.failingSaves;

    game::GameRecord record = game::prepareRecord(store, today, version);

    EXPECT_EQ(store.saves, c.saves);
    EXPECT_EQ(filesInFolder(), c.filesAfter);
    // Whatever the case began with, the record ends with exactly the keys of the golden one: old
    // names are gone and missing keys are filled in.
    EXPECT_EQ(keyNames(record.json()), keyNames(goldenDefaults()));
    for (const auto& [key, valueText] : c.expected) {
        SCOPED_TRACE(key);
        const auto found = record.json().find(key);
        // Empty text cannot be the dump of a JSON value, since even an empty text dumps as two
        // quotes, so it is free to mean that the key must be absent.
        if (valueText.empty()) {
            EXPECT_EQ(found, record.json().end());
        } else {
            // Stops the test here if the key is missing, as the next line would otherwise
            // dereference the end iterator.
            ASSERT_NE(found, record.json().end());
            // Comparing dumped text tells 14 from 14.0 and the flag true from the text "true",
            // which a looser comparison could miss.
            EXPECT_EQ(found->dump(), valueText);
        }
    }
    // After a failed save the file may be absent or behind the record in memory, so neither the
    // file nor a second launch is checked then.
    if (c.failingSaves.empty()) {
        EXPECT_EQ(Json::parse(readFileText(folder / "gameData.json")), record.json());
        // A second launch on the same folder must find nothing left to do. A migration that fired
        // again on its own result would show up as a save.
        CountingStore nextLaunch(folder);
        EXPECT_EQ(game::prepareRecord(nextLaunch, today, version).json(), record.json());
        EXPECT_EQ(nextLaunch.saves, 0);
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits, for example Launches/MigrationTable.GivesTheRecordFilesAndSaves/FreshInstall.
INSTANTIATE_TEST_SUITE_P(Launches, MigrationTable, ::testing::ValuesIn(migrationCases()),
                         [](const ::testing::TestParamInfo<MigrationCase>& launch) { return launch.param.name; });

TEST_F(PrepareRecordTest, FreshInstallSavesTheGoldenDefaults) {
    CountingStore store(folder);
    game::prepareRecord(store, today, version);
    // Compares the raw text, so indentation, key order and the final newline of the saved file are
    // pinned too, which the parsed comparison in the table does not see.
    EXPECT_EQ(readFileText(folder / "gameData.json"),
              readFileText(fs::path(BLIPBASH_TEST_DATA_DIR) / "record" / "defaults.json"));
}

TEST_F(PrepareRecordTest, UnreadableRecordIsKeptAsideAndReplacedByDefaults) {
    // An object cut off inside a key, two valid JSON values that are not objects, an empty file,
    // and a number too large for a double, whose limit is about 1.8e308. The launch must treat all
    // five as unreadable.
    for (const std::string damaged : {"{\"dbVersion\": 1, \"inGameAnalyticsTotal", "[1, 2, 3]", "\"text\"", "",
                                      "{\"inGameAnalyticsTotalScore\": 1e400}"}) {
        SCOPED_TRACE(damaged);
        // The copy kept aside in the previous round would hold the dated name, and this round's
        // copy would get a number added to it.
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeFile("gameData.json", damaged);
        CountingStore store(folder);
        std::vector<std::string> keptAside;

        game::GameRecord record = game::prepareRecord(
            store, today, version, [&](std::string_view name, const std::string& asideName, const std::string& why) {
                EXPECT_EQ(name, "gameData.json");
                keptAside.push_back(asideName);
                EXPECT_FALSE(why.empty());
            });

        // The listener is called once, and the name it is given is the one the file really has, as
        // the next line shows by reading it.
        EXPECT_EQ(keptAside, std::vector<std::string>{"gameData.json.unreadable-05-03-2021"});
        EXPECT_EQ(readFileText(folder / "gameData.json.unreadable-05-03-2021"), damaged);
        EXPECT_EQ(record.json(), goldenDefaults());
        EXPECT_EQ(Json::parse(readFileText(folder / "gameData.json")), goldenDefaults());
        // The one save writes the defaults; keeping the damaged file aside is a move and does not
        // count.
        EXPECT_EQ(store.saves, 1);
    }
}

// The first copy of a day has no number and the second ends in -2, so with both names taken the
// third must go to -3.
TEST_F(PrepareRecordTest, AnEarlierKeptCopyIsNeverOverwritten) {
    writeFile("gameData.json.unreadable-05-03-2021", "first");
    writeFile("gameData.json.unreadable-05-03-2021-2", "second");
    writeFile("gameData.json", "{third");
    CountingStore store(folder);

    game::prepareRecord(store, today, version);

    EXPECT_EQ(readFileText(folder / "gameData.json.unreadable-05-03-2021"), "first");
    EXPECT_EQ(readFileText(folder / "gameData.json.unreadable-05-03-2021-2"), "second");
    EXPECT_EQ(readFileText(folder / "gameData.json.unreadable-05-03-2021-3"), "{third");
    EXPECT_EQ(Json::parse(readFileText(folder / "gameData.json")), goldenDefaults());
}

TEST_F(PrepareRecordTest, ADamagedEarlierFileIsKeptAsideAndTheOthersAreMigrated) {
    std::string flipped = inGameAnalyticsOld;
    // Index 1 is the quote that opens the first key. Flipping its lowest bit turns 0x22 into 0x23,
    // a '#', so a single wrong bit makes the whole file unparsable.
    flipped[1] ^= 0x01;
    // A file cut off after 60 bytes, one with a flipped bit, and valid JSON that is an array
    // instead of an object.
    for (const std::string& damaged : {std::string(inGameAnalyticsOld).substr(0, 60), flipped, std::string("[14, 350]")}) {
        SCOPED_TRACE(damaged);
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeFile("gameSettings.json", gameSettingsOld);
        writeFile("gpgsData.json", gpgsDataOld);
        writeFile("inGameAnalytics.json", damaged);
        CountingStore store(folder);
        std::vector<std::string> told;

        game::GameRecord record = game::prepareRecord(
            store, today, version, [&](std::string_view name, const std::string& asideName, const std::string& why) {
                told.push_back(std::string(name) + " as " + asideName);
                EXPECT_FALSE(why.empty());
            });

        EXPECT_EQ(told, std::vector<std::string>{"inGameAnalytics.json as inGameAnalytics.json.unreadable-05-03-2021"});
        // The two readable files are gone because the saved record now holds their values; the
        // damaged one remains under its new name.
        EXPECT_EQ(filesInFolder(), (std::set<std::string>{"gameData.json", "inGameAnalytics.json.unreadable-05-03-2021"}));
        EXPECT_EQ(readFileText(folder / "inGameAnalytics.json.unreadable-05-03-2021"), damaged);
        EXPECT_EQ(record.get(game::keys::gameSettingsLanguageUserPref), "fr");
        EXPECT_EQ(record.get(game::keys::gpgsDataUserPref), "logged in");
        // The earlier file said 14, but nothing is salvaged from a damaged file, so the count
        // stays at its default.
        EXPECT_EQ(record.get(game::keys::inGameAnalyticsTotalGamePlayed), 0);
    }
}

TEST_F(PrepareRecordTest, AKeptCopyOfAnEarlierFileIsNeverOverwritten) {
    writeFile("inGameAnalytics.json.unreadable-05-03-2021", "first");
    writeFile("gameSettings.json.unmerged-05-03-2021", "second");
    writeFile("gameSettings.json", gameSettingsOld);
    writeFile("inGameAnalytics.json", "{third");
    CountingStore store(folder);

    // With no "gameData.json" yet, this launch merges the settings file and removes it, and keeps
    // the damaged file aside. Its dated name is taken, so the copy gets -2.
    game::prepareRecord(store, today, version);
    // A record now exists, so the second launch sets this file aside as unmerged instead of
    // merging it. The text is not JSON, which makes no difference to the name it gets.
    writeFile("gameSettings.json", "fourth");
    game::prepareRecord(store, today, version);

    EXPECT_EQ(readFileText(folder / "inGameAnalytics.json.unreadable-05-03-2021"), "first");
    EXPECT_EQ(readFileText(folder / "inGameAnalytics.json.unreadable-05-03-2021-2"), "{third");
    EXPECT_EQ(readFileText(folder / "gameSettings.json.unmerged-05-03-2021"), "second");
    EXPECT_EQ(readFileText(folder / "gameSettings.json.unmerged-05-03-2021-2"), "fourth");
}

// Renames can fail where the folder allows writing (a sticky folder, a file
// of another owner): the run cannot keep anything, and says so as a failed save.
TEST_F(PrepareRecordTest, AnUnreadableRecordThatCannotBeKeptAsideIsNotWrittenOverAndItsSavesAreLost) {
    writeFile("gameData.json", "{\"inGameAnalyticsTotalGamePlayed\": 40,");
    CountingStore store(folder);
    // Set before the launch, so the damaged file can be neither read nor moved out of the way.
    store.failMoves = true;
    std::vector<std::string> lost;
    store.setFailedSaveListener([&](std::string_view name, const std::string& reason) {
        lost.push_back(std::string(name) + ": " + reason);
    });

    game::GameRecord record = game::prepareRecord(store, today, version);
    // The game still gets a record it can change and save; the value 3 is used below to follow
    // where that save ends up.
    record.set(game::keys::inGameAnalyticsTotalGamePlayed, 3);
    record.save(store);

    EXPECT_EQ(readFileText(folder / "gameData.json"), "{\"inGameAnalyticsTotalGamePlayed\": 40,");
    // One report with the reason is all the player gets, even after the further save above.
    EXPECT_EQ(lost, std::vector<std::string>{"gameData.json: damaged, cannot move it"});
    EXPECT_TRUE(store.hasUnsavedFiles());
    std::optional<game::GameRecord> reloaded = game::GameRecord::load(store);
    ASSERT_TRUE(reloaded);
    // The file still holds the broken text, so the 3 can only come from what the store remembers:
    // within this run a load gives back the values that did not reach the disk.
    EXPECT_EQ(reloaded->get(game::keys::inGameAnalyticsTotalGamePlayed), 3);
}

TEST_F(PrepareRecordTest, WithEveryNumberedNameOfTheDayTakenTheRecordIsKeptAsideUnderTheNextOne) {
    const std::string damaged = "{\"inGameAnalyticsTotalGamePlayed\": 40,";
    writeFile("gameData.json", damaged);
    writeFile("gameData.json.unreadable-05-03-2021", "kept");
    // Together with the name without a number this takes 100 names, up to -100. The search must go
    // on to -101 and not give up at a round limit, which would leave the damaged file in place.
    for (int copy = 2; copy <= 100; ++copy) writeFile("gameData.json.unreadable-05-03-2021-" + std::to_string(copy), "kept");
    CountingStore store(folder);

    game::GameRecord record = game::prepareRecord(store, today, version);

    EXPECT_EQ(readFileText(folder / "gameData.json.unreadable-05-03-2021-101"), damaged);
    EXPECT_EQ(Json::parse(readFileText(folder / "gameData.json")), goldenDefaults());
    EXPECT_FALSE(store.hasUnsavedFiles());
}

TEST_F(PrepareRecordTest, ALinkToItselfIsKeptAsideAsTheLinkAndReplacedByDefaults) {
    // The link names itself as its target, so following it never reaches a file and opening it
    // fails. The entry is there all the same and has to be moved before a record can be saved.
    fs::create_symlink("gameData.json", folder / "gameData.json");
    CountingStore store(folder);
    std::vector<std::string> keptAside;

    game::prepareRecord(store, today, version,
                        [&](std::string_view, const std::string& asideName, const std::string&) { keptAside.push_back(asideName); });

    EXPECT_EQ(keptAside, std::vector<std::string>{"gameData.json.unreadable-05-03-2021"});
    // Reads the link without following it: the entry moved aside is still a link with its old
    // target, not a copy of some content.
    EXPECT_EQ(fs::read_symlink(folder / "gameData.json.unreadable-05-03-2021"), "gameData.json");
    EXPECT_EQ(Json::parse(readFileText(folder / "gameData.json")), goldenDefaults());
    EXPECT_FALSE(store.hasUnsavedFiles());
}

// Another game on the same folder may take a name between the look and the rename.
TEST_F(PrepareRecordTest, AKeptAsideNameTakenAfterTheLookIsNeverReplaced) {
    // Plays the other game: the first look at the dated name reports it free, but a file has been
    // put there by the time the answer is given.
    class LateTakerStore final : public engine::JsonStore {
    public:
        using engine::JsonStore::JsonStore;
        bool exists(std::string_view name) const override {
            // Holds for the first look alone; later ones go to the base class and see the file.
            if (name == "gameData.json.unreadable-05-03-2021" && !hasLooked) {
                hasLooked = true;
                // Created before false is returned, so the caller acts on an answer that is
                // already out of date. Here folder() is the store's own, not the fixture's member.
                std::ofstream(folder() / name) << "another game's copy";
                return false;
            }
            return engine::JsonStore::exists(name);
        }
        // Mutable because exists is const but has to remember that it was asked.
        mutable bool hasLooked = false;
    };
    writeFile("gameData.json", "{damaged");
    LateTakerStore store(folder);

    game::prepareRecord(store, today, version);

    // A plain POSIX rename would replace this file without an error. The move must refuse a name
    // that is taken, and the launch must then try the next one, -2.
    EXPECT_EQ(readFileText(folder / "gameData.json.unreadable-05-03-2021"), "another game's copy");
    EXPECT_EQ(readFileText(folder / "gameData.json.unreadable-05-03-2021-2"), "{damaged");
}

// The counters of a record written compact take five times the room
// indented: saved so, a load would refuse it and the next launch start afresh.
TEST_F(PrepareRecordTest, ARecordWhoseCountersRunPastTheirLengthStaysReadableWithItsGames) {
    std::string text = R"({"gameSettingsLanguageOSRead":true,"inGameAnalyticsTotalGamePlayed":10,"inGameAnalyticsBlipbashed":[)";
    // The first 240 entries are 1 and the rest 0, so cutting the list at the right place leaves
    // nothing but ones.
    for (int i = 0; i < 240; ++i) text += "1,";
    // Two million entries of two characters add about 4 MB in compact form.
    for (int i = 0; i < 2000000; ++i) text += "0,";
    // The loops leave a comma at the end; it is replaced by the bracket that closes the list.
    text.back() = ']';
    text += "}";
    writeFile("gameData.json", text);
    CountingStore store(folder);

    // Cuts the list to 240 and fills in the missing keys, then saves. The launch after it shows
    // whether that saved file can be read again.
    game::prepareRecord(store, today, version);
    CountingStore nextLaunch(folder);
    const game::GameRecord record = game::prepareRecord(nextLaunch, today, version);

    // A copy kept aside would mean that one of the two launches could not read the file and began
    // again from the defaults.
    EXPECT_EQ(filesInFolder(), std::set<std::string>{"gameData.json"});
    EXPECT_LT(fs::file_size(folder / "gameData.json"), 100000u);
    EXPECT_EQ(record.get(game::keys::inGameAnalyticsTotalGamePlayed), 10);
    EXPECT_EQ(record.json().at("inGameAnalyticsBlipbashed"), Json(std::vector<int>(240, 1)));
    // The first launch left a complete record, so the second has nothing to write.
    EXPECT_EQ(nextLaunch.saves, 0);
}

}  // namespace
