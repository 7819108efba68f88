/*
 * Drives real game screens on a null backend, with the clock moved by hand and touches fed in by
 * the test. Derived fixtures register scenes by name, enter one with go(), and then step or
 * advance the engine. Screens under test are built on the shared context, while scenes that matter
 * only as destinations are fakes writing to one PlayLog. Controls are looked up by id in the live
 * display list, so a test taps what the screen has actually built.
 */
#pragma once

#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"
#include "engine/store/JsonStore.h"
#include "game/play/PausableScene.h"
#include "game/context/GameContext.h"
#include "game/record/GameRecord.h"
#include "game/context/GlobalData.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace screentest {

// What the fake play scenes of one test did, across every load.
struct PlayLog {
    int pauses = 0;
    int resumes = 0;
    int creates = 0;
    int destroys = 0;
    // Written in the will phase only, so it belongs to the latest show that began.
    engine::SceneParams lastShowParams;
    // Both hooks may stay empty; a set one runs after its counter has gone up.
    std::function<void()> onCreate;
    std::function<void()> onDestroy;
};

class FakePlayScene final : public game::PausableScene {
public:
    explicit FakePlayScene(PlayLog& log) : log(log) {}
    void create(const engine::SceneParams&) override {
        ++log.creates;
        if (log.onCreate) log.onCreate();
    }
    void show(engine::Phase phase, const engine::SceneParams& params) override {
        if (phase == engine::Phase::will) log.lastShowParams = params;
    }
    void destroy() override {
        ++log.destroys;
        if (log.onDestroy) log.onDestroy();
    }
    void pauseGame() override { ++log.pauses; }
    void resumeGame() override { ++log.resumes; }

private:
    // A reference, so a scene made anew adds to the same counts instead of starting from zero.
    PlayLog& log;
};

// An engine on the null backend with a record store in a folder of its own.
class ScreenTestWorld : public ::testing::Test {
protected:
    ScreenTestWorld() { globalData.recordStore = &store; }

    template <typename SceneType> void registerScreen(const std::string& name) {
        engine.scenes.registerScene(name, [this] { return std::make_unique<SceneType>(context); });
    }
    void registerFakePlayScreen(const std::string& name) {
        engine.scenes.registerScene(name, [this] { return std::make_unique<FakePlayScene>(playLog); });
    }

    // With no stored record this gives a default-built one, so tests may read before anything has
    // been saved.
    game::GameRecord record() const { return game::GameRecord::load(store).value_or(game::GameRecord{}); }
    void saveRecord(const game::GameRecord& changed) { changed.save(store); }

    engine::SceneParams params() const { return context.sceneParams(); }
    void go(const std::string& scene, engine::SceneParams sceneParams, double ms = 0.0) {
        engine.scenes.gotoScene(scene, engine::SceneEffect::none, ms, std::move(sceneParams));
    }
    // A touch that begins and ends on the object whose id is `id`, one
    // that takes touches or taps.
    bool tapControl(const std::string& id);
    engine::Node* control(const std::string& id);

    // The order of these members matters: each is built after those it takes. The store needs the
    // folder's path, the engine needs the backend, and the context needs the engine and
    // globalData.
    testing_support::TempFolder folder;
    engine::JsonStore store{folder.path()};
    engine::NullBackend backend;
    engine::Engine engine{backend};
    game::GlobalData globalData;
    game::GameContext context{engine, globalData, {}, "en", "3.1.1"};
    PlayLog playLog;
};

// Walks the tree with an explicit stack, taking the last child first, so of two siblings with the
// same id the later one is found. A node with the right id but no touch or tap handler is passed
// over; null means no usable control exists at this moment.
inline engine::Node* ScreenTestWorld::control(const std::string& id) {
    std::vector<engine::NodeHandle> pending{engine.displayList.root()};
    while (!pending.empty()) {
        engine::Node* node = engine.displayList.get(pending.back());
        pending.pop_back();
        if (!node) continue;
        if (node->id == id && (node->onTouch || node->onTap)) return node;
        pending.insert(pending.end(), node->children.begin(), node->children.end());
    }
    return nullptr;
}

// Touches the point where the node's own origin lands on the screen. One frame passes after each
// half of the touch, so a tap moves the clock by about 33 ms. True means the control was found,
// not that it reacted.
inline bool ScreenTestWorld::tapControl(const std::string& id) {
    engine::Node* node = control(id);
    if (!node) return false;
    const engine::Point centre = engine.displayList.worldTransform(node->self).apply({0.0, 0.0});
    engine.touch(engine::TouchPhase::began, 1, centre.x, centre.y);
    engine.step(1000.0 / 60.0);
    engine.touch(engine::TouchPhase::ended, 1, centre.x, centre.y);
    engine.step(1000.0 / 60.0);
    return true;
}

}  // namespace screentest
