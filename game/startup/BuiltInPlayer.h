#pragma once

#include "engine/app/Engine.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace game {

// The emoji to find as `dump` shows it: its number and its place in
// fractions of the visible screen.
struct DumpedTarget {
    int number = 0;
    double x = 0.0;
    double y = 0.0;
};

// The game's line after the objects of a dump: "target NUM" on a play screen
// or the tutorial.
void writeTargetLine(const engine::Engine& engine, std::ostream& out);

// Reads one dump, up to its "end", and gives the object named by its target
// number; nothing off a play screen or when that emoji is not shown.
std::optional<DumpedTarget> findTargetInDump(std::istream& dump);

// Plays the way a program reading `dump` through `--script -` does: dumps the
// screen and finds the target in what was printed.
std::optional<DumpedTarget> findTarget(engine::Engine& engine);

// Plays the short game that opened as the first scene with correct taps until
// it ends, saving a few screenshots in folder. Returns the exit code.
int playDemo(engine::Engine& engine, const std::filesystem::path& folder);

}  // namespace game
