#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace soak {

// What another program may leave at the name of a file the game reads or
// writes or in place of a folder of the game, or how the run ends: a quit or
// SIGTERM while a game of arena A is under way.
enum class Hostile {
    linkOutside,
    fifo,
    folder,
    deviceLink,
    linkToItself,
    hardLinkOutside,  // a second name of a file outside
    manyKeys,         // an object of 200,000 keys, under the read limit
    readOnly,         // the game's own folder, not writable
    pastReadLimit,    // a record written compact that indented would pass the read limit
    asideNamesTaken,  // damaged, with every kept-aside name up to "-100" taken
    quitMidGame,
    terminatedMidGame,
};

struct HostileCase {
    std::string entry;  // relative to the run's folder: "data/...", "cloud/..." or the script's screenshot
    Hostile hostile;
    bool isCloudDirNamed = true;  // else the game finds the default cloud folder, beside the data folder

    std::string name() const;
};

// Every file of the data and cloud folders and the screenshot the script
// takes, each with every hostile entry that can stand in its place; the
// folders read-only; the damaged records where they are read; the two ends
// of a run mid-game.
std::vector<HostileCase> hostileCases();

struct HostileRun {
    std::string binary;
    double gameSeconds = 2.0;
    unsigned seed = 1;
};

// Plays the game over a run folder holding the case's entry, ending with a
// screenshot unless the run ends mid-game; gives what went wrong, none when
// the game started, played, exited cleanly, left everything outside its data
// and cloud folders as it was, and left a record it can read holding at
// least the games it started with. A folder it cannot write must be refused
// at start, leaving the data folder as it was, and a screenshot it cannot
// write must be told.
std::vector<std::string> playHostileCase(const HostileCase& hostileCase, const HostileRun& run,
                                         const std::filesystem::path& folder);

}  // namespace soak
