#include "tools/soak/HostileEntries.h"

#include "tools/soak/GameProcess.h"
#include "tools/soak/SoakPlayer.h"

#include <array>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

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

constexpr std::array<Hostile, 5> entryKinds{Hostile::linkOutside, Hostile::fifo, Hostile::folder, Hostile::deviceLink,
                                            Hostile::linkToItself};
const std::map<Hostile, std::string> hostileNames{
    {Hostile::linkOutside, "a link leading outside"},
    {Hostile::fifo, "a FIFO"},
    {Hostile::folder, "a folder"},
    {Hostile::deviceLink, "a link to /dev/zero"},
    {Hostile::linkToItself, "a link to itself"},
    {Hostile::pastReadLimit, "a record past the read limit once indented"},
    {Hostile::asideNamesTaken, "a damaged file with every kept-aside name taken"},
    {Hostile::quitMidGame, "the record at a quit mid-game"},
    {Hostile::terminatedMidGame, "the record at a SIGTERM mid-game"},
};

constexpr int seededGames = 10;
constexpr int slotGamesPastTheLimit = 20;
constexpr int tapsBeforeTheQuit = 4;
// Past it the game's own reader refuses a file.
constexpr std::uintmax_t readLimit = 16 * 1024 * 1024;

bool endsTheRunMidGame(Hostile hostile) { return hostile == Hostile::quitMidGame || hostile == Hostile::terminatedMidGame; }

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The issue's record: its 240 counters followed by two million more, 4 MB
// compact, 22 MB indented.
std::string recordPastTheReadLimitIndented(int games) {
    std::string text = R"({"gameSettingsLanguageOSRead": true, "gpgsDataFirstTime": false, "gpgsDataUserPref": "logged in",)"
                       R"( "inGameAnalyticsTotalGamePlayed": )" +
                       std::to_string(games) + R"(, "inGameAnalyticsBlipbashed": [)";
    for (int count = 0; count < 240; ++count) text += "1,";
    for (int count = 0; count < 2000000; ++count) text += "0,";
    text.back() = ']';
    return text + "}";
}

std::string today() {
    const std::time_t now = std::time(nullptr);
    char date[16];
    std::strftime(date, sizeof date, "%d-%m-%Y", std::localtime(&now));
    return date;
}

// A signed-in player who agreed to analytics and has a cloud copy, so that
// start-up and a game of arena A read and write every file. An earlier version's files are read
// only without a current record beside them.
void seedFolders(const fs::path& folder, const std::string& hostileEntry) {
    if (!isEarlierFile(hostileEntry))
        writeText(folder / "data" / "gameData.json",
                  R"({"gameSettingsLanguageOSRead": true, "gpgsDataFirstTime": false, "gpgsDataUserPref": "logged in",)"
                  R"( "consentPopUpShownOnce": true, "consentDataGoogleAnalytics": true, "inGameAnalyticsTotalGamePlayed": )" +
                      std::to_string(seededGames) + "}");
    const fs::path cloud = folder / "cloud";
    writeText(cloud / "player.json", R"({"signedIn": true})");
    writeText(cloud / "slots.json", R"({"BlipbashGameData": {"description": "Game scores"}})");
    writeText(cloud / "scores.json", R"({"leaderboards": {}, "achievements": {}})");
    // No more games than the local record: the sync uploads over it.
    writeText(cloud / "slots" / "BlipbashGameData", R"({"inGameAnalyticsTotalGamePlayed": 0})");
}

