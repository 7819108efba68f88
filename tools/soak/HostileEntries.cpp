#include "tools/soak/HostileEntries.h"

#include "tools/soak/GameProcess.h"
#include "tools/soak/SoakPlayer.h"

#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include <sys/stat.h>

namespace soak {

namespace fs = std::filesystem;

namespace {

// The temp names are those an earlier version always saved through.
constexpr std::array<const char*, 15> gameFiles{
    "data/gameData.json",       "data/gameData.json.tmp",       "data/gameSettings.json",
    "data/gpgsData.json",       "data/inGameAnalytics.json",    "data/analytics.jsonl",
    "cloud/player.json",        "cloud/player.json.tmp",        "cloud/slots.json",
    "cloud/slots.json.tmp",     "cloud/scores.json",            "cloud/scores.json.tmp",
    "cloud/slots/BlipbashGameData", "cloud/slots/BlipbashGameData.tmp", "cloud/slots",
};
constexpr const char* slotFolder = "cloud/slots";

bool isEarlierFile(const std::string& entry) {
    return entry == "data/gameSettings.json" || entry == "data/gpgsData.json" || entry == "data/inGameAnalytics.json";
}

const std::map<Hostile, std::string> hostileNames{{Hostile::linkOutside, "a link leading outside"},
                                                  {Hostile::fifo, "a FIFO"},
                                                  {Hostile::folder, "a folder"},
                                                  {Hostile::deviceLink, "a link to /dev/zero"}};

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A signed-in player who agreed to analytics and has a cloud copy, so that
// start-up and a game of arena A read and write every file. An earlier version's files are read
// only without a current record beside them.
void seedFolders(const fs::path& folder, const std::string& hostileEntry) {
    if (!isEarlierFile(hostileEntry))
        writeText(folder / "data" / "gameData.json",
                  R"({"gameSettingsLanguageOSRead": true, "gpgsDataFirstTime": false, "gpgsDataUserPref": "logged in",)"
                  R"( "consentPopUpShownOnce": true, "consentDataGoogleAnalytics": true})");
    const fs::path cloud = folder / "cloud";
    writeText(cloud / "player.json", R"({"signedIn": true})");
    writeText(cloud / "slots.json", R"({"BlipbashGameData": {"description": "Game scores"}})");
    writeText(cloud / "scores.json", R"({"leaderboards": {}, "achievements": {}})");
    // No more games than the local record: the sync uploads over it.
    writeText(cloud / "slots" / "BlipbashGameData", R"({"inGameAnalyticsTotalGamePlayed": 0})");
}

void placeHostile(const fs::path& at, Hostile hostile, const fs::path& outside, bool isFolderName) {
    fs::remove_all(at);
    fs::create_directories(at.parent_path());
    switch (hostile) {
    case Hostile::linkOutside:
        fs::create_symlink(isFolderName ? outside : outside / "canary", at);
        break;
    case Hostile::fifo:
        if (::mkfifo(at.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO at " + at.string());
        break;
    case Hostile::folder:
        writeText(at / "inside", "something");
        break;
    case Hostile::deviceLink:
        fs::create_symlink("/dev/zero", at);
        break;
    }
}

// Names, kinds, bytes and times of everything in the folder.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        std::string state = std::to_string(static_cast<int>(status.type()));
        if (fs::is_regular_file(status))
            state += " " + readText(entry.path()) + " " +
                     std::to_string(fs::last_write_time(entry.path()).time_since_epoch().count());
        entries[fs::relative(entry.path(), folder).string()] = state;
    }
    return entries;
}

}  // namespace

std::string HostileCase::name() const { return entry + " as " + hostileNames.at(hostile); }

std::vector<HostileCase> hostileCases() {
    std::vector<HostileCase> cases;
    for (const char* file : gameFiles)
        for (const auto& [hostile, name] : hostileNames) {
            // The slot folder is a folder already.
            if (hostile == Hostile::folder && std::string(file) == slotFolder) continue;
            cases.push_back({file, hostile});
        }
    return cases;
}

std::vector<std::string> playHostileCase(const HostileCase& hostileCase, const HostileRun& run, const fs::path& folder) {
    const fs::path outside = folder / "outside";
    writeText(outside / "canary", "outside the game's folders");
    seedFolders(folder, hostileCase.entry);
    fs::create_directories(folder / "data");
    placeHostile(folder / hostileCase.entry, hostileCase.hostile, outside, hostileCase.entry == slotFolder);
    const std::map<std::string, std::string> outsideBefore = snapshot(outside);

    const std::vector<std::string> arguments{run.binary, "--headless", "--trace", "--seed", std::to_string(run.seed),
                                             "--scene", "playScreenA", "--data-dir", (folder / "data").string(),
                                             "--cloud-dir", (folder / "cloud").string(), "--script", "-"};
    GameProcess game(arguments, folder / "stderr.log");
    SoakPlayer player(game, run.seed);
    const SoakResult result = player.play({run.gameSeconds * 1000.0, 0});
    const int exitStatus = game.finish();

    std::vector<std::string> failures = result.failures;
    if (exitStatus != 0) failures.push_back("the game exited with status " + std::to_string(exitStatus));
    for (const std::string& finding : game.sanitizerFindings()) failures.push_back(finding);
    if (result.actions == 0) failures.push_back("the game never took a tap");
    if (snapshot(outside) != outsideBefore) failures.push_back("something outside the game's folders changed");
    return failures;
}

}  // namespace soak
