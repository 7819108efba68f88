/*
 * Checks which sign-in a launch starts and what its result does to the record. signInAtStart picks
 * an interactive, a silent or no sign-in from two stored values, and the fake service keeps the
 * listener it was given. onSignInResult is tested directly for each outcome. The last tests call
 * the kept listener by hand, as the service would later, to show that it works on the stored file
 * and starts a sync only when the player is logged in.
 */
#include "game/cloud/OnSignInResult.h"
#include "game/cloud/SignInAtStart.h"

#include "tests/support/StartupHarness.h"

#include <gtest/gtest.h>

namespace {

using game::keys::gpgsDataFirstTime;
using game::keys::gpgsDataUserPref;

// The first three fields describe the launch, the last two count the sign-ins of each kind it must
// start.
struct SignInAtStartCase {
    bool hasService;
    bool firstTime;
    const char* userPref;
    int interactive;
    int silent;
};

class SignInAtStartTest : public ::testing::TestWithParam<SignInAtStartCase> {};

TEST_P(SignInAtStartTest, StartsTheSignInThePlayerIsDue) {
    const SignInAtStartCase& c = GetParam();
    testing_support::StartupHarness harness;
    if (!c.hasService) harness.globalData.gameService = &engine::noGameService();
    game::GameRecord record = harness.saveRecord([&](game::GameRecord& r) {
        r.set(gpgsDataFirstTime, c.firstTime);
        r.set(gpgsDataUserPref, c.userPref);
    });

    game::signInAtStart(harness.context, record);

    int interactive = 0;
    int silent = 0;
    // The conditional yields one of the two variables itself, not a copy, so the increment lands
    // on the chosen counter.
    for (const auto& call : harness.gameService.signIns) ++(call.isUserInitiated ? interactive : silent);
    EXPECT_EQ(interactive, c.interactive);
    EXPECT_EQ(silent, c.silent);
    // The one interactive sign-in is marked done at once, before any result.
    const bool firstTimeAfter = c.firstTime && c.interactive == 0;
    // Both the caller's copy and the file must carry the mark; if the file missed it, the next
    // launch would ask again.
    EXPECT_EQ(record.get(gpgsDataFirstTime), firstTimeAfter);
    EXPECT_EQ(harness.storedRecord().get(gpgsDataFirstTime), firstTimeAfter);
}

// A first launch asks interactively whatever the stored preference. Later launches sign in
// silently if it says "logged in" and otherwise do nothing. Without a service nothing starts, and
// the first-time mark stays as it was.
INSTANTIATE_TEST_SUITE_P(Launches, SignInAtStartTest,
                         ::testing::Values(SignInAtStartCase{true, true, "logged out", 1, 0},
                                           SignInAtStartCase{true, true, "logged in", 1, 0},
                                           SignInAtStartCase{true, false, "logged in", 0, 1},
                                           SignInAtStartCase{true, false, "logged out", 0, 0},
                                           SignInAtStartCase{false, true, "logged out", 0, 0},
                                           SignInAtStartCase{false, false, "logged in", 0, 0}));

// Sends both known phases through the same record, reading the file after each, so the second must
// overwrite the first.
TEST(OnSignInResultTest, AResultWithoutErrorStoresItsPhaseAndSaves) {
    testing_support::StartupHarness harness;
    game::GameRecord record = harness.saveRecord();

    EXPECT_EQ(game::onSignInResult(harness.context, record, {{"isError", false}, {"phase", "logged in"}}),
              game::SignInOutcome::loggedIn);
    EXPECT_EQ(harness.storedRecord().get(gpgsDataUserPref), "logged in");
    EXPECT_EQ(game::onSignInResult(harness.context, record, {{"isError", false}, {"phase", "logged out"}}),
              game::SignInOutcome::loggedOut);
    EXPECT_EQ(harness.storedRecord().get(gpgsDataUserPref), "logged out");
    EXPECT_FALSE(harness.toast.isShown());
}

// The stored preference stays "logged in": a failed attempt says nothing about what the player
// wants.
TEST(OnSignInResultTest, AResultWithAnErrorShowsItPrintedAndLeavesTheRecord) {
    testing_support::StartupHarness harness;
    game::GameRecord record = harness.saveRecord([](game::GameRecord& r) { r.set(gpgsDataUserPref, "logged in"); });
    const nlohmann::json result = {{"isError", true}, {"errorCode", 4}};

    EXPECT_EQ(game::onSignInResult(harness.context, record, result), game::SignInOutcome::failed);

    // The toast shows the complete result as indented JSON, including the error code.
    EXPECT_EQ(harness.toastText(), engine::dumpIndented(engine::Json(result)));
    EXPECT_EQ(record.get(gpgsDataUserPref), "logged in");
    EXPECT_EQ(harness.storedRecord().get(gpgsDataUserPref), "logged in");
}

// The result claims no error, yet "pending" must not get into the record, because the stored
// preference is compared with known words at the next launch.
TEST(OnSignInResultTest, APhaseTheGameDoesNotKnowCountsAsAnError) {
    testing_support::StartupHarness harness;
    game::GameRecord record = harness.saveRecord();

    EXPECT_EQ(game::onSignInResult(harness.context, record, {{"isError", false}, {"phase", "pending"}}),
              game::SignInOutcome::failed);
    EXPECT_EQ(harness.storedRecord().get(gpgsDataUserPref), "logged out");
    EXPECT_TRUE(harness.toast.isShown());
}

// The listener has to read the file again when the result arrives. Saving the copy from startup
// would wipe out the 45 gems stored in between.
TEST(StartupSignInListenerTest, TakesTheRecordAsStoredAndSyncsWhenLoggedIn) {
    testing_support::StartupHarness harness;
    game::GameRecord startupCopy = harness.saveRecord();
    game::signInAtStart(harness.context, startupCopy);
    // Another screen saves before the result arrives.
    harness.saveRecord([](game::GameRecord& r) {
        r.set(gpgsDataFirstTime, false);
        r.set(game::keys::inGameAnalyticsTotalLifeGems, 45);
    });

    // Plays the service's part by calling the listener kept from the sign-in. at(0) throws if no
    // sign-in was started.
    harness.gameService.signIns.at(0).listener({{"isError", false}, {"phase", "logged in"}});

    const game::GameRecord stored = harness.storedRecord();
    EXPECT_EQ(stored.get(gpgsDataUserPref), "logged in");
    EXPECT_EQ(stored.get(game::keys::inGameAnalyticsTotalLifeGems), 45);
    // The waiting open is the sign that a sync has begun; the test leaves it unanswered.
    ASSERT_EQ(harness.gameService.waitingOpens.size(), 1u);
    EXPECT_EQ(harness.gameService.waitingOpens.front().name, "BlipbashGameData");
}

TEST(StartupSignInListenerTest, ALoggedOutResultStoresThePhaseWithoutASync) {
    testing_support::StartupHarness harness;
    // This pair of values leads to a silent sign-in, which provides the listener called below.
    game::GameRecord startupCopy = harness.saveRecord([](game::GameRecord& r) {
        r.set(gpgsDataFirstTime, false);
        r.set(gpgsDataUserPref, "logged in");
    });
    game::signInAtStart(harness.context, startupCopy);

    harness.gameService.signIns.at(0).listener({{"isError", false}, {"phase", "logged out"}});

    EXPECT_EQ(harness.storedRecord().get(gpgsDataUserPref), "logged out");
    EXPECT_EQ(harness.gameService.opensRequested, 0);
}

}  // namespace
