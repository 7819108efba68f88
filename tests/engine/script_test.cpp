/*
 * Feeds text to the script parser and runner and checks what comes out: fields and error texts for
 * single lines, and for whole scripts the commands run, the failure flag, the output and the
 * touches that reach a scene. A runner reads its lines from a stream and is driven by calling
 * runNext until it returns false; hasFailed then tells an error from the plain end of the script.
 * Positions are fractions of the screen, so on the 400 by 800 backend 0.25 0.25 lands at (100,
 * 200).
 */
#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"
#include "engine/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace {

TEST(ScriptCommand, ParsesEachVerbAndRejectsTheRest) {
    std::string error;
    EXPECT_EQ(engine::parseScriptLine("wait 250", error)->waitMs, 250);
    auto tap = engine::parseScriptLine("tap 0.5 0.25", error);
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->x, 0.5);
    EXPECT_EQ(tap->y, 0.25);
    auto drag = engine::parseScriptLine("drag 0.5 0.9 0.25 0.1", error);
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->kind, engine::ScriptCommand::Kind::drag);
    EXPECT_EQ(drag->toX, 0.25);
    EXPECT_EQ(drag->toY, 0.1);
    EXPECT_EQ(engine::parseScriptLine("key back", error)->argument, "back");
    EXPECT_EQ(engine::parseScriptLine("screenshot /tmp/a.png", error)->argument, "/tmp/a.png");
    EXPECT_TRUE(engine::parseScriptLine("dump", error));
    // The longest wait accepted; one millisecond more is refused in the next test.
    EXPECT_EQ(engine::parseScriptLine("wait 3600000", error)->waitMs, 3600000);
    // Missing values, a negative wait, an unknown verb and surplus words each make the parser
    // return nothing.
    for (const char* bad :
         {"wait", "wait -5", "tap 0.5", "drag 0.5 0.5 0.5", "jump 1", "dump now", "wait 10 20", "key", "key back now"})
        EXPECT_FALSE(engine::parseScriptLine(bad, error)) << bad;
}

TEST(ScriptCommand, RefusesWaitsBeyondAnHourAndKeysNobodyHears) {
    struct Case {
        const char* line;
        const char* errorMentions;
    };
    // 1e400 is too large for a double, and nan fails every ordered comparison, so a check for too
    // small or too large alone would let it pass. Both must get the same range message as 3600001.
    // Key names are matched by case, so BACK is refused although back is accepted.
    const Case cases[] = {
        {"wait 1e9", "from 0 to 3600000"},
        {"wait 3600001", "from 0 to 3600000"},
        {"wait inf", "from 0 to 3600000"},
        {"wait nan", "from 0 to 3600000"},
        {"wait 1e400", "from 0 to 3600000"},
        {"key escape", "back"},
        {"key BACK", "back"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::parseScriptLine(c.line, error)) << c.line;
        EXPECT_NE(error.find(c.errorMentions), std::string::npos) << c.line << ": " << error;
    }
}

TEST(ScriptRunner, StopsWithAFailureOnALineTooLongOrAScriptThatCannotBeRead) {
    engine::NullBackend backend(400, 800, 400, 800);
    engine::Engine engine(backend);
    // One character over the limit and without a line end.
    const std::string endless(engine::longestScriptLine + 1, '\0');
    // "wait 5" has 6 characters, so the padding brings the line to exactly longestScriptLine,
    // which must still run; the trailing spaces do no harm.
    const std::string justFits = "wait 5" + std::string(engine::longestScriptLine - 6, ' ');
    struct Case {
        std::string script;
        int commandsRun;
        bool fails;
    };
    // A failure ends the script. In the second and fourth rows the first wait runs, the bad line
    // stops the runner, and the last wait is not reached, which gives one command.
    const Case cases[] = {
        {endless, 0, true},
        {"wait 5\n" + endless + "\nwait 5\n", 1, true},
        {justFits + "\n" + justFits, 2, false},
        {"wait 5\nwait 1e9\nwait 5\n", 1, true},
    };
    for (const Case& c : cases) {
        // The label is cut to 20 characters because some of these scripts are as long as the line
        // limit.
        SCOPED_TRACE(c.script.substr(0, 20));
        std::istringstream script(c.script);
        std::ostringstream output;
        engine::ScriptRunner runner(engine, script, output);
        int commandsRun = 0;
        while (runner.runNext()) ++commandsRun;
        EXPECT_EQ(commandsRun, c.commandsRun);
        EXPECT_EQ(runner.hasFailed(), c.fails);
    }

    // A folder opens like a file here, and every read of it fails.
    std::ifstream folder(std::filesystem::temp_directory_path());
    std::ostringstream output;
    engine::ScriptRunner runner(engine, folder, output);
    EXPECT_FALSE(runner.runNext());
    // An unreadable stream yields no commands, just as an empty script would, so the flag is what
    // tells the two apart.
    EXPECT_TRUE(runner.hasFailed());
}

