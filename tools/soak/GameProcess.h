#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace soak {

// A fresh folder for one run, removed at the end unless kept.
class TempDir final {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return root; }
    // Leaves the folder behind for a look after a failure.
    std::string keep();

private:
    std::filesystem::path root;
    bool isKept = false;
};

// The game binary run with its script on a pipe: lines go to its standard
// input, its standard output is read line by line, and its standard error
// (the trace, and any sanitizer report) goes to a file read as it grows.
class GameProcess final {
public:
    GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& errorLog);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // False once the game has stopped reading.
    bool send(const std::string& line);
    // The next line of its output without the line end; false at its end.
    bool readLine(std::string& line);
    // Lines its standard error gained since the last call.
    std::vector<std::string> newErrorLines();
    struct Resident {
        long totalKb = 0;
        // Heap and other private memory; the rest is mostly files paged
        // in, such as a font first needed by a language the player chose.
        long anonymousKb = 0;
    };
    // Resident memory now; zeros once it has ended.
    Resident resident() const;
    // Ends the script, waits for the game and gives its exit status (128 + signal when killed).
    int finish();
    // Sends the game a signal, as a desktop session ending would.
    void signal(int number) const;
    // Lines of the standard error that report a sanitizer finding.
    std::vector<std::string> sanitizerFindings() const;

private:
    pid_t child = -1;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
    std::filesystem::path errorLogPath;
    std::FILE* errorLog = nullptr;
    std::string partialErrorLine;
    int exitStatus = -1;
};

}  // namespace soak
