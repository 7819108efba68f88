#include "game/startup/StartGame.h"

#include "game/startup/Game.h"

#include "game/SceneRegistry.h"
#include "game/record/PrepareRecord.h"
#include "game/texts/DetectLanguage.h"
#include "game/texts/Translations.h"
#include "game/startup/ErrorLine.h"
#include "game/startup/FirstScene.h"
#include "game/backkey/OnKeyEvent.h"
#include "game/cloud/SignInAtStart.h"

#include "engine/store/StaleTempFiles.h"
#include "engine/store/UsableFolder.h"

#include <ctime>
#include <iostream>
#include <stdexcept>

namespace game {

namespace {

void seedRandom(engine::Engine& engine, const std::optional<std::uint32_t>& seed) {
    engine.random.seed(seed ? *seed : static_cast<std::uint32_t>(std::time(nullptr)));
}

// The device language is read on the first launch only; later launches keep
// what the record holds. detectLanguage's save also stores the read flag.
void settleLanguage(GameContext& context, GameRecord& record) {
    if (!record.get(keys::gameSettingsLanguageOSRead)) {
        record.set(keys::gameSettingsLanguageOSRead, true);
        detectLanguage(context, record);
    } else {
        context.currentLanguage = checkedLanguage(record.get(keys::gameSettingsLanguageUserPref));
    }
}

// A damaged record, or earlier version's file, was kept aside and the player
// starts afresh: said on standard error at once, and in a toast once the
// language is settled.
void printKeptAside(std::string_view name, const std::string& asideName, const std::string& why) {
    printErrorLine(std::string(name) + " cannot be read: " + why + "; kept aside as " + asideName);
}

void showRecordKeptAside(Toast& toast, const std::string& language) {
    toast.show(std::string(translate("record-kept-aside", language)), {"", "", language});
}

// Every save would fail in silence in a folder that cannot be written.
void requireUsableFolder(const std::filesystem::path& folder, const char* role) {
    if (std::string why = engine::whyFolderIsUnusable(folder); !why.empty())
        throw std::runtime_error(std::string(role) + ": " + why);
}

}  // namespace

std::unique_ptr<Game> startGame(engine::Engine& engine, const StartupOptions& options) {
    requireUsableFolder(options.dataDir, "data folder");
    engine::removeStaleTempFiles(options.dataDir);
    requireUsableFolder(cloudFolder(options), "cloud folder");
    seedRandom(engine, options.seed);
    engine.backend.device().setStatusBarHidden(true);
    auto game = std::make_unique<Game>(engine, options);
    GameContext& context = game->context();
    registerScenes(context);
    // A scene nobody registered would open as a blank screen that nothing leaves.
    if (!options.firstScene.empty() && !engine.scenes.isRegistered(options.firstScene))
        throw std::runtime_error("unknown scene " + options.firstScene);
    context.sheets = loadSharedSheets(engine.backend);
    game->fillGlobalData();

    bool isRecordKeptAside = false;
    GameRecord record = prepareRecord(
        *context.globalData.recordStore, engine.backend.device().formatDate(), context.runningVersion,
        [&isRecordKeptAside](std::string_view name, const std::string& asideName, const std::string& why) {
            printKeptAside(name, asideName, why);
            isRecordKeptAside = true;
        });
    settleLanguage(context, record);
    if (isRecordKeptAside) showRecordKeptAside(*context.globalData.toast, context.currentLanguage);
    signInAtStart(context, record);

    openFirstScene(context, record, options.firstScene);

    engine.addKeyHandler([&context](const engine::KeyEvent& event) { return onKeyEvent(context, event); });
    Game& owner = *game;
    engine.addKeyHandler([&owner](const engine::KeyEvent& event) { return owner.handlePlatformKey(event); });
    return game;
}

}  // namespace game
