/*
 * Plays a script one command per runNext call, as touches, keys and clock steps on the engine.
 * runNext pulls lines through readLine, passes over blanks and comments, has the line parsed and
 * then runs the matching action. Each failure ends in fail, which sets `failed`; from then on
 * readLine gives nothing, so runNext stays false and hasFailed tells a broken script from a
 * finished one.
 */
#include "engine/script/ScriptRunner.h"

#include "engine/script/EscapeUnprintable.h"

#include <iostream>
#include <istream>
#include <ostream>

namespace engine {

namespace {
constexpr double frameMs = 1000.0 / 60.0;
// Six frames of 1000/60 ms make the tenth of a second a drag takes.
constexpr int dragFrames = 6;
}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, std::istream& lines, std::ostream& output)
    : engine(engine), lines(lines), output(output) {}

bool ScriptRunner::runNext() {
    std::string line;
    while (readLine(line)) {
        const auto first = line.find_first_not_of(" \t\r");
        // Skipped lines have still been counted by readLine, so error messages match the line
        // numbers of the script.
        if (first == std::string::npos || line[first] == '#') continue;
        std::string error;
        std::optional<ScriptCommand> command = parseScriptLine(line, error);
        if (!command) return fail(error);
        switch (command->kind) {
        case ScriptCommand::Kind::wait:
            engine.advance(command->waitMs);
            break;
        case ScriptCommand::Kind::tap:
            tap(command->x, command->y);
            break;
        case ScriptCommand::Kind::drag:
            drag(*command);
            break;
        case ScriptCommand::Kind::key:
            engine.key({command->argument, "down"});
            engine.key({command->argument, "up"});
            engine.step(frameMs);
            break;
        case ScriptCommand::Kind::screenshot:
            // Earlier commands moved the clock without drawing here, and the backend reads back
            // what the renderer holds, so the current state is drawn first.
            engine.render();
            if (const std::string why = engine.backend.saveScreenshot(command->argument); !why.empty())
                return fail("could not save " + command->argument + ": " + why);
            break;
        case ScriptCommand::Kind::dump:
            dump();
            break;
        }
        return true;
    }
    return false;
}

// An empty line ended by a newline gives true with `line` empty; only an empty line at the end of
// the stream means the script is over. A last line without its newline still counts.
bool ScriptRunner::readLine(std::string& line) {
    line.clear();
    if (failed) return false;
    ++lineNumber;
    for (;;) {
        const std::istream::int_type next = lines.get();
        if (next == std::istream::traits_type::eof()) break;
        if (next == '\n') return true;
        // Checked before the character is added, so 4096 characters pass and the 4097th fails.
        if (line.size() == longestScriptLine)
            return fail("longer than " + std::to_string(longestScriptLine) + " characters");
        line.push_back(static_cast<char>(next));
    }
    // get() returns eof for a read error as well as for the end, so the two are told apart here.
    if (lines.bad()) return fail("the script could not be read");
    return !line.empty();
}

// Returns false so that callers can report and leave in one statement. Flushing first puts earlier
// dumps out before the message.
bool ScriptRunner::fail(const std::string& error) {
    output.flush();
    std::cerr << "script line " << lineNumber << ": " << escapeUnprintable(error) << '\n';
    failed = true;
    return false;
}

void ScriptRunner::tap(double fractionX, double fractionY) {
    const ContentMetrics& metrics = engine.metrics();
    const double x = metrics.visibleX(fractionX);
    const double y = metrics.visibleY(fractionY);
    // Press and release each get a frame of their own, so the game runs once with the finger down.
    engine.touch(TouchPhase::began, 1, x, y);
    engine.step(frameMs);
    engine.touch(TouchPhase::ended, 1, x, y);
    engine.step(frameMs);
}

void ScriptRunner::drag(const ScriptCommand& command) {
    const ContentMetrics& metrics = engine.metrics();
    const Point from{metrics.visibleX(command.x), metrics.visibleY(command.y)};
    const Point to{metrics.visibleX(command.toX), metrics.visibleY(command.toY)};
    engine.touch(TouchPhase::began, 1, from.x, from.y);
    engine.step(frameMs);
    for (int k = 1; k <= dragFrames; ++k) {
        // From x 0 to 60 the finger goes 10, 20 and so on to 60: the last move has part 1 and
        // already reaches the end, where the touch is then lifted.
        const double part = static_cast<double>(k) / dragFrames;
        engine.touch(TouchPhase::moved, 1, from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part);
        engine.step(frameMs);
    }
    engine.touch(TouchPhase::ended, 1, to.x, to.y);
    engine.step(frameMs);
}

// Walks the current scene and then the overlay depth first with a stack of its own. Roots and
// children are pushed in reverse, so they are popped in their listed order, a parent before its
// children.
void ScriptRunner::dump() {
    const ContentMetrics& metrics = engine.metrics();
    std::vector<NodeHandle> roots;
    if (Scene* below = engine.scenes.scene(engine.scenes.currentSceneName())) roots.push_back(below->view());
    if (Scene* overlay = engine.scenes.overlay()) roots.push_back(overlay->view());
    const DisplayList& displayList = engine.displayList;
    std::vector<NodeHandle> pending(roots.rbegin(), roots.rend());
    while (!pending.empty()) {
        const NodeHandle handle = pending.back();
        pending.pop_back();
        const Node* node = displayList.get(handle);
        // Leaves before the children are pushed, so the whole branch is skipped. The checks
        // further down skip only the node itself.
        if (!node || (!node->isVisible && !node->isHitTestable)) continue;
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) pending.push_back(*child);
        if (!node->onTouch && !node->onTap) continue;
        const std::string& id = node->id.empty() ? node->name : node->id;
        if (id.empty()) continue;
        // The middle of what the player sees: groups have no box, so their origin.
        const std::optional<DisplayList::Box> box = displayList.localBounds(*node);
        const Point local = box ? Point{(box->left + box->right) / 2.0, (box->top + box->bottom) / 2.0} : Point{};
        const Point middle = displayList.worldTransform(handle).apply(local);
        // Turned back into fractions of the visible content, the form tap reads: with origin 100
        // and width 400, a middle at 300 prints 0.5.
        output << "object " << id << ' ' << (middle.x - metrics.originX) / metrics.visibleWidth << ' '
               << (middle.y - metrics.originY) / metrics.visibleHeight << '\n';
    }
    if (dumpExtra) dumpExtra(output);
    // endl also flushes, so a program waiting for "end" gets the whole dump before it sends more
    // lines.
    output << "end" << std::endl;
}

}  // namespace engine
