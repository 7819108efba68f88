/*
 * Drives the scoreboard screen in a simulated engine and checks what it shows, what its buttons
 * write to the saved record and how it works with a scripted game service. A test stores a record,
 * opens the screen, then reads the drawn texts or taps a control and reads the record again.
 * Figures come from the record at opening, so a test with several rounds removes the scene between
 * them. Answers from the service come when the test calls a listener or finishes the opens, which
 * lets them arrive early, late or after the player has left.
 */
#include "game/SceneNames.h"
#include "game/screens/ScoreboardScreen.h"
#include "game/record/RecordDefaults.h"
#include "game/screens/ScreenBackdrops.h"
#include "tests/screens/ScreenTestWorld.h"
#include "tests/support/ScriptedGameService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

namespace keys = game::keys;

// The answer of a successful sign-in, handed to a listener by hand.
const nlohmann::json loggedIn = {{"isError", false}, {"phase", "logged in"}};

class Scoreboard : public screentest::ScreenTestWorld {
protected:
    Scoreboard() {
        registerScreen<game::ScoreboardScreen>(game::sceneNames::scoreboardScreen);
        // A simple logged screen takes the menu's place, so leaving has somewhere to go; tests
        // remove the hidden scoreboard themselves.
        registerFakePlayScreen(game::sceneNames::menuScreen);
        saveRecord(game::buildDefaultRecord("01-01-2027", "3.1.1"));
    }
    void change(const std::function<void(game::GameRecord&)>& edit) {
        // Edits a copy of what is stored now and saves it whole, so earlier changes in the same
        // test are kept.
        game::GameRecord changed = record();
        edit(changed);
        saveRecord(changed);
    }
    void open() {
        go(game::sceneNames::scoreboardScreen, params(), 400);
        engine.advance(500);
    }
    void leave() {
        go(game::sceneNames::menuScreen, params(), 400);
        engine.advance(500);
    }
    // Called before open(), as without a service the screen has no service buttons at all.
    void withService() { globalData.gameService = &service; }

    // Every text the screen draws, in drawing order.
    std::vector<engine::Node*> texts() {
        std::vector<engine::Node*> found;
        engine::Scene* scene = engine.scenes.scene(game::sceneNames::scoreboardScreen);
        if (!scene) return found;
        std::vector<engine::NodeHandle> pending{scene->view()};
        while (!pending.empty()) {
            engine::Node* node = engine.displayList.get(pending.back());
            pending.pop_back();
            if (!node) continue;
            if (node->kind == engine::NodeKind::text) found.push_back(node);
            // Children go on the stack in reverse, so the first child is taken off first, ahead of
            // its later siblings.
            pending.insert(pending.end(), node->children.rbegin(), node->children.rend());
        }
        return found;
    }
    std::size_t countText(const std::string& shown) {
        const std::vector<engine::Node*> all = texts();
        return static_cast<std::size_t>(
            std::count_if(all.begin(), all.end(), [&](const engine::Node* node) { return node->text.text == shown; }));
    }
    engine::Node* textNode(const std::string& shown) {
        // Matches by text alone, so a hidden or faded node is found too; null when there is none.
        for (engine::Node* node : texts())
            if (node->text.text == shown) return node;
        return nullptr;
    }
    bool isShown(const std::string& id) {
        engine::Node* node = control(id);
        return node && node->isVisible;
    }

    testing_support::ScriptedGameService service;
};

TEST_F(Scoreboard, TheAveragesWaitForFiveGamesAndMostCrushedForTwenty) {
    struct Case {
        int games;
        std::size_t waiting;
        bool hasMostCrushed;
    };
    // Each limit is tried one game below it and at it: 4 and 5 for the averages, 19 and 20 for the
    // crushed list.
    for (const Case& c : {Case{4, 2, false}, Case{5, 0, false}, Case{19, 0, false}, Case{20, 0, true}}) {
        change([&](game::GameRecord& r) {
            r.set(keys::inGameAnalyticsTotalGamePlayed, c.games);
            // Ten points per game keep the average at 10.0 in each case.
            r.set(keys::inGameAnalyticsTotalScore, 10 * c.games);
        });
        open();
        // Two rows show an average, so the waiting text appears twice below five games and not at
        // all from five on.
        EXPECT_EQ(countText("Play at least 5 games"), c.waiting) << c.games;
        EXPECT_EQ(countText("10.0"), c.waiting == 0 ? 1u : 0u) << c.games;
        EXPECT_EQ(countText("Most crushed"), c.hasMostCrushed ? 1u : 0u) << c.games;
        leave();
        // The next round needs a new scene, built from the record it is about to save.
        engine.scenes.removeScene(game::sceneNames::scoreboardScreen);
    }
}

