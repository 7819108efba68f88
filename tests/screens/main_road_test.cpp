/*
 * Plays the game from the splash to later levels by touch alone, reading the outcome from the
 * current scene and from the record on disk. launch stores a prepared record and then starts the
 * game, which therefore begins with the progress a test asks for. The tap helpers look a control
 * up by name or number, bring menu buttons into view and send a touch at its position. Time moves
 * only when a test steps or advances the engine, so each wait has to cover the transition or
 * animation before the next check.
 */
#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"
#include "engine/store/JsonStore.h"
#include "game/SceneNames.h"
#include "game/play/CurrentTarget.h"
#include "game/record/GameRecord.h"
#include "game/record/RecordDefaults.h"
#include "game/startup/StartupOptions.h"
#include "game/startup/StartGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace keys = game::keys;
constexpr double frameMs = 1000.0 / 60.0;

// The whole game on the null backend, played through its touch input.
class MainRoad : public ::testing::Test {
protected:
    // Writes the record before startGame, since the game reads its progress from this folder as it
    // starts. The optional callback changes the default record first, as the unlock tests do to
    // set earlier completions.
    void launch(const std::function<void(game::GameRecord&)>& change = {}) {
        engine::JsonStore store(folder.path() / "data");
        game::GameRecord record = game::buildDefaultRecord("01-02-2026", "3.1.1");
        // Without the agreement the first counted game would lead from game over to the consent
        // scene, and the tests could not reach the revive button.
        record.set(keys::consentPopUpShownOnce, true);
        record.set(keys::gpgsDataFirstTime, false);
        if (change) change(record);
        record.save(store);
        game = game::startGame(engine, {folder.path() / "data", folder.path() / "cloud", "", 11u});
    }
    game::GameRecord storedRecord() const {
        // Opens the store anew, so it sees what the game has written to disk and not what it holds
        // in memory. If nothing can be loaded, the empty record reads 0 games.
        return game::GameRecord::load(engine::JsonStore(folder.path() / "data")).value_or(game::GameRecord{});
    }
    const std::string& current() const { return engine.scenes.currentSceneName(); }

    // The topmost touchable object of the current scene (or its overlay) named `id`.
    const engine::Node* findNode(const std::string& id) const {
        std::vector<engine::NodeHandle> pending;
        if (const engine::Scene* scene = engine.scenes.scene(current())) pending.push_back(scene->view());
        // Pushed last and so searched first: a control in the overlay is found before one of the
        // same name in the scene beneath.
        if (const engine::Scene* overlay = engine.scenes.overlay()) pending.push_back(overlay->view());
        while (!pending.empty()) {
            const engine::Node* node = engine.displayList.get(pending.back());
            pending.pop_back();
            // An invisible node hides its whole subtree, because its children are never queued. A
            // position outside the window does not matter, so menu buttons off to the side are
            // found too.
            if (!node || !node->isVisible) continue;
            if (node->onTouch && (node->id == id || node->name == id)) return node;
            pending.insert(pending.end(), node->children.begin(), node->children.end());
        }
        return nullptr;
    }
    std::optional<engine::Point> find(const std::string& id) const {
        const engine::Node* node = findNode(id);
        if (!node) return std::nullopt;
        return engine.displayList.worldTransform(node->self).apply({0.0, 0.0});
    }
    // A missing node gives -1.0, which matches neither the 1.0 of an open button nor the 0.5 of a
    // locked one.
    double alphaOf(const std::string& id) const {
        const engine::Node* node = findNode(id);
        return node ? node->alpha : -1.0;
    }
    // A play button beyond the screen's side is first dragged into view with
    // the menu's strip, held still before the lift so it does not glide.
    void scrollIntoView(const std::string& id) {
        if (current() != game::sceneNames::menuScreen) return;
        const engine::ContentMetrics& metrics = engine.metrics();
        // Six drags at most, so a strip that does not move cannot hang the test; tap then goes on
        // with the button where it is.
        for (int drag = 0; drag < 6; ++drag) {
            const std::optional<engine::Point> at = find(id);
            if (!at || (at->x >= metrics.visibleX(0.1) && at->x <= metrics.visibleX(0.9))) return;
            const double from = metrics.visibleX(0.5);
            // The finger moves away from the button's side. With a visible width of 360 starting
            // at 0, a button at 500 needs a drag of -180, which brings it to 320, inside the range
            // of 36 to 324.
            const double by = (at->x > from ? -0.5 : 0.5) * metrics.visibleWidth;
            engine.touch(engine::TouchPhase::began, 1, from, at->y);
            for (int k = 1; k <= 10; ++k) {
                engine.step(frameMs);
                engine.touch(engine::TouchPhase::moved, 1, from + by * k / 10, at->y);
            }
            engine.advance(200);
            engine.touch(engine::TouchPhase::ended, 1, from + by, at->y);
            engine.step(frameMs);
        }
    }
    bool tap(const std::string& id) {
        scrollIntoView(id);
        // Looked up after the scrolling, because the drag has moved the button.
        const std::optional<engine::Point> at = find(id);
        if (!at) return false;
        engine.touch(engine::TouchPhase::began, 1, at->x, at->y);
        engine.step(frameMs);
        engine.touch(engine::TouchPhase::ended, 1, at->x, at->y);
        engine.step(frameMs);
        // True means that the touches were sent, not that the control reacted; the test of a
        // locked button depends on this.
        return true;
    }
    // The target's number is also its node's id. Returns false when there is no target at the
    // moment or its node cannot be found.
    bool tapTarget() {
        const std::optional<int> target = game::currentTarget(engine.scenes);
        return target && tap(std::to_string(*target));
    }
    bool tapWrongEmoji() {
        const std::optional<int> target = game::currentTarget(engine.scenes);
        // Takes the lowest number that is on the board and is not the target. If there is no
        // target, the comparison with the empty optional holds for any number.
        for (int number = 1; number <= 240; ++number)
            if (number != target && find(std::to_string(number))) return tap(std::to_string(number));
        return false;
    }