void placeHostile(const fs::path& at, Hostile hostile, const fs::path& outside, bool isFolderName) {
    if (endsTheRunMidGame(hostile)) return;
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
    case Hostile::linkToItself:
        fs::create_symlink(at.filename(), at);
        break;
    case Hostile::pastReadLimit:
        // The slot holds more games than the file, so the sync takes it.
        writeText(at, recordPastTheReadLimitIndented(at.parent_path().filename() == "slots" ? slotGamesPastTheLimit
                                                                                          : seededGames));
        break;
    case Hostile::asideNamesTaken: {
        writeText(at, "{\"inGameAnalyticsTotalGamePlayed\": 3, \"damag");
        const std::string aside = at.string() + ".unreadable-" + today();
        writeText(aside, "kept");
        for (int copy = 2; copy <= 100; ++copy) writeText(aside + "-" + std::to_string(copy), "kept");
        break;
    }
    case Hostile::quitMidGame:
    case Hostile::terminatedMidGame:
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

// Correct taps only, so the game is still running when the script ends or
// the signal comes.
int tapTargets(GameProcess& game, int taps) {
    int made = 0;
    game.send("wait 2500");
    for (int tries = 0; made < taps && tries < 40; ++tries) {
        if (!game.send("dump")) break;
        std::map<std::string, std::string> objects;
        std::string target;
        for (std::string line; game.readLine(line) && line != "end";) {
            std::istringstream words(line);
            std::string kind, id, x, y;
            words >> kind >> id >> x >> y;
            if (kind == "object") objects[id] = x + " " + y;
            if (kind == "target") target = id;
        }
        if (objects.count(target) != 0 && game.send("tap " + objects[target])) ++made;
        game.send("wait 300");
    }
    return made;
}

// Whether the record at the end can be read and still counts its games.
std::vector<std::string> recordFailures(const HostileCase& hostileCase, const fs::path& data) {
    const fs::path record = data / "gameData.json";
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(record, error))) return {"no record was left"};
    if (fs::file_size(record, error) > readLimit) return {"the record left is past the read limit"};
    const nlohmann::json saved = nlohmann::json::parse(readText(record), nullptr, false);
    if (!saved.is_object()) return {"the record left cannot be read"};
    const bool isRecordDamaged = hostileCase.entry == "data/gameData.json" && hostileCase.hostile != Hostile::pastReadLimit &&
                                 !endsTheRunMidGame(hostileCase.hostile);
    const int expectedGames = isEarlierFile(hostileCase.entry) || isRecordDamaged ? 0 : seededGames;
    const int games = saved.value("inGameAnalyticsTotalGamePlayed", -1);
    if (games < expectedGames)
        return {"the record counts " + std::to_string(games) + " games, not " + std::to_string(expectedGames)};
    if (endsTheRunMidGame(hostileCase.hostile) && saved.value("inGameAnalyticsLastScoreA", 0) <= 0)
        return {"the running game's score was not kept"};
    if (hostileCase.hostile == Hostile::asideNamesTaken &&
        readText(data / (fs::path(hostileCase.entry).filename().string() + ".unreadable-" + today() + "-101")).empty())
        return {"the damaged file was not kept aside under a free name"};
    return {};
}

}  // namespace

std::string HostileCase::name() const {
    if (endsTheRunMidGame(hostile)) return hostileNames.at(hostile);
    return entry + " as " + hostileNames.at(hostile);
}

std::vector<HostileCase> hostileCases() {
    std::vector<HostileCase> cases;
    for (const char* file : gameFiles)
        for (Hostile hostile : entryKinds) {
            // The slot folder is a folder already.
            if (hostile == Hostile::folder && std::string(file) == slotFolder) continue;
            cases.push_back({file, hostile});
        }
    for (const char* record : {"data/gameData.json", "cloud/slots/BlipbashGameData"})
        cases.push_back({record, Hostile::pastReadLimit});
    for (const char* damaged : {"data/gameData.json", "data/inGameAnalytics.json"})
        cases.push_back({damaged, Hostile::asideNamesTaken});
    for (Hostile end : {Hostile::quitMidGame, Hostile::terminatedMidGame}) cases.push_back({"data/gameData.json", end});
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
    SoakResult result;
    if (endsTheRunMidGame(hostileCase.hostile)) {
        result.actions = tapTargets(game, tapsBeforeTheQuit);
        if (hostileCase.hostile == Hostile::terminatedMidGame) game.signal(SIGTERM);
    } else {
        result = SoakPlayer(game, run.seed).play({run.gameSeconds * 1000.0, 0});
    }
    const int exitStatus = game.finish();

    std::vector<std::string> failures = result.failures;
    if (exitStatus != 0) failures.push_back("the game exited with status " + std::to_string(exitStatus));
    for (const std::string& finding : game.sanitizerFindings()) failures.push_back(finding);
    if (result.actions == 0) failures.push_back("the game never took a tap");
    if (snapshot(outside) != outsideBefore) failures.push_back("something outside the game's folders changed");
    for (const std::string& failure : recordFailures(hostileCase, folder / "data")) failures.push_back(failure);
    return failures;
}

}  // namespace soak