TEST_F(Scoreboard, MostCrushedShowsTheTopThreeWithTheirCounts) {
    change([](game::GameRecord& r) {
        r.set(keys::inGameAnalyticsTotalGamePlayed, 20);
        r.set(keys::inGameAnalyticsBlipbashed, 150, 1500);
        r.set(keys::inGameAnalyticsBlipbashed, 3, 999);
    });
    open();
    std::vector<std::string> counts;  // the only texts of size 40, left to right
    // The order is also the ranking: 1500 is shortened to 1.5K, 999 stays as it is, and the third
    // place shows 0.
    for (const engine::Node* node : texts())
        if (node->text.fontSize == 40.0) counts.push_back(node->text.text);
    EXPECT_EQ(counts, (std::vector<std::string>{"1.5K", "999", "0"}));
}

// Arena B completed but not A: the chain is broken at A, so nothing shows
// and every level text blinks small.
TEST_F(Scoreboard, TheStarChainDecidesWhichLevelTextsBlink) {
    change([](game::GameRecord& r) {
        r.set(keys::inGameAnalyticsGameCompletedB, true);
        r.set(keys::inGameAnalyticsMaxLevelReachedA, 12);
    });
    open();
    for (const char* level : {"12 / 19", "0 / 15", "0 / 9"}) {
        ASSERT_NE(textNode(level), nullptr) << level;
        EXPECT_EQ(textNode(level)->text.fontSize, 30.0) << level;
    }
    leave();
    engine.scenes.removeScene(game::sceneNames::scoreboardScreen);
    // Completing A closes the gap, so the stars of A and B show together; C is still not completed
    // and goes on blinking.
    change([](game::GameRecord& r) { r.set(keys::inGameAnalyticsGameCompletedA, true); });
    open();
    engine.advance(1750);  // a quarter of the blink: a blinking text is faint by now
    for (const char* completed : {"12 / 19", "0 / 15"}) {
        EXPECT_EQ(textNode(completed)->alpha, 1.0) << completed;
        EXPECT_LE(textNode(completed)->text.fontSize, 45.0) << completed;
    }
    EXPECT_EQ(textNode("0 / 9")->text.fontSize, 30.0);
    EXPECT_LT(textNode("0 / 9")->alpha, 0.9);
}