// What the script holds is echoed in its errors; a terminal must not take
// any of it as an escape sequence.
TEST(ScriptRunner, ErrorsShowUnprintableBytesEscaped) {
    engine::NullBackend backend(400, 800, 400, 800);
    engine::Engine engine(backend);
    const std::pair<std::string, std::string> cases[] = {
        {"\x1b]0;owned\x07\n", "script line 1: unknown command '\\x1b]0;owned\\x07'\n"},
        {"# fine\n\x1b[2Jtap 0.5\r\n", "script line 2: unknown command '\\x1b[2Jtap'\n"},
        {"caf\xc3\xa9\\ \x9b\n", "script line 1: unknown command 'caf\\xc3\\xa9\\\\'\n"},
        {"screenshot /nonexistent/\x1b[31m.png\n", "script line 1: could not save /nonexistent/\\x1b[31m.png: no frames without a display\n"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(expected);
        std::istringstream script(text);
        std::ostringstream output;
        engine::ScriptRunner runner(engine, script, output);
        // Errors go to standard error and not to the runner's output stream, so they have to be
        // captured there.
        testing::internal::CaptureStderr();
        while (runner.runNext()) {
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
    }
}

TEST(ScriptRunner, TapsWaitAndDumpOnTheGameClock) {
    engine::NullBackend backend(400, 800, 400, 800);
    engine::Engine engine(backend);
    engine.scenes.gotoScene("board", engine::SceneEffect::none, 0, {});
    // A touch counts only once its scene has finished entering, so the engine takes a step before
    // the script runs.
    engine.step(16);
    engine::Scene* board = engine.scenes.scene("board");
    ASSERT_NE(board, nullptr);
    int taps = 0;
    engine::NodeHandle button = engine.displayList.createRect(board->view(), 100, 200, 80, 80);
    // dump lists the node under this id with its position as fractions: (100, 200) on 400 by 800
    // gives 0.25 0.25.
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
    // The wait adds 1000 ms and the rest of the script two frames of 1000/60 ms, about 1033.33 ms
    // in all.
    EXPECT_NEAR(engine.clock.now() - start, 1000 + 2 * 1000.0 / 60.0, 1e-6);
    EXPECT_EQ(output.str(), "object playButtonA1 0.25 0.25\nend\n");
}

// The finger goes down at the start, moves to the end over a few frames and
// lifts there.
TEST(ScriptRunner, ADragMovesOneFingerFromStartToEnd) {
    engine::NullBackend backend(400, 800, 400, 800);
    engine::Engine engine(backend);
    engine.scenes.gotoScene("board", engine::SceneEffect::none, 0, {});
    engine.step(16);
    engine::Scene* board = engine.scenes.scene("board");
    ASSERT_NE(board, nullptr);
    std::vector<engine::TouchEvent> events;
    engine::NodeHandle pad = engine.displayList.createRect(board->view(), 200, 400, 400, 800);
    engine.displayList.get(pad)->onTouch = [&](const engine::TouchEvent& event) {
        events.push_back(event);
        return true;
    };
    std::istringstream script("drag 0.5 0.75 0.25 0.25\n");
    std::ostringstream output;
    engine::ScriptRunner runner(engine, script, output);
    while (runner.runNext()) {
    }
    // Three events are the fewest that can show a finger going down, moving and lifting. The exact
    // number of frames is left open, so the middle event stands for the moves.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front().phase, engine::TouchPhase::began);
    // 0.5 of 400 is 200 and 0.75 of 800 is 600; the end point works out the same way to (100,
    // 200).
    EXPECT_EQ(events.front().x, 200);
    EXPECT_EQ(events.front().y, 600);
    EXPECT_EQ(events[events.size() / 2].phase, engine::TouchPhase::moved);
    EXPECT_EQ(events.back().phase, engine::TouchPhase::ended);
    EXPECT_EQ(events.back().x, 100);
    EXPECT_EQ(events.back().y, 200);
}

}  // namespace
