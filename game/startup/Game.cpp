/*
 * Wires together the objects that last the run and routes their faults to the player. Failed saves
 * and game service messages go through tell, to standard error and a toast, while an analytics
 * file that cannot be used is told on standard error alone. The constructor only builds the parts;
 * fillGlobalData must run before scenes or clients are reached through the shared table.
 */
#include "game/startup/Game.h"

#include "BuildSettings.h"
#include "GameVersion.h"

#include "engine/store/KeepAside.h"
#include "game/startup/ErrorLine.h"

namespace game {

namespace {
constexpr std::string_view analyticsFileName = "analytics.jsonl";
}  // namespace

// The callbacks capture this, so the object must stay at one address for as long as its members
// live.
Game::Game(engine::Engine& engine, const StartupOptions& options)
    : recordStore(options.dataDir),
      toast(engine),
      adClient(engine),
      analytics(options.dataDir / analyticsFileName, engine.clock, [this] { return setAnalyticsAside(); }),
      gameService(engine, cloudFolder(options),
                  [this](const std::string& brief, const std::string& detail) { tell(brief, detail); }),
      gameContext{engine, globalData, {}, "en", settings::gameVersion} {
    recordStore.setFailedSaveListener([this](std::string_view name, const std::string& reason) {
        tell(failedSaveBrief(reason), "cannot save " + std::string(name) + ": " + reason);
    });
}

bool Game::setAnalyticsAside() {
    const std::string name(analyticsFileName);
    // An empty result means that the file could not be moved aside, and the function then returns
    // false.
    const std::optional<std::string> asideName =
        engine::keepAside(recordStore, name, "unusable", gameContext.engine.backend.device().formatDate());
    if (asideName)
        printErrorLine(name + " is not a regular file of its own; kept aside as " + *asideName);
    else
        printErrorLine(name + " is not a regular file of its own and cannot be kept aside; analytics are not kept");
    return asideName.has_value();
}

void Game::tell(const std::string& brief, const std::string& detail) {
    printErrorLine(detail);
    toast.show(brief);
}

// The engine outlives the game, but its scenes hold this game's context:
// they go first.
Game::~Game() { gameContext.engine.scenes.dropAll(); }

// On a desktop the local game service is the platform's own, so the table
// always gets one.
void Game::fillGlobalData() {
    // The table gets plain pointers to this object's own members, so they are valid only while the
    // Game lives.
    globalData.adClient = &adClient;
    globalData.toast = &toast;
    globalData.recordStore = &recordStore;
    globalData.adAppKey = settings::adAppKey;
    globalData.analytics = &analytics;
    globalData.gameService = &gameService;
}

bool Game::handlePlatformKey(const engine::KeyEvent& event) {
    // The game service is asked first, and a key it takes does not reach the ad client.
    return gameService.handleKey(event) || adClient.handleKey(event);
}

std::string failedSaveBrief(const std::string& reason) { return "Saving failed: " + reason; }

std::filesystem::path cloudFolder(const StartupOptions& options) {
    return options.cloudDir.empty() ? defaultCloudDir(options.dataDir) : options.cloudDir;
}

std::filesystem::path defaultCloudDir(const std::filesystem::path& dataDir) {
    std::filesystem::path folder = dataDir.lexically_normal();
    // A trailing slash leaves an empty last part, which is dropped first. "saves/data/" and
    // "saves/data" then both give "saves/cloud"; without this step the first would give
    // "saves/data/cloud", inside the data folder.
    if (!folder.has_filename()) folder = folder.parent_path();
    return folder.parent_path() / "cloud";
}

}  // namespace game
