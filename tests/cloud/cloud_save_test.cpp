/*
 * Runs the upload and the sync of a game record against a fake game service and checks the
 * caller's record, the stored file, the uploads and the toast. A test saves a local record, may
 * put text in the slot, makes the call, and then answers the waiting slot open by hand. That gap
 * lets a test change the record or the file between request and answer. The number of games played
 * decides a sync: a slot with more replaces the local values it can, otherwise the local record
 * goes up. The later tables cover slot records that are incomplete or partly unusable.
 */
#include "game/cloud/SyncRecordWithCloud.h"
#include "game/cloud/UploadRecordToCloud.h"

#include "tests/support/StartupHarness.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using game::keys::gpgsDataUserPref;
using game::keys::inGameAnalyticsTotalGamePlayed;
using game::keys::inGameAnalyticsTotalLifeGems;
// Serves both as the name an upload must open and as the key putInCloud writes under, so text put
// in the slot is what a sync of that name finds.
constexpr const char* slot = "BlipbashGameData";

// Starts from a default record, so the text is a complete record and not a thin one. Callers pass
// 70 gems against the local 20, which shows whose values won.
std::string cloudRecordText(int gamesPlayed, int lifeGems) {
    game::GameRecord cloud = game::buildDefaultRecord("03-04-2025", "3.1.1");
    cloud.set(inGameAnalyticsTotalGamePlayed, gamesPlayed);
    cloud.set(inGameAnalyticsTotalLifeGems, lifeGems);
    cloud.set(game::keys::gameSettingsLanguageUserPref, "it");
    return cloud.json().dump();
}

// The test framework builds a new fixture for each test, so slots, uploads and counts from one
// test don't reach the next.
class CloudSaveTest : public ::testing::Test {
protected:
    // Saves the record to the file and returns a separate copy of it. The two start equal, and a
    // test can then change the copy alone, or call this again to change the file alone. The copy
    // is shared because an upload still needs it after the call has returned.
    std::shared_ptr<game::GameRecord> signedInRecord(int gamesPlayed, int lifeGems = 20) {
        return std::make_shared<game::GameRecord>(harness.saveRecord([&](game::GameRecord& r) {
            r.set(gpgsDataUserPref, "logged in");
            r.set(inGameAnalyticsTotalGamePlayed, gamesPlayed);
            r.set(inGameAnalyticsTotalLifeGems, lifeGems);
        }));
    }
    // Takes plain text and not a record, so that a slot can also hold broken JSON, a list or
    // nothing.
    void putInCloud(const std::string& contents) { harness.gameService.slots[slot] = contents; }
    // Reads the first upload only. With no upload, at(0) throws and the test fails instead of
    // reading past the end.
    game::GameRecord uploadedRecord() const {
        return game::GameRecord(engine::Json::parse(harness.gameService.saved.at(0).contents));
    }

    testing_support::StartupHarness harness;
};

// An upload reads the shared record when the slot opens, not when it is requested.
TEST_F(CloudSaveTest, UploadWritesTheRecordAsItStandsWhenTheSlotOpens) {
    auto record = signedInRecord(3);
    game::uploadRecordToCloud(harness.context, record);
    // Must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(harness.gameService.waitingOpens.size(), 1u);
    const auto& open = harness.gameService.waitingOpens.front();
    EXPECT_EQ(open.name, slot);
    EXPECT_TRUE(open.createWhenMissing);
    EXPECT_EQ(open.conflictPolicy, "most recently modified");
    // Falls between request and answer: a copy taken at the call would upload 20 gems, while the
    // check below wants 99.
    record->set(inGameAnalyticsTotalLifeGems, 99);

    harness.gameService.finishOpen();

    ASSERT_EQ(harness.gameService.saved.size(), 1u);
    EXPECT_EQ(harness.gameService.saved[0].slotId, slot);
    EXPECT_EQ(harness.gameService.saved[0].description, "Game scores");
    EXPECT_EQ(harness.gameService.saved[0].coverImage, "BlipbashShare.png");
    EXPECT_EQ(uploadedRecord().get(inGameAnalyticsTotalLifeGems), 99);
}

