/*
 * Turns the command line into a running game and its outcome into an exit status. main parses the
 * arguments and reports exceptions; run opens the script, then builds the backend, the engine and
 * the game in that order, since each is made from the one before. Control then goes to the demo or
 * to the main loop, and both come back to run, which quits the scenes before it asks about unsaved
 * progress. Status 2 means a bad command line or script, 1 an exception or lost progress.
 */
#include "BuildSettings.h"
#include "engine/app/MainLoop.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlPaths.h"
#include "game/SceneNames.h"
#include "game/startup/CommandLine.h"
#include "game/startup/Config.h"
#include "game/startup/ErrorLine.h"
#include "game/startup/StartGame.h"
#include "game/startup/BuiltInPlayer.h"

#include <chrono>
#include <filesystem>
#include <cmath>
#include <fstream>
#include <iostream>

namespace {

// Set before main runs, as near the process start as the program can see.
const auto processStart = std::chrono::steady_clock::now();

constexpr int defaultWindowWidth = 540;
constexpr int defaultWindowHeight = 960;

// Images and sounds sit beside the binary once installed; a build tree
// uses the folder the art step wrote.
std::string findAssetDir() {
    // The test is for the image subfolder, so an assets folder without one falls through to the
    // build setting.
    const std::filesystem::path besideBinary = std::filesystem::path(engine::sdlExecutableFolder()) / "assets";
    if (std::filesystem::is_directory(besideBinary / "image")) return besideBinary.string();
    return settings::assetDir;
}

std::filesystem::path findDataDir(const game::CommandLine& options) {
    // A folder from the command line wins. With no preferences folder either, the data goes to
    // blipbash-data, relative to the working directory.
    if (!options.dataDir.empty()) return options.dataDir;
    const std::string preferences = engine::sdlPreferencesFolder("Blipbash", "Blipbash");
    return preferences.empty() ? std::filesystem::path("blipbash-data") : std::filesystem::path(preferences);
}

// Both traces go to the error stream, and std::endl flushes every line, so the lines written
// before a crash are not lost.
void traceKeys(engine::Engine& engine) {
    engine.setKeyTrace([](const engine::KeyEvent& event) {
        std::cerr << "key " << event.name << ' ' << event.phase << std::endl;
    });
    engine.scenes.setTrace([](const std::string& line) { std::cerr << line << std::endl; });
}

// Opened before anything starts, so a bad script leaves no trace in the data folder.
std::istream* openScript(const std::string& path, std::ifstream& file) {
    // The result points at std::cin or at the caller's file, so that file has to outlive every
    // read of the script.
    if (path == "-") return &std::cin;
    // On some platforms a folder opens as a stream without an error and fails at the first read,
    // so it is ruled out beforehand.
    if (std::filesystem::is_directory(path)) {
        game::printErrorLine("cannot read script " + path + ": it is a folder");
        return nullptr;
    }
    file.open(path);
    if (!file) {
        game::printErrorLine("cannot read script " + path);
        return nullptr;
    }
    return &file;
}

int playUntilTheEnd(engine::Engine& engine, const game::CommandLine& options, std::istream* script) {
    engine::LoopOptions loop;
    loop.headless = options.headless;
    loop.screenshotAtMs = options.screenshotAtMs;
    loop.screenshotPath = options.screenshotPath;
    loop.dumpExtra = [&engine](std::ostream& out) { game::writeTargetLine(engine, out); };
    loop.script = script;
    if (options.trace)
        loop.onFirstFrame = [] {
            const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - processStart;
            std::cerr << "first frame " << std::lround(since.count()) << " ms" << std::endl;
        };
    return engine::runMainLoop(engine, loop);
}

int run(const game::CommandLine& options) {
    // Declared at the top of run because script may point to it until the main loop returns.
    std::ifstream scriptFile;
    std::istream* script = nullptr;
    // Past this line a null script means that none was asked for; one that could not be opened has
    // already ended the run.
    if (!options.scriptPath.empty() && !(script = openScript(options.scriptPath, scriptFile))) return 2;
    // Zero or a negative size counts as not given, so a width of 0 becomes 540.
    const int pixelWidth = options.pixelWidth > 0 ? options.pixelWidth : defaultWindowWidth;
    const int pixelHeight = options.pixelHeight > 0 ? options.pixelHeight : defaultWindowHeight;
    const game::DisplayConfig display = game::config(pixelWidth, pixelHeight);

    engine::SdlBackendOptions backendOptions;
    const bool isDemo = !options.demoDir.empty();
    backendOptions.headless = options.headless || isDemo;
    backendOptions.pixelWidth = pixelWidth;
    backendOptions.pixelHeight = pixelHeight;
    backendOptions.contentWidth = display.contentWidth;
    backendOptions.contentHeight = display.contentHeight;
    backendOptions.assetDir = findAssetDir();
    backendOptions.title = "Blipbash";
    engine::SdlBackend backend(backendOptions);

    engine::Engine engine(backend);
    // Set before startGame, so that key and scene events during startup can be traced too.
    if (options.trace) traceKeys(engine);

    game::StartupOptions startup;
    startup.dataDir = findDataDir(options);
    startup.cloudDir = options.cloudDir;
    // The demo plays the shortest game of arena A.
    startup.firstScene = isDemo ? game::sceneNames::playScreenA1 : options.scene;
    startup.seed = options.seed;
    std::unique_ptr<game::Game> game = game::startGame(engine, startup);
    const int status = isDemo ? game::playDemo(engine, options.demoDir) : playUntilTheEnd(engine, options, script);
    // A closed window, SIGTERM or SIGINT (SDL makes each a quit event) and
    // the end of a script all end here: a running game keeps its place.
    engine.scenes.quitAll();
    // A run that already failed keeps its own status; lost progress turns only a 0 into 1.
    if (status == 0 && game->hasUnsavedProgress()) {
        game::printErrorLine("progress of this run could not be saved in " + startup.dataDir.string());
        return 1;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<game::CommandLine> options = game::parseCommandLine({argv + 1, argv + argc}, error);
    if (!options) {
        game::printErrorLine(error);
        std::cerr << game::usageText();
        return 2;
    }
    if (options->help) {
        std::cout << game::usageText() << '\n' << game::helpText();
        return 0;
    }
    // An exception leaving run unwinds its locals in reverse order, the game before the engine and
    // the engine before the backend.
    try {
        return run(*options);
    } catch (const std::exception& failure) {
        game::printErrorLine(failure.what());
        return 1;
    }
}
