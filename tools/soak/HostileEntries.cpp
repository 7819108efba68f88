/*
 * Checks that the game copes when something unexpected lies at one of its files or folders, or
 * when a run ends mid-game. hostileCases lists the pairs of place and kind, and playHostileCase
 * runs one: it writes a canary outside the game's folders, seeds the data and cloud folders,
 * places the hostile entry and only then starts the game. The run takes one of three courses:
 * refused at start, ended mid-game, or played at random up to a screenshot. Afterwards the log,
 * the outside folder and the saved record are checked. An empty list of failures means the case
 * passed.
 */
#include "tools/soak/HostileEntries.h"

#include "tools/soak/GameProcess.h"
#include "tools/soak/SoakPlayer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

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
constexpr const char* screenshot = "shot.png";
constexpr std::array<const char*, 3> gameFolders{"data", "cloud", slotFolder};
// A slot list of this many slots is 13 MB, under the read limit.
constexpr int manyKeyCount = 200000;

bool isEarlierFile(const std::string& entry) {
    return entry == "data/gameSettings.json" || entry == "data/gpgsData.json" || entry == "data/inGameAnalytics.json";
}

// The kinds tried at every place canStandIn allows; the other four suit only certain files and are
// added separately in hostileCases.
constexpr std::array<Hostile, 8> entryKinds{Hostile::linkOutside,  Hostile::fifo,            Hostile::folder,
                                            Hostile::deviceLink,   Hostile::linkToItself,    Hostile::hardLinkOutside,
                                            Hostile::manyKeys,     Hostile::readOnly};
const std::map<Hostile, std::string> hostileNames{
    {Hostile::linkOutside, "a link leading outside"},
    {Hostile::fifo, "a FIFO"},
    {Hostile::folder, "a folder"},
    {Hostile::deviceLink, "a link to /dev/zero"},
    {Hostile::linkToItself, "a link to itself"},
    {Hostile::hardLinkOutside, "a second name of a file outside"},
    {Hostile::manyKeys, "an object of 200,000 keys"},
    {Hostile::readOnly, "a read-only folder"},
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

bool isFolder(const std::string& entry) {
    return std::find(gameFolders.begin(), gameFolders.end(), entry) != gameFolders.end();
}

bool isReadAsJson(const std::string& entry) {
    return entry.ends_with(".json") || entry == "cloud/slots/BlipbashGameData";
}

// Decides which kinds make sense where. data/gameData.json takes seven of the eight in entryKinds,
// all but readOnly; data/gameData.json.tmp takes six, as manyKeys drops out too; cloud/slots takes
// the FIFO, the three symbolic links and readOnly; data and cloud take readOnly alone.
bool canStandIn(Hostile hostile, const std::string& entry) {
    switch (hostile) {
    case Hostile::folder:
    case Hostile::hardLinkOutside:
        return !isFolder(entry);
    case Hostile::manyKeys:
        return isReadAsJson(entry);
    case Hostile::readOnly:
        return isFolder(entry);
    default:
        // A link for the data or cloud folder is the player's own choice.
        return !isFolder(entry) || entry == slotFolder;
    }
}

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Gives an empty string for a file that cannot be opened; recordFailures relies on that to notice
// a missing kept-aside file.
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

// placeHostile and recordFailures both build kept-aside names from this, so its form has to match
// the one the game puts in them.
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

// The seeded object, if any, with many keys before its own.
std::string withManyKeys(const std::string& object) {
    std::string text = "{";
    for (int k = 0; k < manyKeyCount; ++k) text += "\"key" + std::to_string(k) + R"(":{"description":"Game scores"},)";
    const std::size_t open = object.find('{');
    const std::string members = open == std::string::npos ? "}" : object.substr(open + 1);
    // True when the seeded object has no members, as in "{}" or an empty file: then the trailing
    // comma turns into the closing brace. Otherwise {"signedIn": true} leaves "signedIn": true} as
    // members, which follows the comma and closes the object itself.
    if (members.find_first_not_of(" \n") == members.find('}')) {
        text.back() = '}';
        return text;
    }
    return text + members;
}