// Checks the two conditions one at a time. The count of opens is never reset, so the final 0
// covers both calls.
TEST_F(CloudSaveTest, UploadDoesNothingSignedOutOrWithoutAService) {
    auto record = signedInRecord(3);
    record->set(gpgsDataUserPref, "logged out");
    game::uploadRecordToCloud(harness.context, record);
    EXPECT_EQ(harness.gameService.opensRequested, 0);

    // Signs in again so that only the absent service can hold back the second upload.
    record->set(gpgsDataUserPref, "logged in");
    // Only the pointer the game uses is swapped. The harness's own service stays in place and
    // would still count a stray open.
    harness.globalData.gameService = &engine::noGameService();
    game::uploadRecordToCloud(harness.context, record);
    EXPECT_EQ(harness.gameService.opensRequested, 0);
}

TEST_F(CloudSaveTest, UploadIgnoresAnOpenError) {
    // The pointer passed here is a temporary, so once the call returns only a share held by the
    // upload can keep the record alive.
    game::uploadRecordToCloud(harness.context, signedInRecord(3));
    // Passing true answers the open with an error, which must lead to neither a save nor a toast.
    harness.gameService.finishOpen(true);
    EXPECT_TRUE(harness.gameService.saved.empty());
    EXPECT_FALSE(harness.toast.isShown());
}

// One row gives the state before the sync, then what must hold after it.
struct SyncCase {
    const char* name;
    int localGames;
    std::string cloud;  // slot contents before the sync
    bool slotOpens;
    bool isSignedIn;
    int gamesAfter;  // in the caller's copy and the file
    bool uploads;
    std::string toast;  // "" when none
};

// Adds only the parameter interface, since CloudSaveTest already brings in ::testing::Test and
// TestWithParam would bring in a second one.
class SyncTest : public CloudSaveTest, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(SyncTest, SettlesTheFileAndTheSlot) {
    const SyncCase& c = GetParam();
    auto record = signedInRecord(c.localGames);
    // Changes the caller's copy but not the file, which still says "logged in". The signedOut row
    // therefore passes only if the sync goes by the caller's copy.
    if (!c.isSignedIn) record->set(gpgsDataUserPref, "logged out");
    putInCloud(c.cloud);

    game::syncRecordWithCloud(harness.context, record);
    // In the signedOut row nothing is waiting at this point, so the call has no open to answer.
    harness.gameService.finishOpen(!c.slotOpens);
    // Answers the opens that are still waiting after the first, so that an upload following the
    // comparison can finish before the checks.
    harness.gameService.finishAllOpens();

    EXPECT_EQ(record->get(inGameAnalyticsTotalGamePlayed), c.gamesAfter);
    EXPECT_EQ(harness.storedRecord().get(inGameAnalyticsTotalGamePlayed), c.gamesAfter);
    EXPECT_EQ(harness.gameService.saved.size(), c.uploads ? 1u : 0u);
    if (c.uploads) {
        // An upload happens only when the slot isn't ahead, so it must carry the local number of
        // games.
        EXPECT_EQ(uploadedRecord().get(inGameAnalyticsTotalGamePlayed), c.localGames);
    }
    // Turns a missing toast into "", which is how the rows write that none is expected.
    EXPECT_EQ(harness.toastText().value_or(""), c.toast);
}

// The first three rows walk the comparison with 5 games in the slot: 2 local games take the slot's
// 5 without an upload, 5 tie and go up, 6 go up. A slot that can't be read as a record leaves file
// and slot alone and shows a toast; 1e400 is such a case, being beyond the largest double of about
// 1.8e308. An open error changes nothing and stays quiet. Row names become test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Slots, SyncTest,
    ::testing::Values(SyncCase{"cloudAhead", 2, cloudRecordText(5, 70), true, true, 5, false, ""},
                      SyncCase{"equal", 5, cloudRecordText(5, 70), true, true, 5, true, ""},
                      SyncCase{"cloudBehind", 6, cloudRecordText(5, 70), true, true, 6, true, ""},
                      // "{" ends before its first key: the decoder gives up at the end of the text.
                      SyncCase{"undecodable", 2, "{", true, true, 2, false,
                               "Decoding failed." + std::to_string(engine::decode("{").error.position) + ": " +
                                   engine::decode("{").error.message},
                      SyncCase{"numberBeyondADouble", 2, R"({"inGameAnalyticsTotalGamePlayed": 1e400})", true, true, 2,
                               false, "Decoding failed.0: " + engine::decode("1e400").error.message},
                      // A new slot holds nothing yet: the local record goes up, quietly.
                      SyncCase{"empty", 2, "", true, true, 2, true, ""},
                      SyncCase{"notARecord", 2, R"({"inGameAnalyticsTotalGamePlayed":"9"})", true, true, 2, false,
                               "Cloud save not recognised."},
                      SyncCase{"arrayInSlot", 2, "[9]", true, true, 2, false, "Cloud save not recognised."},
                      SyncCase{"openError", 2, cloudRecordText(5, 70), false, true, 2, false, ""},
                      SyncCase{"signedOut", 2, cloudRecordText(5, 70), true, false, 2, false, ""}),
    [](const ::testing::TestParamInfo<SyncCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CloudSaveTest, SyncSignedOutOnlySavesTheCallersCopy) {
    auto record = signedInRecord(2);
    record->set(gpgsDataUserPref, "logged out");
    // Set on the copy only, so finding 33 in the file proves that the sync saved it.
    record->set(inGameAnalyticsTotalLifeGems, 33);

    game::syncRecordWithCloud(harness.context, record);

    EXPECT_EQ(harness.storedRecord().get(inGameAnalyticsTotalLifeGems), 33);
    EXPECT_EQ(harness.gameService.opensRequested, 0);
}