    bool tapTutorialWrongEmoji() {
        const std::optional<int> target = game::currentTarget(engine.scenes);
        for (int number = 147; number <= 194; ++number)
            if (number != target && find(std::to_string(number))) return tap(std::to_string(number));
        return false;
    }

    // Correct taps until the game is completed, then the congratulations' menu button.
    void playToTheCongratulationsAndTheMenu(const std::string& scene) {
        // A failed tap is ignored, as a target may be missing for a moment; the loop just tries
        // again 150 ms later. The limit of 400 ends a game that cannot be completed, and the
        // assertion below then reports it.
        for (int taps = 0; taps < 400 && current() == scene; ++taps) {
            tapTarget();
            engine.advance(150);
        }
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_EQ(current(), game::sceneNames::congratScreen);
        engine.advance(7200);
        ASSERT_TRUE(tap("menuButton"));
        engine.advance(1500);
        ASSERT_EQ(current(), game::sceneNames::menuScreen);
    }

    // The order matters at the end of a test: members are destroyed from the last to the first, so
    // the game goes before the engine it runs on, the engine before its backend, and the folder
    // last.
    testing_support::TempFolder folder;
    engine::NullBackend backend;
    engine::Engine engine{backend, 11};
    std::unique_ptr<game::Game> game;
};

TEST_F(MainRoad, SplashMenuWrongTapReviveCompletionCongratulationsAndTheNextShortGame) {
    launch();
    engine.advance(1600);
    ASSERT_EQ(current(), game::sceneNames::menuScreen);
    engine.advance(1000);

    ASSERT_TRUE(tap("playButtonA1"));
    engine.advance(800);
    ASSERT_EQ(current(), game::sceneNames::playScreenA1);
    for (int correct = 0; correct < 3; ++correct) {
        ASSERT_TRUE(tapTarget());
        engine.advance(200);
    }
    ASSERT_TRUE(tapWrongEmoji());
    engine.advance(2200);
    ASSERT_EQ(current(), game::sceneNames::gameOverScreen);
    EXPECT_EQ(storedRecord().get(keys::inGameAnalyticsTotalGamePlayed), 1);

    ASSERT_TRUE(tap("reviveButton"));
    // Checked before the wait for the scene change: the count of 1 is already taken back on disk
    // as the revive is tapped.
    EXPECT_EQ(storedRecord().get(keys::inGameAnalyticsTotalGamePlayed), 0);
    engine.advance(600);
    ASSERT_EQ(current(), game::sceneNames::playScreenA1);

    ASSERT_NO_FATAL_FAILURE(playToTheCongratulationsAndTheMenu(game::sceneNames::playScreenA1));
    const game::GameRecord record = storedRecord();
    EXPECT_TRUE(record.get(keys::inGameAnalyticsGameCompletedA1));
    EXPECT_EQ(record.get(keys::inGameAnalyticsTotalGamePlayed), 1);  // the revived game counts once
    EXPECT_TRUE(find("playButtonA2"));
    ASSERT_TRUE(tap("playButtonA2"));
    engine.advance(800);
    EXPECT_EQ(current(), game::sceneNames::playScreenA2);
}