// Root writes through a folder's mode bits: for root, a read-only bind
// mount in a mount namespace of this case's own, which the game inherits.
void makeReadOnly(const fs::path& folder) {
    fs::create_directories(folder);
    if (::geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        return;
    }
    // The order matters: the new namespace comes first, then MS_PRIVATE keeps later mounts from
    // spreading to the parent namespace, then the folder is bound onto itself to become a mount
    // point, and a remount adds read-only, which the first bind call would not apply.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        throw std::runtime_error("cannot make " + folder.string() + " read-only: " + std::strerror(errno));
}

// The folder can be emptied again once the case is over.
void makeWritable(const fs::path& folder) {
    std::error_code ignored;
    // Gives back the owner's bit only, enough for deleting entries. After the bind mount the
    // change fails, as the mount is read-only, and the error is dropped.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add, ignored);
}

void placeHostile(const fs::path& at, Hostile hostile, const fs::path& outside, bool isFolderName) {
    if (endsTheRunMidGame(hostile)) return;
    // Returns before remove_all below, as the folder has to keep its seeded files.
    if (hostile == Hostile::readOnly) return makeReadOnly(at);
    // Read before the entry is removed; the many keys are put in front of this text.
    const std::string seeded = hostile == Hostile::manyKeys ? readText(at) : "";
    fs::remove_all(at);
    fs::create_directories(at.parent_path());
    switch (hostile) {
    case Hostile::linkOutside:
        // A link at cloud/slots leads to the outside folder, one at a file's name to the canary
        // file, so a write through either shows up in the outside snapshot.
        fs::create_symlink(isFolderName ? outside : outside / "canary", at);
        break;
    case Hostile::fifo:
        // Opening a FIFO to read normally blocks until a writer comes, so a game that opens it
        // blindly would hang.
        if (::mkfifo(at.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO at " + at.string());
        break;
    case Hostile::folder:
        writeText(at / "inside", "something");
        break;
    case Hostile::deviceLink:
        // /dev/zero never ends, so reading it whole would never finish.
        fs::create_symlink("/dev/zero", at);
        break;
    case Hostile::linkToItself:
        // The target is the bare name, resolved beside the link, so following it runs in a circle
        // and fails.
        fs::create_symlink(at.filename(), at);
        break;
    case Hostile::hardLinkOutside:
        // This one is a regular file and passes a check for links; writing into it in place would
        // change the canary, while replacing the name would not.
        fs::create_hard_link(outside / "canary", at);
        break;
    case Hostile::manyKeys:
        writeText(at, withManyKeys(seeded));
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
        // The plain name and the copies -2 to -100 make 100 names taken; the first free one ends
        // in -101, which recordFailures looks for.
        for (int copy = 2; copy <= 100; ++copy) writeText(aside + "-" + std::to_string(copy), "kept");
        break;
    }
    case Hostile::readOnly:
    case Hostile::quitMidGame:
    case Hostile::terminatedMidGame:
        break;
    }
}

// Names, kinds, bytes and times of everything in the folder.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // symlink_status looks at the entry itself, so a link is recorded as a link. Only regular
        // files are read: reading a FIFO could block and a device might never end.
        const fs::file_status status = entry.symlink_status();
        std::string state = std::to_string(static_cast<int>(status.type()));
        if (fs::is_regular_file(status))
            state += " " + readText(entry.path()) + " " +
                     std::to_string(fs::last_write_time(entry.path()).time_since_epoch().count());
        // The write time is part of the state, so a file rewritten with the same bytes still
        // counts as changed.
        entries[fs::relative(entry.path(), folder).string()] = state;
    }
    return entries;
}