// With 5 games against 2 the gems and the language come along too, not just the number that was
// compared.
TEST_F(CloudSaveTest, ACloudRecordAheadReplacesTheRecordWhole) {
    auto record = signedInRecord(2, 20);
    putInCloud(cloudRecordText(5, 70));

    game::syncRecordWithCloud(harness.context, record);
    harness.gameService.finishOpen();

    EXPECT_EQ(record->get(inGameAnalyticsTotalLifeGems), 70);
    EXPECT_EQ(record->get(game::keys::gameSettingsLanguageUserPref), "it");
    // The caller goes on using its shared copy, so it must end up equal to the file in every key.
    EXPECT_EQ(harness.storedRecord().json(), record->json());
}

// The slot wins with 9 games against 2, and its record must then be brought up to the current
// format before it is stored.
TEST_F(CloudSaveTest, ACloudRecordOfAnEarlierVersionIsMigratedLikeALocalFile) {
    auto record = signedInRecord(2);
    putInCloud(R"({"inGameAnalyticsTotalGamePlayed": 9, "gameSettingsVersion": "2.0", "inGameAnalyticsBlipbashed": [4, 1]})");

    game::syncRecordWithCloud(harness.context, record);
    harness.gameService.finishOpen();

    const game::GameRecord stored = harness.storedRecord();
    EXPECT_EQ(stored.get(inGameAnalyticsTotalGamePlayed), 9);
    EXPECT_EQ(stored.get(game::keys::gameSettingsVersion), "3.1.1");
    // Counters are numbered from 1, so number 1 is the first list entry, the 4.
    EXPECT_EQ(stored.get(game::keys::inGameAnalyticsBlipbashed, 1), 4);
    // The slot's list had two entries; the stored one is filled up to the full 240.
    EXPECT_EQ(stored.find(game::keys::inGameAnalyticsBlipbashed.name)->size(), 240u);
    EXPECT_TRUE(stored.has(game::keys::inGameAnalyticsTimeLeftA.name));
    EXPECT_TRUE(stored.has(game::keys::dbVersion.name));
}

// The file at the time of the answer counts, not the copy handed in. The slot's 5 games beat the
// copy's 2 but not the file's 8, so going by the copy would lose the game just finished.
TEST_F(CloudSaveTest, ComparesAgainstTheFileAsSavedWhenTheSlotAnswers) {
    auto record = signedInRecord(2, 20);
    putInCloud(cloudRecordText(5, 70));
    game::syncRecordWithCloud(harness.context, record);
    // A game ends on another screen before the slot answers.
    signedInRecord(8, 41);

    harness.gameService.finishOpen();
    harness.gameService.finishAllOpens();

    EXPECT_EQ(harness.storedRecord().get(inGameAnalyticsTotalGamePlayed), 8);
    EXPECT_EQ(harness.storedRecord().get(inGameAnalyticsTotalLifeGems), 41);
    ASSERT_EQ(harness.gameService.saved.size(), 1u);
    // 41 gems come from the file; the caller's older copy held 20.
    EXPECT_EQ(uploadedRecord().get(inGameAnalyticsTotalLifeGems), 41);
}

