#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One line of a play script: "wait MS", "tap X Y" (fractions of the visible
// content), "drag X Y TOX TOY" (a finger moved from one point to the other
// in a tenth of a second, then lifted), "key back", "screenshot FILE",
// "dump". Blank lines and lines starting with '#' are skipped by the reader.
struct ScriptCommand {
    enum class Kind { wait, tap, drag, key, screenshot, dump };
    Kind kind = Kind::wait;
    double waitMs = 0.0;
    double x = 0.0;
    double y = 0.0;
    double toX = 0.0;  // where a drag ends
    double toY = 0.0;
    std::string argument;  // key name or file
};

// Longer waits (and screenshot times) are refused: the game clock steps a
// frame at a time, so a run of days would look like a hang.
constexpr double longestWaitMs = 60.0 * 60.0 * 1000.0;
// Longer lines are refused rather than buffered without end.
constexpr std::size_t longestScriptLine = 4096;

// Nothing when the line is not a command; `error` then says why.
std::optional<ScriptCommand> parseScriptLine(std::string_view line, std::string& error);

}  // namespace engine