// Correct taps only, so the game is still running when the script ends or
// the signal comes.
int tapTargets(GameProcess& game, int taps) {
    int made = 0;
    game.send("wait 2500");
    // At most 40 tries with 300 ms between them, so with the first wait the loop scripts up to
    // 14.5 s of waiting when no target shows.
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
        // A tap needs the target's position from the same dump; a target not listed among the
        // objects uses up a try without a tap.
        if (objects.count(target) != 0 && game.send("tap " + objects[target])) ++made;
        game.send("wait 300");
    }
    return made;
}

// Whether the record at the end can be read and still counts its games.
std::vector<std::string> recordFailures(const HostileCase& hostileCase, const fs::path& data) {
    const fs::path record = data / "gameData.json";
    std::error_code error;
    // The record itself must be a regular file: a link still at its name counts as no record,
    // whatever it leads to.
    if (!fs::is_regular_file(fs::symlink_status(record, error))) return {"no record was left"};
    if (fs::file_size(record, error) > readLimit) return {"the record left is past the read limit"};
    // With exceptions off, text that does not parse gives a discarded value, which is not an
    // object.
    const nlohmann::json saved = nlohmann::json::parse(readText(record), nullptr, false);
    if (!saved.is_object()) return {"the record left cannot be read"};
    // Cases where the record's own text was replaced by something without a readable count. With a
    // FIFO at data/gameData.json a count of 0 is enough, whereas the pastReadLimit and manyKeys
    // forms still hold the 10 games and must keep them.
    const bool isRecordDamaged = hostileCase.entry == "data/gameData.json" && hostileCase.hostile != Hostile::pastReadLimit &&
                                 hostileCase.hostile != Hostile::manyKeys && !endsTheRunMidGame(hostileCase.hostile);
    const int expectedGames = isEarlierFile(hostileCase.entry) || isRecordDamaged ? 0 : seededGames;
    // A missing count reads as -1 and so fails even where 0 is enough.
    const int games = saved.value("inGameAnalyticsTotalGamePlayed", -1);
    if (games < expectedGames)
        return {"the record counts " + std::to_string(games) + " games, not " + std::to_string(expectedGames)};
    // The taps hit targets only, so the unfinished game should have a score above 0 to save.
    if (endsTheRunMidGame(hostileCase.hostile) && saved.value("inGameAnalyticsLastScoreA", 0) <= 0)
        return {"the running game's score was not kept"};
    if (hostileCase.hostile == Hostile::asideNamesTaken &&
        readText(data / (fs::path(hostileCase.entry).filename().string() + ".unreadable-" + today() + "-101")).empty())
        return {"the damaged file was not kept aside under a free name"};
    return {};
}

bool isLineAmong(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// A folder that cannot be written is refused before anything is read or saved.
std::vector<std::string> checkRefusedAtStart(GameProcess& game, const fs::path& dataFolder,
                                             const std::map<std::string, std::string>& dataBefore) {
    std::vector<std::string> failures;
    const int exitStatus = game.finish();
    if (exitStatus != 1) failures.push_back("the game exited with status " + std::to_string(exitStatus) + ", not 1");
    if (!isLineAmong(game.newErrorLines(), "folder: cannot write in"))
        failures.push_back("no line on standard error says the folder cannot be written");
    if (snapshot(dataFolder) != dataBefore) failures.push_back("the data folder changed");
    return failures;
}

// Plays at random, then takes a screenshot, which only a new name or a
// regular file takes.
std::vector<std::string> playThenScreenshot(GameProcess& game, const HostileCase& hostileCase, const HostileRun& run,
                                            const fs::path& shot) {
    const SoakResult result = SoakPlayer(game, run.seed).play({run.gameSeconds * 1000.0, 0});
    game.send("screenshot " + shot.string());
    const int exitStatus = game.finish();
    // A hard link is a regular file, so the picture can be saved there with exit status 0; with
    // any other kind at shot.png the game must exit with 1.
    const bool isShotRefused = hostileCase.entry == screenshot && hostileCase.hostile != Hostile::hardLinkOutside;
    std::vector<std::string> failures = result.failures;
    if (exitStatus != (isShotRefused ? 1 : 0)) failures.push_back("the game exited with status " + std::to_string(exitStatus));
    if (isShotRefused && !isLineAmong(game.newErrorLines(), "could not save " + shot.string()))
        failures.push_back("the screenshot that could not be saved was not told");
    if (result.actions == 0) failures.push_back("the game never took a tap");
    return failures;
}

std::vector<std::string> endMidGame(GameProcess& game, Hostile hostile) {
    const int taps = tapTargets(game, tapsBeforeTheQuit);
    // Sent before finish closes the script, since the end of the script would also end the game.
    if (hostile == Hostile::terminatedMidGame) game.signal(SIGTERM);
    const int exitStatus = game.finish();
    std::vector<std::string> failures;
    // A SIGTERM has to be handled by the game: dying from it would give 143 here.
    if (exitStatus != 0) failures.push_back("the game exited with status " + std::to_string(exitStatus));
    if (taps == 0) failures.push_back("the game never took a tap");
    return failures;
}

}  // namespace

