// Plays the real game binary through "--script -" for a stretch of game time
// or a number of scene changes as a restless player would: correct, wrong
// and random taps, back keys and waits, on whatever screen it is on (it taps
// what `dump` lists). Fails on a sanitizer report, an unclean exit, a scene
// it cannot leave, or (with --check-memory) resident memory that keeps
// growing once the game has settled.
//
//   blipbash_soak --binary build/blipbash [--minutes M] [--scene-changes N] [--seed N] [--size WxH]
//                 [--record FILE] [--check-memory] [--draw-frames]
// Without either limit it plays a minute of game time. --draw-frames runs
// the game with a window (offscreen where SDL_VIDEODRIVER says so) that
// draws a frame after every command, so the graphics driver's memory counts. The player waits for
// each answer, so a scene change takes a few milliseconds of wall time.
// --record starts from a saved record instead of a first launch, e.g.
// tools/soak/unlocked.json, which opens the short games too.
#include "tools/soak/GameProcess.h"
#include "tools/soak/SoakPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string binary;
    double minutes = 0.0;
    long sceneChanges = 0;
    unsigned seed = 1;
    std::string size = "1080x1920";
    std::string record;
    bool checkMemory = false;
    bool drawFrames = false;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--binary" && hasValue) {
            options.binary = argv[++i];
        } else if (argument == "--minutes" && hasValue) {
            options.minutes = std::atof(argv[++i]);
        } else if (argument == "--scene-changes" && hasValue) {
            options.sceneChanges = std::atol(argv[++i]);
        } else if (argument == "--seed" && hasValue) {
            options.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (argument == "--size" && hasValue) {
            options.size = argv[++i];
        } else if (argument == "--record" && hasValue) {
            options.record = argv[++i];
        } else if (argument == "--check-memory") {
            options.checkMemory = true;
        } else if (argument == "--draw-frames") {
            options.drawFrames = true;
        } else {
            return false;
        }
    }
    if (options.minutes < 0.0 || options.sceneChanges < 0) return false;
    if (options.minutes == 0.0 && options.sceneChanges == 0) options.minutes = 1.0;
    return !options.binary.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "usage: blipbash_soak --binary PATH [--minutes M] [--scene-changes N] [--seed N] [--size WxH]\n"
                     "                     [--record FILE] [--check-memory] [--draw-frames]\n";
        return 2;
    }
    soak::TempDir work;
    if (!options.record.empty()) {
        std::filesystem::create_directories(work.path() / "data");
        std::filesystem::copy_file(options.record, work.path() / "data" / "gameData.json");
    }
    std::vector<std::string> arguments{options.binary, "--trace", "--size", options.size,
                                       "--seed", std::to_string(options.seed), "--data-dir",
                                       (work.path() / "data").string(), "--cloud-dir",
                                       (work.path() / "cloud").string(), "--script", "-"};
    if (!options.drawFrames) arguments.insert(arguments.begin() + 1, "--headless");
    soak::GameProcess game(arguments, work.path() / "stderr.log");
    soak::SoakPlayer player(game, options.seed);
    const soak::SoakResult result = player.play({options.minutes * 60000.0, options.sceneChanges});
    const int exitStatus = game.finish();

    soak::printReport(std::cout, result);
    std::vector<std::string> failures = result.failures;
    if (exitStatus != 0) failures.push_back("the game exited with status " + std::to_string(exitStatus));
    for (const std::string& finding : game.sanitizerFindings()) failures.push_back(finding);
    if (options.checkMemory) {
        if (std::string why = soak::memoryGrowth(result); !why.empty()) failures.push_back(why);
    }
    for (const std::string& failure : failures) std::cout << "FAIL: " << failure << '\n';
    if (!failures.empty()) std::cout << "the game's standard error is kept in " << work.keep() << '\n';
    return failures.empty() ? 0 : 1;
}
