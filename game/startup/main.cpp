/*
 * Builds the Game and takes the player's record from the store to the first scene. The order
 * matters: the shared table must be filled before the record store is read from it, and the
 * language and the scene registry must be ready before a scene opens. The record is a local of
 * startGame, so a change to it outlives start-up only if it is saved.
 */
#include "game/startup/main.h"

#include "game/startup/Game.h"

#include "game/SceneRegistry.h"
#include "game/record/PrepareRecord.h"
#include "game/texts/detectLanguage.h"
#include "game/startup/firstScene.h"
#include "game/backkey/onKeyEvent.h"
#include "game/cloud/signInAtStart.h"

#include <ctime>

namespace game {

namespace {

// Tests whether a seed was given, not its value, so a seed of 0 is honoured. Without one the clock
// counts in whole seconds, and two launches within the same second share a seed.
void seedRandom(engine::Engine& engine, const std::optional<std::uint32_t>& seed) {
    engine.random.seed(seed ? *seed : static_cast<std::uint32_t>(std::time(nullptr)));
}

// The device language is read on the first launch only; later launches keep
// what the record holds. detectLanguage's save also stores the read flag.
void settleLanguage(GameContext& context, GameRecord& record) {
    if (!record.get(keys::gameSettingsLanguageOSRead)) {
        // Set before detectLanguage, whose save writes the whole record; set afterwards, the flag
        // would miss that save.
        record.set(keys::gameSettingsLanguageOSRead, true);
        detectLanguage(context, record);
    } else {
        // A stored code outside the known ones becomes "en" for this run, while the record keeps
        // what it held.
        context.currentLanguage = checkedLanguage(record.get(keys::gameSettingsLanguageUserPref));
    }
}

}  // namespace

std::unique_ptr<Game> startGame(engine::Engine& engine, const StartupOptions& options) {
    seedRandom(engine, options.seed);
    engine.backend.device().setStatusBarHidden(true);
    auto game = std::make_unique<Game>(engine, options);
    GameContext& context = game->context();
    context.sheets = loadSharedSheets(engine.backend);
    game->fillGlobalData();

    GameRecord record =
        prepareRecord(*context.globalData.recordStore, engine.backend.device().formatDate(), context.runningVersion);
    settleLanguage(context, record);
    signInAtStart(context, record);

    registerScenes(context);
    openFirstScene(context, record, options.firstScene);

    // Both handlers hold references into the Game, so the returned object must stay alive for as
    // long as the engine can deliver keys.
    engine.addKeyHandler([&context](const engine::KeyEvent& event) { return onKeyEvent(context, event); });
    Game& owner = *game;
    engine.addKeyHandler([&owner](const engine::KeyEvent& event) { return owner.handlePlatformKey(event); });
    return game;
}

}  // namespace game