// The contrast ratio of two colors as the accessibility guidelines define it.
double contrast(engine::Color a, engine::Color b) {
    auto luminance = [](engine::Color c) {
        auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    // The lighter color goes on top, so the order of the arguments does not matter and the result
    // is at least 1.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The opaque color seen when top lies at the given alpha on below: at 0.5, white on black gives
// 0.5 per channel.
engine::Color over(engine::Color top, double alpha, engine::Color below) {
    return {alpha * top.r + (1.0 - alpha) * below.r, alpha * top.g + (1.0 - alpha) * below.g,
            alpha * top.b + (1.0 - alpha) * below.b};
}

class ScoreboardPalettes : public Scoreboard, public ::testing::WithParamInterface<bool> {};

// A's star behind its level text, and B's level text half-way through its
// blink, against either end of the backdrop's gradient: at night they must
// read at least as well as by day (about 2.3 and 1.7).
TEST_P(ScoreboardPalettes, TheCompletedStarAndTheBlinkingLevelsRead) {
    const bool isNightMode = GetParam();
    change([&](game::GameRecord& r) {
        r.set(keys::gameSettingsNightMode, isNightMode);
        r.set(keys::inGameAnalyticsGameCompletedA, true);
        r.set(keys::inGameAnalyticsMaxLevelReachedA, 19);
    });
    open();
    const engine::Node* star = nullptr;
    std::vector<engine::NodeHandle> pending{engine.scenes.scene(game::sceneNames::scoreboardScreen)->view()};
    while (!pending.empty() && !star) {
        const engine::Node* node = engine.displayList.get(pending.back());
        pending.pop_back();
        if (!node) continue;
        // Only A is completed, so by the chain of stars a visible polygon is taken to be A's star.
        if (node->kind == engine::NodeKind::polygon && node->alpha > 0.0) star = node;
        pending.insert(pending.end(), node->children.begin(), node->children.end());
    }
    ASSERT_NE(star, nullptr);
    const engine::Node* completed = textNode("19 / 19");
    const engine::Node* blinking = textNode("0 / 15");
    ASSERT_NE(completed, nullptr);
    ASSERT_NE(blinking, nullptr);

    const game::BackdropDisc disc =
        game::screenBackdrop(game::BackdropScreen::scoreboard, engine.metrics(), isNightMode).disc;
    // Text and star may stand anywhere on the gradient, so both of its end colors are tried.
    for (const engine::Color backdrop : {disc.first, disc.second}) {
        // The node's alpha and the fill's own alpha multiply: 0.5 and 0.8 would leave the star at
        // 0.4.
        const engine::Color starShown = over(star->fill.color, star->alpha * star->fill.color.a, backdrop);
        EXPECT_GE(contrast(completed->text.color, starShown), 2.3);
        EXPECT_GE(contrast(over(blinking->text.color, 0.5, backdrop), backdrop), 1.7);
    }
}

INSTANTIATE_TEST_SUITE_P(DayAndNight, ScoreboardPalettes, ::testing::Bool(),
                         [](const auto& row) { return std::string(row.param ? "Night" : "Day"); });

// The keys whose values differ between two records.
std::set<std::string> changedKeys(const game::GameRecord& before, const game::GameRecord& after) {
    std::set<std::string> changed;
    // Finds keys that were changed or removed; the second loop adds those that are new.
    for (const auto& [key, value] : before.json().items())
        if (!after.json().contains(key) || after.json()[key] != value) changed.insert(key);
    for (const auto& [key, value] : after.json().items())
        if (!before.json().contains(key)) changed.insert(key);
    return changed;
}

TEST_F(Scoreboard, AResetWritesExactlyItsArenasResumeDefaults) {
    struct Case {
        const char* button;
        std::set<std::string> keys;
    };
    // Arena B has no third increment and C neither increment, so their sets are shorter.
    const Case cases[] = {
        {"resetArenaA",
         {"inGameAnalyticsTimeLeftA", "inGameAnalyticsSecondIncrementAddedA", "inGameAnalyticsThirdIncrementAddedA",
          "inGameAnalyticsLastLevelA", "inGameAnalyticsLastScoreA", "inGameAnalyticsLastTableSizeA"}},
        {"resetArenaB",
         {"inGameAnalyticsTimeLeftB", "inGameAnalyticsSecondIncrementAddedB", "inGameAnalyticsLastLevelB",
          "inGameAnalyticsLastScoreB", "inGameAnalyticsLastTableSizeB"}},
        {"resetArenaC",
         {"inGameAnalyticsTimeLeftC", "inGameAnalyticsLastLevelC", "inGameAnalyticsLastScoreC",
          "inGameAnalyticsLastTableSizeC"}},
    };
    for (const Case& c : cases) {
        // Each resume value is moved off its default, as a reset to an equal value would not show
        // up as a change. The other arenas are filled too, so a reset that touches them is
        // noticed.
        change([](game::GameRecord& r) {
            r.set(keys::inGameAnalyticsTimeLeftA, 7);
            r.set(keys::inGameAnalyticsSecondIncrementAddedA, true);
            r.set(keys::inGameAnalyticsThirdIncrementAddedA, true);
            r.set(keys::inGameAnalyticsLastLevelA, 9);
            r.set(keys::inGameAnalyticsLastScoreA, 300);
            r.set(keys::inGameAnalyticsLastTableSizeA, 11);
            r.set(keys::inGameAnalyticsTimeLeftB, 8);
            r.set(keys::inGameAnalyticsSecondIncrementAddedB, true);
            r.set(keys::inGameAnalyticsLastLevelB, 4);
            r.set(keys::inGameAnalyticsLastScoreB, 60);
            r.set(keys::inGameAnalyticsLastTableSizeB, 20);
            r.set(keys::inGameAnalyticsTimeLeftC, 9);
            r.set(keys::inGameAnalyticsLastLevelC, 3);
            r.set(keys::inGameAnalyticsLastScoreC, 90);
            r.set(keys::inGameAnalyticsLastTableSizeC, 30);
            // Not resume values: a reset has to leave the best level and the completion alone.
            r.set(keys::inGameAnalyticsMaxLevelReachedA, 9);
            r.set(keys::inGameAnalyticsGameCompletedA, true);
        });
        open();
        // Saved by another part of the game while the scoreboard is up: kept.
        change([](game::GameRecord& r) { r.set(keys::inGameAnalyticsTotalLifeGems, 55); });
        // Taken after the late save, so the 55 gems are no difference by themselves; a reset that
        // wrote back the record read at opening would show them as changed.
        const game::GameRecord before = record();
        ASSERT_TRUE(tapControl(c.button)) << c.button;
        EXPECT_EQ(changedKeys(before, record()), c.keys) << c.button;
        game::GameRecord defaults = game::buildDefaultRecord("01-01-2027", "3.1.1");
        for (const std::string& key : c.keys) EXPECT_EQ(record().json()[key], defaults.json()[key]) << key;
        leave();
        engine.scenes.removeScene(game::sceneNames::scoreboardScreen);
    }
}

// A play screen left hidden writes its game when it is removed; the
// scoreboard shows that game.
TEST_F(Scoreboard, RemovesTheHiddenScenesBeforeReadingTheRecord) {
    registerFakePlayScreen(game::sceneNames::playScreenA);
    playLog.onDestroy = [this] { change([](game::GameRecord& r) { r.set(keys::inGameAnalyticsHighestScore, 77); }); };
    go(game::sceneNames::playScreenA, params());
    engine.advance(20);
    open();
    EXPECT_EQ(playLog.destroys, 1);
    EXPECT_EQ(countText("77"), 1u);
}

TEST_F(Scoreboard, WithoutTheServiceThereIsNoServiceAreaAndTheFirstCheckStays) {
    open();
    // The controls are absent, not hidden, so null is expected here.
    EXPECT_EQ(control("inGameLeaderboards"), nullptr);
    EXPECT_EQ(control("gpgsLoggedOutButton"), nullptr);
    // Still true, as in the default record: a visit without the service does not use up the first
    // check.
    EXPECT_TRUE(record().get(keys::gpgsDataFirstCheck));
}

// On the first visit the indicator already shows what the record holds, and
// the first check is done once.
TEST_F(Scoreboard, TheIndicatorMatchesTheRecordFromTheFirstVisitOn) {
    withService();
    for (const bool isFirstVisit : {true, false}) {
        for (const char* phase : {"logged in", "logged out"}) {
            change([&](game::GameRecord& r) {
                r.set(keys::gpgsDataUserPref, phase);
                // Both phases are tried with the check open and done, and it reads false after
                // each visit.
                r.set(keys::gpgsDataFirstCheck, isFirstVisit);
            });
            open();
            const bool isSignedIn = std::string(phase) == "logged in";
            EXPECT_EQ(isShown("gpgsLoggedInButton"), isSignedIn) << phase << isFirstVisit;
            EXPECT_EQ(isShown("gpgsLoggedOutButton"), !isSignedIn) << phase << isFirstVisit;
            EXPECT_FALSE(record().get(keys::gpgsDataFirstCheck));
            leave();
            engine.scenes.removeScene(game::sceneNames::scoreboardScreen);
        }
    }
    // Syncs reach the cloud only while signed in: once on each visit signed in.
    EXPECT_EQ(service.opensRequested, 2);
}

TEST_F(Scoreboard, TheIndicatorPollSeesASignInWithinItsThreeRounds) {
    withService();
    // One answer comes inside the polled time and one after it, with 1500 ms as the dividing line.
    // Both are stored in the record, but the later one no longer moves the indicator.
    for (const double answerMs : {700.0, 1600.0}) {
        change([](game::GameRecord& r) { r.set(keys::gpgsDataUserPref, "logged out"); });
        open();
        // Drops requests from the round before or from opening, so index 0 is the one made by the
        // tap.
        service.signIns.clear();
        ASSERT_TRUE(tapControl("gpgsLoggedOutButton"));
        ASSERT_EQ(service.signIns.size(), 1u);
        EXPECT_TRUE(service.signIns[0].isUserInitiated);
        engine.advance(answerMs);
        service.signIns[0].listener(loggedIn);
        engine.advance(2000);
        EXPECT_EQ(record().get(keys::gpgsDataUserPref), "logged in");
        EXPECT_EQ(isShown("gpgsLoggedInButton"), answerMs < 1500.0) << answerMs;
        EXPECT_EQ(isShown("gpgsLoggedOutButton"), answerMs > 1500.0) << answerMs;
        leave();
        engine.scenes.removeScene(game::sceneNames::scoreboardScreen);
    }
}

TEST_F(Scoreboard, ATapWhileSignedInSignsOut) {
    withService();
    change([](game::GameRecord& r) {
        r.set(keys::gpgsDataUserPref, "logged in");
        r.set(keys::gpgsDataFirstCheck, false);
    });
    open();
    ASSERT_TRUE(tapControl("gpgsLoggedInButton"));
    // Opening while signed in adds no entry to calls, so the sign-out stands alone in the list. No
    // answer is awaited: record and buttons change at the tap.
    EXPECT_EQ(service.calls, std::vector<std::string>{"signOut"});
    EXPECT_EQ(record().get(keys::gpgsDataUserPref), "logged out");
    EXPECT_TRUE(isShown("gpgsLoggedOutButton"));
    EXPECT_FALSE(isShown("gpgsLoggedInButton"));
}

TEST_F(Scoreboard, ASignInStartedForAListShowsItOnceSignedIn) {
    withService();
    // With the first check done, opening asks for no sign-in of its own, and the two taps below
    // make exactly two.
    change([](game::GameRecord& r) { r.set(keys::gpgsDataFirstCheck, false); });
    open();
    ASSERT_TRUE(tapControl("inGameAchievements"));
    ASSERT_TRUE(tapControl("inGameLeaderboards"));
    ASSERT_EQ(service.signIns.size(), 2u);
    service.signIns[0].listener({{"isError", true}, {"phase", "cancelled"}});  // a failure keeps both requests
    EXPECT_TRUE(service.calls.empty());
    // One result shows one list: leaderboards come first although achievements were tapped first,
    // and the next result shows the one still waiting.
    service.signIns[1].listener(loggedIn);
    EXPECT_EQ(service.calls, std::vector<std::string>{"showLeaderboards"});
    service.signIns[1].listener(loggedIn);
    EXPECT_EQ(service.calls, (std::vector<std::string>{"showLeaderboards", "showAchievements"}));
    // Now signed in: the buttons show their lists at once.
    ASSERT_TRUE(tapControl("inGameAchievements"));
    EXPECT_EQ(service.calls.back(), "showAchievements");
    EXPECT_EQ(service.signIns.size(), 2u);
}

// The player leaves before the result comes, and a game is saved meanwhile:
// the result stores only the sign-in state, in the record as stored.
TEST_F(Scoreboard, ALateSignInResultChangesOnlyTheSignInState) {
    withService();
    change([](game::GameRecord& r) { r.set(keys::gpgsDataFirstCheck, false); });
    open();
    ASSERT_TRUE(tapControl("inGameLeaderboards"));
    leave();
    engine.scenes.removeScene(game::sceneNames::scoreboardScreen);
    // Saved after the screen is gone, so a result that stored an older copy of the record would
    // lose the 7.
    change([](game::GameRecord& r) { r.set(keys::inGameAnalyticsTotalGamePlayed, 7); });
    service.signIns[0].listener(loggedIn);
    EXPECT_EQ(record().get(keys::gpgsDataUserPref), "logged in");
    EXPECT_EQ(record().get(keys::inGameAnalyticsTotalGamePlayed), 7);
    EXPECT_TRUE(service.calls.empty());  // no list over another screen
    // The sign-in leads to a sync, which may write the record once more; the game count has to
    // survive that too.
    service.finishAllOpens();
    EXPECT_EQ(record().get(keys::inGameAnalyticsTotalGamePlayed), 7);
    ASSERT_FALSE(service.saved.empty());  // the stored record went to the cloud
    // Looks for the figure in the saved text itself, which proves that the cloud got the record as
    // it stood after the late game.
    EXPECT_NE(service.saved.back().contents.find("\"inGameAnalyticsTotalGamePlayed\":7"), std::string::npos);
}

TEST_F(Scoreboard, ACloudRecordWithMoreGamesReplacesTheSavedOneButNotTheFigures) {
    withService();
    change([](game::GameRecord& r) {
        r.set(keys::gpgsDataUserPref, "logged in");
        r.set(keys::gpgsDataFirstCheck, false);
        r.set(keys::inGameAnalyticsHighestScore, 40);
    });
    game::GameRecord cloud = record();
    // More games played than the saved record, which makes the cloud's the one to keep.
    cloud.set(keys::inGameAnalyticsTotalGamePlayed, 30);
    cloud.set(keys::inGameAnalyticsHighestScore, 640);
    service.slots["BlipbashGameData"] = cloud.json().dump();
    open();
    // The cloud answers after the screen has drawn its figures, so the record takes 640 while the
    // board still shows 40.
    service.finishAllOpens();
    EXPECT_EQ(record().get(keys::inGameAnalyticsHighestScore), 640);
    EXPECT_EQ(countText("40"), 1u);
    EXPECT_EQ(countText("640"), 0u);
}

}  // namespace
