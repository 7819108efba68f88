/*
 * Puts one screen into its busiest state inside a fresh engine and lets it settle. A default
 * record, with a saved game for an arena, goes into a temporary folder named after the process;
 * the shared sheets and scenes are then registered and the screen is entered without a transition.
 * The record and globalData.recordStore have to be in place before the scene is entered.
 */
#include "tests/support/BusyScreen.h"

#include "game/SceneNames.h"
#include "game/SceneRegistry.h"
#include "game/play/EndOfGame.h"
#include "game/play/PlayScreen.h"
#include "game/play/PlayScreenList.h"
#include "game/record/RecordDefaults.h"

#include <unistd.h>

namespace testing_support {

namespace {

constexpr int fullBoard = 25;

}  // namespace

const BusyEntry busiestA{&game::playScreenNamed(game::sceneNames::playScreenA), 900, 19};
const BusyEntry busiestB{&game::playScreenNamed(game::sceneNames::playScreenB), 650, 9};
const BusyEntry busiestC{&game::playScreenNamed(game::sceneNames::playScreenC), 400, 9};
const BusyEntry tutorialStageTwo{nullptr, 100, 0};

BusyScreen::BusyScreen(engine::Backend& backend, const BusyEntry& busy, double settleMs)
    : entry(busy),
      engine(backend),
      folder(std::filesystem::temp_directory_path() / ("blipbash-busy-screen-" + std::to_string(::getpid()))),
      store(folder),
      context{engine, globalData, {}, "en", "3.1.1"} {
    game::GameRecord record = game::buildDefaultRecord("27-12-2026", "3.1.1");
    // The arena's level and score travel in the saved game, so scoreTo stays 0 below; the tutorial
    // gets its 100 through scoreTo instead.
    if (entry.arena)
        game::writeResumeKeys(record, *entry.arena->resumeKeys, {100000, {}, entry.level, entry.score, fullBoard});
    record.set(game::keys::gameSettingsFirstTimePlay, false);
    record.save(store);
    globalData.recordStore = &store;
    context.sheets = game::loadSharedSheets(engine.backend);
    game::registerScenes(context);
    engine::SceneParams params = context.sceneParams();
    params.set("scoreTo", entry.arena ? 0.0 : entry.score).set("overlayFrom", 0.0).set("playTimeTo", 30.0);
    const std::string scene = entry.arena ? std::string(entry.arena->sceneName) : game::sceneNames::tutorialScreen;
    engine.scenes.gotoScene(scene, engine::SceneEffect::none, 0.0, std::move(params));
    engine.advance(settleMs);
}

BusyScreen::~BusyScreen() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder, ignored);
}

const game::PlayEngine* BusyScreen::playEngine() const {
    if (!entry.arena) return nullptr;
    // The cast also turns a scene that is not loaded into null.
    const auto* screen = dynamic_cast<const game::PlayScreen*>(engine.scenes.scene(std::string(entry.arena->sceneName)));
    return screen ? screen->playEngine() : nullptr;
}

}  // namespace testing_support
