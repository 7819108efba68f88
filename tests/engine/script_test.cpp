#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"
#include "engine/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(ScriptCommand, ParsesEachVerbAndRejectsTheRest) {
    std::string error;
    EXPECT_EQ(engine::parseScriptLine("wait 250", error)->waitMs, 250);
    auto tap = engine::parseScriptLine("tap 0.5 0.25", error);
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->x, 0.5);
    EXPECT_EQ(tap->y, 0.25);
    EXPECT_EQ(engine::parseScriptLine("key back", error)->argument, "back");
    EXPECT_EQ(engine::parseScriptLine("screenshot /tmp/a.png", error)->argument, "/tmp/a.png");
    EXPECT_TRUE(engine::parseScriptLine("dump", error));
    for (const char* bad : {"wait", "wait -5", "tap 0.5", "jump 1", "dump now", "wait 10 20"})
        EXPECT_FALSE(engine::parseScriptLine(bad, error)) << bad;
}

TEST(ScriptRunner, TapsWaitAndDumpOnTheGameClock) {
    engine::NullBackend backend(400, 800, 400, 800);
    engine::Engine engine(backend);
    engine.scenes.gotoScene("board", engine::SceneEffect::none, 0, {});
    engine.step(16);
    engine::Scene* board = engine.scenes.scene("board");
    ASSERT_NE(board, nullptr);
    int taps = 0;
    engine::NodeHandle button = engine.displayList.createRect(board->view(), 100, 200, 80, 80);
    engine.displayList.get(button)->id = "playButtonA1";
    engine.displayList.get(button)->onTouch = [&](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::ended) ++taps;
        return true;
    };
    std::istringstream script("# a comment\ntap 0.25 0.25\nwait 1000\n\ndump\n");
    std::ostringstream output;
    engine::ScriptRunner runner(engine, script, output);
    const double start = engine.clock.now();
    while (runner.runNext()) {
    }
    EXPECT_FALSE(runner.hasFailed());
    EXPECT_EQ(taps, 1);
    EXPECT_NEAR(engine.clock.now() - start, 1000 + 2 * 1000.0 / 60.0, 1e-6);
    EXPECT_EQ(output.str(), "object playButtonA1 0.25 0.25\nend\n");
}

}  // namespace