// Being ahead gives the slot only the keys it holds in usable form. Here "x" is no boolean,
// "klingon" no accepted language and -5 no possible gem count, so those three stay as the file has
// them.
TEST_F(CloudSaveTest, AThinCloudRecordAheadTakesTheFilesValuesForWhatItLacksOrHoldsUnusable) {
    auto record = std::make_shared<game::GameRecord>(harness.saveRecord([](game::GameRecord& r) {
        r.set(gpgsDataUserPref, "logged in");
        r.set(game::keys::gpgsDataFirstTime, false);
        r.set(game::keys::gameSettingsLanguageOSRead, true);
        r.set(game::keys::gameSettingsLanguageUserPref, "fr");
        r.set(game::keys::consentPopUpShownOnce, true);
        r.set(game::keys::consentDataGoogleAnalytics, true);
        r.set(inGameAnalyticsTotalGamePlayed, 2);
        r.set(inGameAnalyticsTotalLifeGems, 55);
    }));
    putInCloud(R"({"inGameAnalyticsTotalGamePlayed": 99, "consentDataGoogleAnalytics": "x",
                   "gameSettingsLanguageUserPref": "klingon", "inGameAnalyticsTotalLifeGems": -5,
                   "gameSettingsNightMode": true})");

    game::syncRecordWithCloud(harness.context, record);
    harness.gameService.finishOpen();

    const game::GameRecord stored = harness.storedRecord();
    EXPECT_EQ(stored.json(), record->json());
    // As many keys as a full default record: merging a thin record must neither drop keys nor add
    // unknown ones.
    EXPECT_EQ(stored.json().size(), game::buildDefaultRecord("03-04-2025", "3.1.1").json().size());
    EXPECT_EQ(stored.get(inGameAnalyticsTotalGamePlayed), 99);
    // The one usable slot value beside the games played, so it must get through.
    EXPECT_TRUE(stored.get(game::keys::gameSettingsNightMode));
    EXPECT_EQ(stored.get(inGameAnalyticsTotalLifeGems), 55);
    EXPECT_EQ(stored.get(game::keys::gameSettingsLanguageUserPref), "fr");
    EXPECT_TRUE(stored.get(game::keys::consentDataGoogleAnalytics));
    EXPECT_TRUE(stored.get(game::keys::consentPopUpShownOnce));
    EXPECT_TRUE(stored.get(game::keys::gameSettingsLanguageOSRead));
    EXPECT_FALSE(stored.get(game::keys::gpgsDataFirstTime));
    // The slot says nothing about the sign-in, and a sync must not sign the player out.
    EXPECT_EQ(stored.get(gpgsDataUserPref), "logged in");
}

// A slot record ahead of the file, holding only some keys usable: those
// replace the file's values, every other key keeps the file's.
struct SlotAheadCase {
    const char* name;
    std::string cloud;
    std::map<std::string, engine::Json> taken;  // keys whose slot value wins, beside the games played
};

// The test framework finds this by the argument's type, so it has to stay in the same namespace as
// SlotAheadCase. It prints the row's short name in place of the raw contents.
void PrintTo(const SlotAheadCase& c, std::ostream* out) { *out << c.name; }

// The order of a record's keys carries no meaning.
nlohmann::json byName(const engine::Json& record) { return nlohmann::json::parse(record.dump()); }

// The file's counters (12 taps on emoji 1, 3 on 147, 5 on 240) with the
// slot's usable ones laid over them.
engine::Json fileCountersUnder(const std::map<int, int>& fromSlot) {
    std::vector<int> counts(240, 0);
    counts[0] = 12;
    counts[146] = 3;
    counts[239] = 5;
    // Emoji numbers start at 1 and list positions at 0, so number 147 lands at 146. Numbers must
    // lie within 1 to 240. A slot count of 0 also replaces the file's count.
    for (const auto& [number, count] : fromSlot) counts[static_cast<std::size_t>(number - 1)] = count;
    return counts;
}

// Fixes the games played at 99, above the file's 12, so the slot is ahead and only the counters
// vary. They come as JSON so that null or a mixed list fits too.
std::string slotWithCounters(const engine::Json& counters) {
    return R"({"inGameAnalyticsTotalGamePlayed": 99, "inGameAnalyticsBlipbashed": )" + counters.dump() + "}";
}

// Both ends are included: 1 to 10 gives ten entries. A start beyond the end gives an empty map.
std::map<int, int> sameCountFor(int fromNumber, int toNumber, int count) {
    std::map<int, int> counts;
    for (int number = fromNumber; number <= toNumber; ++number) counts[number] = count;
    return counts;
}

class SlotAheadTest : public CloudSaveTest, public ::testing::WithParamInterface<SlotAheadCase> {};