std::string HostileCase::name() const {
    if (endsTheRunMidGame(hostile)) return hostileNames.at(hostile);
    return entry + " as " + hostileNames.at(hostile) + (isCloudDirNamed ? "" : ", found as the default cloud folder");
}

std::vector<HostileCase> hostileCases() {
    std::vector<std::string> entries(gameFiles.begin(), gameFiles.end());
    entries.insert(entries.end(), {screenshot, "data", "cloud"});
    std::vector<HostileCase> cases;
    for (const std::string& entry : entries)
        for (Hostile hostile : entryKinds)
            if (canStandIn(hostile, entry)) cases.push_back({entry, hostile});
    cases.push_back({"cloud", Hostile::readOnly, false});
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
    // The cases for an earlier version's files seed nothing in the data folder, so it may not
    // exist yet.
    fs::create_directories(folder / "data");
    const fs::path at = folder / hostileCase.entry;
    placeHostile(at, hostileCase.hostile, outside, hostileCase.entry == slotFolder);
    const std::map<std::string, std::string> outsideBefore = snapshot(outside);

    std::vector<std::string> arguments{run.binary, "--headless", "--trace", "--seed", std::to_string(run.seed),
                                       "--scene", "playScreenA", "--data-dir", (folder / "data").string()};
    if (hostileCase.isCloudDirNamed) arguments.insert(arguments.end(), {"--cloud-dir", (folder / "cloud").string()});
    arguments.insert(arguments.end(), {"--script", "-"});
    // A read-only cloud/slots does not stop the start; that case is played through like the
    // others.
    const bool isRefusedAtStart = hostileCase.hostile == Hostile::readOnly && hostileCase.entry != slotFolder;
    std::map<std::string, std::string> dataBefore;
    if (isRefusedAtStart) dataBefore = snapshot(folder / "data");
    // The log lies beside the data and cloud folders, so its growth does not touch either
    // snapshot.
    GameProcess game(arguments, folder / "stderr.log");

    std::vector<std::string> failures;
    if (isRefusedAtStart)
        failures = checkRefusedAtStart(game, folder / "data", dataBefore);
    else if (endsTheRunMidGame(hostileCase.hostile))
        failures = endMidGame(game, hostileCase.hostile);
    else
        failures = playThenScreenshot(game, hostileCase, run, folder / screenshot);
    // Each course above has called finish, so the log is complete by now.
    for (const std::string& finding : game.sanitizerFindings()) failures.push_back(finding);
    if (snapshot(outside) != outsideBefore) failures.push_back("something outside the game's folders changed");
    if (hostileCase.hostile == Hostile::readOnly) makeWritable(at);
    // Applies to refused runs too: their seeded record must still count its 10 games.
    for (const std::string& failure : recordFailures(hostileCase, folder / "data")) failures.push_back(failure);
    return failures;
}

}  // namespace soak
