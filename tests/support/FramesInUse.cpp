/*
 * Runs the game through its scenes on a backend without a window and notes which sheet frames the
 * display tree holds in each. A seeded record is written first, the game is started over it, and
 * each scene is entered, given time to run and then walked from its view down. The overlay comes
 * last because it is shown over a play screen. The result is kept for the rest of the run, so
 * later callers pay nothing.
 */
#include "tests/support/FramesInUse.h"

#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"
#include "engine/store/JsonStore.h"
#include "game/SceneNames.h"
#include "game/play/PlayScreenList.h"
#include "game/record/RecordDefaults.h"
#include "game/startup/StartGame.h"
#include "tests/support/TempFolder.h"

#include <memory>

namespace testing_support {
namespace {

namespace keys = game::keys;

// Enough of everything that the scoreboard shows every award and row.
void seedRecord(const std::filesystem::path& dataDir) {
    // Has to run before the game starts on the same data folder. The totals agree with each other:
    // 25 games averaging 600 points make 15000, under a highest score of 700.
    game::GameRecord record = game::buildDefaultRecord("01-02-2026", "3.1.1");
    record.set(keys::consentPopUpShownOnce, true);
    record.set(keys::gpgsDataFirstTime, false);
    record.set(keys::gpgsDataUserPref, "logged in");
    record.set(keys::inGameAnalyticsTotalGamePlayed, 25);
    record.set(keys::inGameAnalyticsHighestScore, 700);
    record.set(keys::inGameAnalyticsTotalScore, 25 * 600);
    record.set(keys::inGameAnalyticsTotalEmojiSaved, 8000);
    record.set(keys::inGameAnalyticsHighestEmojiSaved, 130);
    record.set(keys::inGameAnalyticsAverageReactionTime, 800.0);
    record.set(keys::inGameAnalyticsTotalLifeGems, 100);
    // Marks every play screen in the list as completed, so a screen added there is covered too.
    for (const game::PlayScreenConfig& screen : game::playScreens) record.set(screen.completionFlagKey, true);
    engine::JsonStore store(dataDir);
    record.save(store);
}

// The frames shown under `root`. A button (an image with an id; board
// emoji carry only a name) shows its pressed frame while held.
void collect(engine::DisplayList& displayList, engine::NodeHandle root, const std::string& scene,
             std::vector<FrameInUse>& found) {
    engine::Node* node = displayList.get(root);
    // A handle whose node is gone adds nothing, and its branch ends here.
    if (!node) return;
    if (node->kind == engine::NodeKind::image && node->sheet && node->sheet->info) {
        found.push_back({scene, node->sheet->info, node->frame});
        if (node->onTouch && !node->id.empty()) {
            // A copy, so the listener being called stays whole even if handling the touch changes
            // the one on the node.
            const engine::TouchListener listener = node->onTouch;
            listener({.phase = engine::TouchPhase::began, .target = root});
            // The frame is read again after the press. A button that keeps its frame is therefore
            // listed twice, and the list as a whole may hold duplicates.
            found.push_back({scene, node->sheet->info, node->frame});
            // Ends the hold as cancelled rather than ended, so the button is let go without
            // reporting a finished tap.
            listener({.phase = engine::TouchPhase::cancelled, .target = root});
        }
    }
    for (engine::NodeHandle child : node->children) collect(displayList, child, scene, found);
}

struct Visit {
    std::string scene;
    engine::SceneParams params;
    double ms;  // how long the scene runs before its frames are read
};

// The frames returned keep their SheetInfo pointers after the engine, game and folder made here
// are destroyed, so that data has to outlive all three.
std::vector<FrameInUse> visitEveryScene() {
    TempFolder folder;
    seedRecord(folder.path() / "data");
    engine::NullBackend backend;
    engine::Engine engine{backend, 11};
    // Declared after the engine and the folder, so the game is destroyed before either of them.
    std::unique_ptr<game::Game> game =
        game::startGame(engine, {folder.path() / "data", folder.path() / "cloud", "", 11u});
    engine.advance(2000);

    const engine::SceneParams base = game->context().sceneParams();
    // The game-over and congratulation scenes are entered with the results of a finished game; the
    // other visits use the plain params.
    engine::SceneParams ended = base;
    ended.set("fromGameScreen", std::string(game::sceneNames::playScreenA))
        .set("fromScore", 45.0)
        .set("gemNumberFrom", 100.0)
        .set("emojiSavedFrom", 9.0)
        .set("timeLeftFrom", 5.0)
        .set("emojiTableFrom", 4.0)
        .set("levelNumberFrom", 3.0);
    std::vector<Visit> visits{
        {game::sceneNames::developedByScreen, base, 300.0},   {game::sceneNames::consentPopUpScreen, base, 3000.0},
        {game::sceneNames::menuScreen, base, 3000.0},         {game::sceneNames::settingsScreen, base, 3000.0},
        {game::sceneNames::myAccountScreen, base, 3000.0},    {game::sceneNames::creditScreen, base, 3000.0},
        {game::sceneNames::languageSelectorScreen, base, 3000.0}, {game::sceneNames::scoreboardScreen, base, 3000.0},
        {game::sceneNames::tutorialScreen, base, 3000.0},     {game::sceneNames::gameOverScreen, ended, 3000.0},
        {game::sceneNames::congratScreen, ended, 3000.0},     {game::sceneNames::congratsFastyScreen, base, 3000.0},
    };
    for (const game::PlayScreenConfig& screen : game::playScreens)
        visits.push_back({std::string(screen.sceneName), base, 3000.0});

    std::vector<FrameInUse> found;
    for (const Visit& visit : visits) {
        engine.scenes.gotoScene(visit.scene, engine::SceneEffect::none, 0, visit.params);
        engine.advance(visit.ms);
        // A scene that is no longer loaded once its time has run is skipped, and its frames are
        // missing from the result without an error.
        if (const engine::Scene* scene = engine.scenes.scene(visit.scene))
            collect(engine.displayList, scene->view(), visit.scene, found);
    }
    // The pause overlay over the play screen visited last.
    engine::SceneParams overlayParams = base;
    // The play screens were appended after the fixed visits, so the last visit names the play
    // screen now underneath.
    overlayParams.set("fromGameScreen", visits.back().scene);
    engine.scenes.showOverlay(game::sceneNames::overlayScreen, engine::SceneEffect::none, 0, overlayParams);
    engine.advance(1000);
    if (const engine::Scene* overlay = engine.scenes.overlay())
        collect(engine.displayList, overlay->view(), game::sceneNames::overlayScreen, found);
    return found;
}

}  // namespace

const std::vector<FrameInUse>& framesInUse() {
    // A function-local static: the first call does all the visiting, and the reference stays valid
    // until the program exits.
    static const std::vector<FrameInUse> found = visitEveryScene();
    return found;
}

}  // namespace testing_support