TEST_P(SlotAheadTest, KeepsTheFilesValueForEveryKeyTheSlotLacksOrHoldsUnusable) {
    const SlotAheadCase& c = GetParam();
    auto record = std::make_shared<game::GameRecord>(harness.saveRecord([](game::GameRecord& r) {
        r.set(gpgsDataUserPref, "logged in");
        r.set(inGameAnalyticsTotalGamePlayed, 12);
        r.set(game::keys::inGameAnalyticsBlipbashed, 1, 12);
        r.set(game::keys::inGameAnalyticsBlipbashed, 147, 3);
        r.set(game::keys::inGameAnalyticsBlipbashed, 240, 5);
        r.set(game::keys::inGameAnalyticsTimeLeftB, 61);
        r.set(game::keys::inGameAnalyticsLastScoreB, 800);
        r.set(game::keys::inGameAnalyticsLastScoreA, 300);
        r.set(game::keys::inGameAnalyticsMaxLevelReachedB, 6);
        r.set(game::keys::inGameAnalyticsGameCompletedC, true);
        r.set(game::keys::inGameAnalyticsGameCompletedA1, true);
        r.set(game::keys::inGameAnalyticsGameCompletedB2, true);
        r.set(game::keys::inGameAnalyticsGameCompletedC1, true);
    }));
    // Has to be copied before the sync, which changes the shared record in place.
    engine::Json expected = record->json();
    expected["inGameAnalyticsTotalGamePlayed"] = 99;
    // Lays the row's winning slot values over the file's; a key not listed must come out
    // unchanged.
    for (const auto& [key, value] : c.taken) expected[key] = value;
    putInCloud(c.cloud);

    game::syncRecordWithCloud(harness.context, record);
    harness.gameService.finishOpen();

    EXPECT_EQ(byName(record->json()), byName(expected));
    EXPECT_EQ(byName(harness.storedRecord().json()), byName(expected));
}

// In wrongTypesAndNulls the slot's score of 20 replaces the file's 800, because a value wins by
// being usable and not by being larger. The earlierFormat row shows old keys without a letter
// arriving under the A keys. In the last row only the fifth and sixth entries count: 0 is a valid
// count and 8.0 is a whole number, while null, "4", -4, 2.5 and true leave the file's counts, such
// as the 12 on emoji 1.
INSTANTIATE_TEST_SUITE_P(
    Slots, SlotAheadTest,
    ::testing::Values(
        SlotAheadCase{"onlyTheGamesPlayed", R"({"inGameAnalyticsTotalGamePlayed": 99})", {}},
        SlotAheadCase{"wrongTypesAndNulls",
                      R"({"inGameAnalyticsTotalGamePlayed": 99, "inGameAnalyticsBlipbashed": {"1": 9},
                          "inGameAnalyticsTimeLeftA": null, "inGameAnalyticsTimeLeftB": "120",
                          "inGameAnalyticsLastScoreA": true, "inGameAnalyticsGameCompletedA1": 0,
                          "inGameAnalyticsMaxLevelReachedB": -1, "inGameAnalyticsLastScoreB": 20})",
                      {{"inGameAnalyticsLastScoreB", 20}}},
        SlotAheadCase{"earlierFormat",
                      R"({"inGameAnalyticsTotalGamePlayed": 99, "inGameAnalyticsMaxLevelReached": 4,
                          "inGameAnalyticsGameCompleted": true})",
                      {{"inGameAnalyticsMaxLevelReachedA", 4}, {"inGameAnalyticsGameCompletedA", true}}},
        SlotAheadCase{"emptyCounterList", slotWithCounters(engine::Json::array()), {}},
        SlotAheadCase{"nullCounterList", slotWithCounters(nullptr), {}},
        SlotAheadCase{"nullCounters", slotWithCounters(std::vector<std::nullptr_t>(240, nullptr)), {}},
        SlotAheadCase{"tenCounters", slotWithCounters(std::vector<int>(10, 50)),
                      {{"inGameAnalyticsBlipbashed", fileCountersUnder(sameCountFor(1, 10, 50))}}},
        SlotAheadCase{"oneCounterShort", slotWithCounters(std::vector<int>(239, 7)),
                      {{"inGameAnalyticsBlipbashed", fileCountersUnder(sameCountFor(1, 239, 7))}}},
        SlotAheadCase{"unusableCountersAmongUsableOnes",
                      slotWithCounters(engine::Json::parse(R"([null, "4", -4, 2.5, 0, 8.0, true])")),
                      {{"inGameAnalyticsBlipbashed", fileCountersUnder({{5, 0}, {6, 8}})}}}),
    [](const ::testing::TestParamInfo<SlotAheadCase>& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