TEST_F(MainRoad, TheHelpButtonLeadsThroughTheTutorialToGameOverOrTheFastNoticeAndBack) {
    launch();
    engine.advance(2600);
    ASSERT_EQ(current(), game::sceneNames::menuScreen);
    // The record as text, compared again at the end: two runs of the tutorial must leave nothing
    // behind in it, neither a counted game nor a score.
    const std::string recordBefore = storedRecord().json().dump();

    ASSERT_TRUE(tap("tutorialButton"));
    engine.advance(700);
    ASSERT_EQ(current(), game::sceneNames::tutorialScreen);
    ASSERT_TRUE(tapTarget());
    engine.advance(300);
    ASSERT_TRUE(tapTutorialWrongEmoji());
    engine.advance(1500);
    ASSERT_EQ(current(), game::sceneNames::gameOverScreen);
    EXPECT_FALSE(find("replayButton"));
    ASSERT_TRUE(tap("menuButton"));
    engine.advance(1500);
    ASSERT_EQ(current(), game::sceneNames::menuScreen);

    ASSERT_TRUE(tap("tutorialButton"));
    engine.advance(700);
    // Two taps between two board checks empty the board; one check may fall between them.
    for (int attempt = 0; attempt < 10 && current() == game::sceneNames::tutorialScreen; ++attempt) {
        tapTarget();
        tapTarget();
        // Once the tutorial is left no more time is spent here, so the assertion below sees the
        // fast notice before it closes by itself.
        if (current() == game::sceneNames::tutorialScreen) engine.advance(300);
    }
    ASSERT_EQ(current(), game::sceneNames::congratsFastyScreen);
    // No touch is sent: the notice goes back to the menu on its own within this time.
    engine.advance(5500);
    EXPECT_EQ(current(), game::sceneNames::menuScreen);
    EXPECT_EQ(storedRecord().json().dump(), recordBefore);
}

// One link of the chain: a record with opensWith set has button open and nextButton locked, and
// completing scene sets completes, which opens nextButton.
struct ChainStep {
    game::RecordKey<bool> opensWith;  // the flag already set
    const char* button;
    const char* scene;
    game::RecordKey<bool> completes;
    const char* nextButton;
    const char* nextScene;
};

class UnlockChain : public MainRoad, public ::testing::WithParamInterface<ChainStep> {};

TEST_P(UnlockChain, ACompletedShortGameOpensTheNextButtonOnTheMenuItLeadsTo) {
    const ChainStep& step = GetParam();
    // The callback runs inside launch, so capturing step by reference is enough. The one game set
    // here is why the count expected after the completed game is 2.
    launch([&step](game::GameRecord& record) {
        record.set(keys::inGameAnalyticsTotalGamePlayed, 1);
        record.set(step.opensWith, true);
    });
    engine.advance(2600);
    ASSERT_EQ(current(), game::sceneNames::menuScreen);
    EXPECT_EQ(alphaOf(step.button), 1.0);
    // Half strength marks a button whose game is still locked.
    EXPECT_EQ(alphaOf(step.nextButton), 0.5);
    ASSERT_TRUE(tap(step.nextButton));  // locked: nothing happens
    engine.advance(800);
    ASSERT_EQ(current(), game::sceneNames::menuScreen);

    ASSERT_TRUE(tap(step.button));
    engine.advance(800);
    ASSERT_EQ(current(), step.scene);
    ASSERT_NO_FATAL_FAILURE(playToTheCongratulationsAndTheMenu(step.scene));
    const game::GameRecord record = storedRecord();
    EXPECT_TRUE(record.get(step.completes));
    EXPECT_EQ(record.get(keys::inGameAnalyticsTotalGamePlayed), 2);
    // Read from the menu reached through the congratulations, without a restart, so the new
    // completion shows in the same session.
    EXPECT_EQ(alphaOf(step.nextButton), 1.0);
    ASSERT_TRUE(tap(step.nextButton));
    engine.advance(800);
    EXPECT_EQ(current(), step.nextScene);
}

// The flag each row completes is the one that opens the next row, so the three rows form a chain
// from A3 to C1. The step from A1 to A2 belongs to the long test above. Each case is named after
// its scene, so a scene can appear here only once.
INSTANTIATE_TEST_SUITE_P(
    ShortGames, UnlockChain,
    ::testing::Values(ChainStep{keys::inGameAnalyticsGameCompletedA2, "playButtonA3", game::sceneNames::playScreenA3,
                                keys::inGameAnalyticsGameCompletedA3, "playButtonB1", game::sceneNames::playScreenB1},
                      ChainStep{keys::inGameAnalyticsGameCompletedA3, "playButtonB1", game::sceneNames::playScreenB1,
                                keys::inGameAnalyticsGameCompletedB1, "playButtonB2", game::sceneNames::playScreenB2},
                      ChainStep{keys::inGameAnalyticsGameCompletedB1, "playButtonB2", game::sceneNames::playScreenB2,
                                keys::inGameAnalyticsGameCompletedB2, "playButtonC1", game::sceneNames::playScreenC1}),
    [](const auto& test) { return std::string(test.param.scene); });

}  // namespace
