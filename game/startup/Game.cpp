#include "game/startup/Game.h"

#include "BuildSettings.h"
#include "GameVersion.h"

#include <iostream>

namespace game {

namespace {
std::filesystem::path cloudDirFor(const StartupOptions& options) {
    return options.cloudDir.empty() ? defaultCloudDir(options.dataDir) : options.cloudDir;
}
}  // namespace

Game::Game(engine::Engine& engine, const StartupOptions& options)
    : recordStore(options.dataDir),
      toast(engine),
      adClient(engine),
      analytics(options.dataDir / "analytics.jsonl", engine.clock),
      gameService(engine, cloudDirFor(options),
                  [this](const std::string& brief, const std::string& detail) { tell(brief, detail); }),
      gameContext{engine, globalData, {}, "en", settings::gameVersion} {
    recordStore.setFailedSaveListener([this](std::string_view name, const std::string& reason) {
        tell(failedSaveBrief(reason), "cannot save " + std::string(name) + ": " + reason);
    });
}

void Game::tell(const std::string& brief, const std::string& detail) {
    std::cerr << "blipbash: " << detail << std::endl;
    toast.show(brief);
}

// The engine outlives the game, but its scenes hold this game's context:
// they go first.
Game::~Game() { gameContext.engine.scenes.dropAll(); }

// On a desktop the local game service is the platform's own, so the table
// always gets one.
void Game::fillGlobalData() {
    globalData.adClient = &adClient;
    globalData.toast = &toast;
    globalData.recordStore = &recordStore;
    globalData.adAppKey = settings::adAppKey;
    globalData.analytics = &analytics;
    globalData.gameService = &gameService;
}

bool Game::handlePlatformKey(const engine::KeyEvent& event) {
    return gameService.handleKey(event) || adClient.handleKey(event);
}

std::string failedSaveBrief(const std::string& reason) { return "Saving failed: " + reason; }

std::filesystem::path defaultCloudDir(const std::filesystem::path& dataDir) {
    std::filesystem::path folder = dataDir.lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    return folder.parent_path() / "cloud";
}

}  // namespace game
