#pragma once

#include "engine/app/Engine.h"
#include "engine/local/LocalAdClient.h"
#include "engine/local/LocalAnalytics.h"
#include "engine/local/LocalGameService.h"
#include "engine/store/JsonStore.h"
#include "game/context/GameContext.h"
#include "game/startup/StartupOptions.h"
#include "game/texts/Toast.h"
#include "game/context/GlobalData.h"

#include <filesystem>
#include <string>

namespace game {

// Everything that lasts the run: the record store, the toast, the service
// clients, the shared table and the context every scene is built with.
// A failed record save is reported on standard error and in a toast.
class Game final {
public:
    Game(engine::Engine& engine, const StartupOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameContext& context() { return gameContext; }
    // Hands the clients and the ad key to the shared table; the rest keeps
    // the table's own defaults.
    void fillGlobalData();
    // The platform's own screens (the service's lists, a playing advert)
    // sit above the game and take the back key before it.
    bool handlePlatformKey(const engine::KeyEvent& event);

    // A save that failed (each is told on standard error and in a toast) and
    // has not been made good by a later one: the run must not end as a success.
    bool hasUnsavedProgress() const { return recordStore.hasUnsavedFiles(); }

private:
    // A fault the player should know of: the detail on standard error, the brief line in a toast.
    void tell(const std::string& brief, const std::string& detail);
    // What is at the analytics file's name is not a file the game alone
    // writes: it is kept aside and told of on standard error.
    bool setAnalyticsAside();

    engine::JsonStore recordStore;
    Toast toast;
    engine::LocalAdClient adClient;
    engine::LocalAnalytics analytics;
    engine::LocalGameService gameService;
    GlobalData globalData;
    GameContext gameContext;
};

// The toast's line for a save that failed or was lost.
std::string failedSaveBrief(const std::string& reason);

// The cloud folder the options name, or the default one.
std::filesystem::path cloudFolder(const StartupOptions& options);
// "cloud" beside the private storage folder.
std::filesystem::path defaultCloudDir(const std::filesystem::path& dataDir);

}  // namespace game
