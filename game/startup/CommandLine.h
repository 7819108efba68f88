#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct CommandLine {
    bool headless = false;
    bool trace = false;
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::string dataDir;
    std::string cloudDir;  // the local game service's slots; shared by installs that name the same folder
    std::optional<std::uint32_t> seed;
    std::string scene;
    std::string scriptPath;  // "-" reads standard input
    std::string screenshotPath;
    std::optional<double> screenshotAtMs;
    std::string demoDir;  // play a short demo game headless, saving screenshots here
    bool help = false;
};

// Nothing when the arguments are wrong; `error` then says what.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments, std::string& error);
const char* usageText();
// Every option with a line each, for --help.
const char* helpText();

}  // namespace game
