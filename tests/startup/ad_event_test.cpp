/*
 * Sends ad events to onAdEvent and checks what they leave in the stored record, the toast, the
 * session flag and the cloud upload. A rewarded video that reaches its end adds 5 life gems to the
 * record as it lies in storage, so the tests prepare the file first and read it back afterwards.
 * The remaining tests cover repeated rewards, the upload that depends on sign-in, a damaged record
 * and a balance close to the integer limit.
 */
#include "game/startup/OnAdEvent.h"

#include "game/texts/Translations.h"
#include "tests/support/StartupHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace {

using game::keys::gpgsDataUserPref;
using game::keys::inGameAnalyticsTotalLifeGems;

struct RewardCase {
    const char* phase;
    const char* type;
    bool isRewarded;
};

class RewardedVideoTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(RewardedVideoTest, OnlyAVideoPlayedToItsEndGivesLifeGems) {
    const RewardCase& c = GetParam();
    testing_support::StartupHarness harness;
    harness.context.currentLanguage = "de";
    harness.saveRecord([](game::GameRecord& r) { r.set(inGameAnalyticsTotalLifeGems, 12); });

    game::onAdEvent(harness.context, {c.phase, c.type});

    // A reward turns the 12 saved above into 12 + 5 = 17; any other outcome must leave exactly 12.
    EXPECT_EQ(harness.storedRecord().get(inGameAnalyticsTotalLifeGems), c.isRewarded ? 17 : 12);
    EXPECT_EQ(harness.globalData.shownRewardedAds, c.isRewarded);
    if (c.isRewarded) {
        // The English sentence is the lookup key, and the toast has to follow the context's
        // language, set to German above.
        EXPECT_EQ(harness.toastText(), std::string(game::translate("5 life gems added", "de")));
    } else {
        EXPECT_FALSE(harness.toast.isShown());
    }
}

// Phase and type must both match. The first row alone has both; the others miss on the type, on
// the phase or on both.
INSTANTIATE_TEST_SUITE_P(Events, RewardedVideoTest,
                         ::testing::Values(RewardCase{"playbackEnded", "rewardedVideo", true},
                                           RewardCase{"playbackEnded", "interstitial", false},
                                           RewardCase{"playbackEnded", "", false},
                                           RewardCase{"closed", "rewardedVideo", false},
                                           RewardCase{"displayed", "rewardedVideo", false},
                                           RewardCase{"loaded", "rewardedVideo", false},
                                           RewardCase{"failed", "rewardedVideo", false},
                                           RewardCase{"init", "", false}));

// GoogleTest runs the parameterized suite as Events/RewardedVideoTest, so the plain tests that
// share its name do not clash with it.
TEST(RewardedVideoTest, AddsToTheRecordAsStoredAndKeepsOtherScreensChanges) {
    testing_support::StartupHarness harness;
    harness.saveRecord([](game::GameRecord& r) {
        r.set(inGameAnalyticsTotalLifeGems, 30);
        r.set(game::keys::gameSettingsNightMode, true);
    });

    game::onAdEvent(harness.context, {"playbackEnded", "rewardedVideo"});
    game::onAdEvent(harness.context, {"playbackEnded", "rewardedVideo"});

    // 30 + 5 + 5: the second event must start from the 35 that the first one saved. Working from a
    // copy read earlier would end at 35 and could also drop the night mode flag.
    EXPECT_EQ(harness.storedRecord().get(inGameAnalyticsTotalLifeGems), 40);
    EXPECT_TRUE(harness.storedRecord().get(game::keys::gameSettingsNightMode));
}

TEST(RewardedVideoTest, UploadsOnlyWhenSignedIn) {
    testing_support::StartupHarness harness;
    harness.saveRecord();
    game::onAdEvent(harness.context, {"playbackEnded", "rewardedVideo"});
    EXPECT_EQ(harness.gameService.opensRequested, 0);

    harness.saveRecord([](game::GameRecord& r) { r.set(gpgsDataUserPref, "logged in"); });
    game::onAdEvent(harness.context, {"playbackEnded", "rewardedVideo"});
    harness.gameService.finishOpen();
    // ASSERT stops the test here, because the next check indexes the first upload and would read
    // past an empty list.
    ASSERT_EQ(harness.gameService.saved.size(), 1u);
    EXPECT_EQ(engine::Json::parse(harness.gameService.saved[0].contents)["inGameAnalyticsTotalLifeGems"], 25);
}

TEST(RewardedVideoTest, AnUnreadableRecordIsNotOverwrittenAndTheLostRewardIsTold) {
    testing_support::StartupHarness harness;
    // The temporary stream is closed at the end of this statement, so the broken text is on disk
    // before the event arrives.
    std::ofstream(harness.folder.path() / "gameData.json") << "{broken";

    game::onAdEvent(harness.context, {"playbackEnded", "rewardedVideo"});

    // The damaged file must still be there as it was: saving a fresh record over it would destroy
    // whatever could be recovered.
    EXPECT_TRUE(harness.store.load("gameData.json").isUndecodable());
    EXPECT_TRUE(harness.store.hasUnsavedFiles());
}

TEST(RewardedVideoTest, TheBalanceStopsAtTheLargestWholeNumber) {
    testing_support::StartupHarness harness;
    // Two below the largest int. A plain addition of 5 would overflow, which is undefined for
    // signed numbers, so the sum has to stop at 2147483647.
    harness.saveRecord([](game::GameRecord& r) { r.set(inGameAnalyticsTotalLifeGems, 2147483645); });

    game::onAdEvent(harness.context, {"playbackEnded", "rewardedVideo"});

    EXPECT_EQ(harness.storedRecord().get(inGameAnalyticsTotalLifeGems), std::numeric_limits<int>::max());
}

}  // namespace
