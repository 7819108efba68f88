#pragma once

#include "engine/app/Engine.h"
#include "engine/sdl/SdlBackend.h"
#include "game/record/GameRecord.h"
#include "game/startup/Game.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace testing_support {

// A device's pixel size.
struct Shape {
    int width;
    int height;
};
// Phone, tall phone, tablet, landscape and a small phone.
inline constexpr std::array<Shape, 5> everyShape{{{1080, 1920}, {1080, 2400}, {1536, 2048}, {1920, 1080}, {540, 960}}};
// "1080x1920", for a test's name.
std::string shapeName(const ::testing::TestParamInfo<Shape>& row);

// The whole game in an offscreen window of a device's pixel size, started
// on a scene over a record of the test's making: what a player would see,
// drawn and measured with the real fonts.
class GameWindow final {
public:
    GameWindow(int pixelWidth, int pixelHeight, const game::GameRecord& record, const std::string& firstScene);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // A fresh record with the consent agreed to and the first sign-in done, so
    // nothing stands in front of the scene.
    static game::GameRecord settledRecord();

    // The record that every screen loads from now on.
    void saveRecord(const game::GameRecord& record);
    // Changes to the scene at once, with the run's params in `language`.
    void go(const std::string& scene, const std::string& language);
    ScreenPixels capture() { return ScreenPixels::capture(backend, engine.displayList); }
    const engine::ContentMetrics& metrics() const { return backend.metrics(); }

    // The first node, depth first, that `matches`, or nullptr.
    const engine::Node* findNode(const std::function<bool(const engine::Node&)>& matches) const;
    void forEachNode(const std::function<void(const engine::Node&)>& visit) const;
    const engine::Node* findText(std::string_view text) const;
    const engine::Node* findControl(std::string_view id) const;
    // What a node covers in content units, its turn and its parents' included.
    engine::DisplayList::Box contentBox(const engine::Node& node) const;
    // The same box in device pixels.
    engine::DisplayList::Box pixelBox(const engine::Node& node) const;

    TempFolder folder;
    bool isRecordWritten;
    engine::SdlBackend backend;
    engine::Engine engine;
    std::unique_ptr<game::Game> game;
};

}  // namespace testing_support
