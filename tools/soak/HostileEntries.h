#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace soak {

// What another program may leave at the name of a file the game reads or writes.
enum class Hostile { linkOutside, fifo, folder, deviceLink };

struct HostileCase {
    std::string entry;  // relative to the run's folder: "data/..." or "cloud/..."
    Hostile hostile;

    std::string name() const;
};

// Every file of the data and cloud folders, each with every hostile entry
// that can stand in its place.
std::vector<HostileCase> hostileCases();

struct HostileRun {
    std::string binary;
    double gameSeconds = 2.0;
    unsigned seed = 1;
};

// Plays the game over a run folder holding the case's entry; gives what went
// wrong, none when the game started, played, exited cleanly and left
// everything outside its data and cloud folders as it was.
std::vector<std::string> playHostileCase(const HostileCase& hostileCase, const HostileRun& run,
                                         const std::filesystem::path& folder);

}  // namespace soak
