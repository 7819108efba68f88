/*
 * Turns one line of script text into a ScriptCommand by reading its words from a stream. The first
 * word picks a branch, which reads its arguments straight into the command and returns it only
 * when they all parse, pass their checks and leave nothing behind. A branch that doesn't return
 * sets its own message and drops to the shared empty result at the end, so `error` is written only
 * on failure.
 */
#include "engine/script/ScriptCommand.h"

#include <cmath>
#include <sstream>

namespace engine {

namespace {
// The only key the game listens for; any other name would be pressed unheard.
constexpr std::string_view knownKey = "back";

bool isWaitTime(double ms) { return std::isfinite(ms) && ms >= 0.0 && ms <= longestWaitMs; }
}  // namespace

std::optional<ScriptCommand> parseScriptLine(std::string_view line, std::string& error) {
    std::istringstream words{std::string(line)};
    std::string verb;
    words >> verb;
    ScriptCommand command;
    // Takes a word from the stream to find out, so it must run after the arguments are read; the
    // && chains below keep that order.
    auto noTrailing = [&]() {
        std::string extra;
        return !(words >> extra);
    };
    if (verb == "wait") {
        command.kind = ScriptCommand::Kind::wait;
        // "wait 250ms" reads 250, then fails on the leftover "ms".
        if (words >> command.waitMs && isWaitTime(command.waitMs) && noTrailing()) return command;
        // The cast drops the decimals: 3600000, not 3600000.000000.
        error = "wait needs a number of milliseconds from 0 to " + std::to_string(static_cast<long>(longestWaitMs));
    } else if (verb == "tap") {
        command.kind = ScriptCommand::Kind::tap;
        if (words >> command.x >> command.y && noTrailing()) return command;
        error = "tap needs X and Y as fractions of the visible content";
    } else if (verb == "drag") {
        command.kind = ScriptCommand::Kind::drag;
        if (words >> command.x >> command.y >> command.toX >> command.toY && noTrailing()) return command;
        error = "drag needs X Y TOX TOY as fractions of the visible content";
    } else if (verb == "key") {
        command.kind = ScriptCommand::Kind::key;
        if (words >> command.argument && command.argument == knownKey && noTrailing()) return command;
        error = "key needs a key name: " + std::string(knownKey);
    } else if (verb == "screenshot") {
        command.kind = ScriptCommand::Kind::screenshot;
        if (words >> command.argument && noTrailing()) return command;
        error = "screenshot needs a file name";
    } else if (verb == "dump") {
        command.kind = ScriptCommand::Kind::dump;
        if (noTrailing()) return command;
        error = "dump takes nothing";
    } else {
        error = "unknown command '" + verb + "'";
    }
    return std::nullopt;
}

}  // namespace engine
