#pragma once

#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"
#include "engine/store/JsonStore.h"
#include "game/play/PlayScreen.h"
#include "game/context/GameContext.h"
#include "game/record/GameRecord.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/ScriptedGameService.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A headless game for play-screen tests: NullBackend, a record in its own
// folder, recording services and stand-in scenes for the screens a play
// screen leaves to (they note their name and params).
class PlayDriver final {
public:
    // A phone's screen unless told.
    explicit PlayDriver(std::uint32_t seed = 7, int pixelWidth = 1080, int pixelHeight = 1920);
    ~PlayDriver();
    PlayDriver(const PlayDriver&) = delete;
    PlayDriver& operator=(const PlayDriver&) = delete;

    // The record every screen will load; call before entering.
    void writeRecord(const game::GameRecord& record);
    // Stores a full arena's last game in its resume keys.
    void saveGame(const game::PlayScreenConfig& config, const game::SavedGame& saved);
    game::GameRecord storedRecord() const;

    // Enters a play screen as the menu does (scoreTo 0, overlayFrom 0), with
    // extra params laid over those.
    void enter(const std::string& sceneName, const engine::SceneParams& extra = {});
    engine::SceneParams baseParams() const { return context.sceneParams(); }

    game::PlayScreen* screen() const;
    const game::PlayEngine& play() const { return *screen()->playEngine(); }
    std::optional<int> target() const;

    // Touches the board emoji whose name is the number; false when none is there.
    bool tapEmoji(int emojiNumber);
    bool tapTarget();
    // Taps an emoji on the board that is not the target.
    bool tapWrongEmoji();
    // Plays correct taps until the game is completed or over, or `limit` taps
    // were made; then lets the game loop move on.
    int playCorrectly(int limit = 1000);

    void advance(double ms) { engine.advance(ms); }
    const std::string& currentScene() const { return engine.scenes.currentSceneName(); }
    // Names of the stand-in scenes entered, and the params of the last one.
    std::vector<std::string> arrivals;
    engine::SceneParams lastArrivalParams;

    engine::NullBackend backend;
    engine::Engine engine;
    std::filesystem::path folder;
    engine::JsonStore store;
    RecordingAnalytics analytics;
    ScriptedGameService gameService;
    game::GlobalData globalData;
    game::GameContext context;
};

}  // namespace testing_support
