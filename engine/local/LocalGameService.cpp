/*
 * Keeps sign-in, cloud saves, scores and achievements as files in one folder and lists them in a
 * panel. Sign-in and slot replies are delayed through `pending`, so callers get them later, as
 * from a network. A slot is opened into memory, read and written there, and its contents reach the
 * disk in saveSlot(), which closes it and then updates the list file. Changes to the list and the
 * scores load the stored object, alter it and save it whole, or are dropped when the old file can
 * be neither read nor kept aside. Score, achievement and panel calls do nothing while signed out.
 */
#include "engine/local/LocalGameService.h"

#include "engine/app/Engine.h"
#include "engine/core/Saturating.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/FileName.h"
#include "engine/store/KeepAside.h"
#include "engine/store/RegularFile.h"
#include "engine/store/StaleTempFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace engine {

namespace {
constexpr std::string_view playerFile = "player.json";
constexpr std::string_view scoresFile = "scores.json";
constexpr std::string_view slotListFile = "slots.json";
constexpr double panelOpeningMs = 150.0;

nlohmann::json signedInResult() {
    return {{"name", "login"}, {"isError", false}, {"phase", "logged in"}, {"playerId", "local-player"},
            {"displayName", "Local player"}};
}

nlohmann::json signInRequiredResult() {
    return {{"name", "login"}, {"isError", true}, {"errorCode", 4}, {"errorMessage", "Sign-in required"}};
}

// Expects an object. Afterwards both tables exist and are objects, so callers can index them
// unchecked; a table of another type is replaced by an empty one.
Json withScoreTables(Json scores) {
    for (const char* table : {"leaderboards", "achievements"})
        if (!scores.contains(table) || !scores[table].is_object()) scores[table] = Json::object();
    return scores;
}

// Read with a fallback: a hand-edited file must not throw.
std::string textField(const Json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A missing key counts as false, and so does a value of another type, such as 1 or "true".
bool isTrue(const Json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

long long wholeField(const Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) return 0;
    // The JSON library parses non-negative integers as unsigned 64-bit, so a hand-edited count may
    // exceed long long. It is capped at the largest value, where a plain cast would turn it
    // negative. Fractions and strings have already given 0.
    constexpr std::uint64_t largest = std::numeric_limits<long long>::max();
    if (found->is_number_unsigned()) return static_cast<long long>(std::min(found->get<std::uint64_t>(), largest));
    return found->get<long long>();
}

// Returns a reference into `table`, so what the caller sets lands in the document itself. A
// missing entry is created; one of another type is replaced, while an existing object keeps its
// other fields.
Json& objectEntry(Json& table, const std::string& key) {
    Json& entry = table[key];
    if (!entry.is_object()) entry = Json::object();
    return entry;
}

// A fractional score prints as JSON would write it, 12.5 as "12.5"; a value that is no number
// shows as a dash.
std::string formatScore(const Json& score) {
    if (score.is_number_integer()) return std::to_string(score.get<long long>());
    return score.is_number() ? score.dump() : "-";
}
}  // namespace

LocalGameService::LocalGameService(Engine& engine, std::filesystem::path folder, Notice notice)
    : engine(engine), store(folder), slotFolder(folder / "slots"), notice(std::move(notice)), panel(engine),
      pending(engine.timers) {
    removeStaleTempFiles(store.folder());
    // Never through a link in the slot folder's place: it would lead outside.
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(slotFolder, error))) removeStaleTempFiles(slotFolder);
    // The calls to store.save() in this class ignore its result, so this listener is how a failed
    // save of a JSON file gets told.
    store.setFailedSaveListener([this](std::string_view name, const std::string& reason) {
        tellFailedSave("cloud file " + std::string(name), reason);
    });
    reloadSlots();
}

void LocalGameService::signIn(bool isUserInitiated, SignInListener listener) {
    const double delay = isUserInitiated ? interactiveSignInMs : serviceReplyMs;
    pending.after(delay, [this, isUserInitiated, listener = std::move(listener)] {
        // A silent sign-in succeeds only where player.json remembers an earlier one. The file is
        // read when the reply falls due, not when the call is made.
        if (!isUserInitiated && !hasSignedInBefore()) {
            if (listener) listener(signInRequiredResult());
            return;
        }
        isSessionSignedIn = true;
        rememberSignedIn(true);
        if (listener) listener(signedInResult());
    });
}

void LocalGameService::signOut(SignInListener listener) {
    pending.after(serviceReplyMs, [this, listener = std::move(listener)] {
        isSessionSignedIn = false;
        // Open slots go with their unsaved contents, so a saveSlot() after this finds nothing to
        // write. Saved files and the slot list stay.
        openSlots.clear();
        rememberSignedIn(false);
        if (listener) listener({{"name", "logout"}, {"isError", false}, {"phase", "logged out"}});
    });
}

void LocalGameService::openSlot(const std::string& name, bool createWhenMissing, const std::string&,
                                SlotOpenListener listener) {
    pending.after(serviceReplyMs, [this, name, createWhenMissing, listener = std::move(listener)] {
        // Starts as the failure. Only a slot that was read or newly made replaces it, so a
        // signed-out session, an unfit name or a failed write all report an error without a branch
        // of their own.
        SlotOpenResult result{true, ""};
        // The name becomes part of a path, so it is checked before slotPath() uses it.
        if (isSessionSignedIn && isPlainFileName(name) && makeSlotFolder()) {
            const FileRead slot = readRegularFile(slotPath(name));
            if (slot.status == FileRead::Status::read) {
                // Opening a slot that is already open reads the file again and replaces any
                // unsaved contents.
                openSlots[name] = slot.bytes;
                result = {false, name};
            } else if (slot.status == FileRead::Status::refused) {
                // The file is left alone even with `createWhenMissing`, since creating one here
                // would put an empty save over it.
                if (notice) notice("Cloud save unreadable", "cloud save " + name + " cannot be read: " + slot.reason);
            } else if (createWhenMissing) {
                // The empty file is written at once, so a slot that cannot be stored fails on
                // opening and not at its first save.
                if (const std::error_code failed = writeFileAtomically(slotPath(name), "")) {
                    tellFailedSave("cloud save " + name, failed.message());
                } else {
                    openSlots[name] = "";
                    result = {false, name};
                }
            }
        }
        if (listener) listener(result);
    });
}

std::string LocalGameService::readSlot(const std::string& slotId) {
    // A slot that is not open reads the same as an empty one.
    auto found = openSlots.find(slotId);
    return found == openSlots.end() ? std::string() : found->second;
}

void LocalGameService::writeSlot(const std::string& slotId, const std::string& contents) {
    auto found = openSlots.find(slotId);
    // Changes only the copy in memory; a slot that is not open is ignored.
    if (found != openSlots.end()) found->second = contents;
}

void LocalGameService::saveSlot(const std::string& slotId, const std::string& description,
                                const std::string& coverImage) {
    auto found = openSlots.find(slotId);
    if (found == openSlots.end()) return;
    // On failure the slot stays open with its contents, so the save can be tried again.
    if (const std::error_code failed = writeFileAtomically(slotPath(slotId), found->second)) {
        tellFailedSave("cloud save " + slotId, failed.message());
        return;
    }
    // Closed once its bytes are on disk, whatever becomes of the list below; another save needs
    // openSlot() first.
    openSlots.erase(found);
    std::optional<Json> list = loadToChange(slotListFile);
    if (!list) return;
    (*list)[slotId] = {{"description", description},
                       {"coverImage", coverImage},
                       {"savedOn", engine.backend.device().formatDate()}};
    // `slotList` is not touched here: showSlots() lists the new entry after the next
    // reloadSlots().
    store.save(slotListFile, *list);
}

void LocalGameService::reloadSlots() {
    slotList = loadObject(slotListFile);
}

void LocalGameService::showSlots(const std::string& title, bool, bool allowsDeleting) {
    if (!isSessionSignedIn) return;
    std::vector<std::string> names;
    std::vector<std::string> lines;
    for (const auto& [name, slot] : slotList.items()) {
        std::string line = name;
        // An entry that is not an object is still listed by its bare name, so it can be deleted
        // from the panel.
        if (slot.is_object()) {
            line += "  " + textField(slot, "description") + "  " + textField(slot, "savedOn");
        }
        names.push_back(name);
        lines.push_back(line);
    }
    ServicePanel::LineAction deleteAction;
    if (allowsDeleting) {
        // `names` is copied in the order of the lines, so a line number still finds the slot the
        // player saw after `slotList` has changed. Deleting then opens the panel again with the
        // list as reloaded.
        deleteAction = {"Delete", [this, title, names](std::size_t line) {
                            deleteSlot(names.at(line));
                            showSlots(title, false, true);
                        }};
    }
    showLater(title, std::move(lines), std::move(deleteAction));
}

// The list file names the slots, so a name that is not a plain file name
// only leaves the list.
void LocalGameService::deleteSlot(const std::string& name) {
    std::error_code error;
    // Taking an error_code keeps a failed removal from throwing, so the entry below still leaves
    // the list.
    if (isPlainFileName(name) && makeSlotFolder()) std::filesystem::remove(slotPath(name), error);
    openSlots.erase(name);
    if (std::optional<Json> list = loadToChange(slotListFile)) {
        list->erase(name);
        store.save(slotListFile, *list);
    }
    reloadSlots();
}

void LocalGameService::submitScore(const std::string& leaderboardId, double score) {
    if (!isSessionSignedIn) return;
    // Whole scores stay whole in the file.
    const bool isWhole = std::fabs(score) < 1e15 && score == std::trunc(score);
    updateScores([&](Json& scores) {
        if (isWhole)
            scores["leaderboards"][leaderboardId] = static_cast<long long>(score);
        else
            scores["leaderboards"][leaderboardId] = score;
    });
}

void LocalGameService::showLeaderboards() {
    if (!isSessionSignedIn) return;
    std::vector<std::string> lines;
    // Indexing a const JSON object by a key it lacks is undefined, so this relies on loadScores()
    // having put both tables in.
    const Json scores = loadScores();
    for (const auto& [id, score] : scores["leaderboards"].items())
        lines.push_back(id + "  " + formatScore(score));
    showLater("Leaderboards", std::move(lines));
}

void LocalGameService::unlockAchievement(const std::string& achievementId) {
    if (!isSessionSignedIn) return;
    // Only this field is set, so steps counted earlier survive the unlocking.
    updateScores([&](Json& scores) { objectEntry(scores["achievements"], achievementId)["unlocked"] = true; });
}

void LocalGameService::incrementAchievement(const std::string& achievementId, int steps) {
    if (!isSessionSignedIn || steps <= 0) return;
    updateScores([&](Json& scores) {
        Json& achievement = objectEntry(scores["achievements"], achievementId);
        // A missing count starts from 0. One that wholeField() has capped at the largest value
        // would overflow with a plain addition.
        achievement["steps"] = saturatingAdd(wholeField(achievement, "steps"), static_cast<long long>(steps));
    });
}

void LocalGameService::showAchievements() {
    if (!isSessionSignedIn) return;
    std::vector<std::string> lines;
    const Json scores = loadScores();
    for (const auto& [id, achievement] : scores["achievements"].items()) {
        // Entries of another type, possible in a hand-edited file, are passed over.
        if (!achievement.is_object()) continue;
        std::string line = id;
        if (isTrue(achievement, "unlocked")) line += "  unlocked";
        if (const long long steps = wholeField(achievement, "steps"); steps > 0) line += "  " + std::to_string(steps) + " steps";
        lines.push_back(line);
    }
    showLater("Achievements", std::move(lines));
}

bool LocalGameService::hasSignedInBefore() const {
    // An absent or damaged player.json counts as never signed in.
    return isTrue(loadObject(playerFile), "signedIn");
}

void LocalGameService::rememberSignedIn(bool signedIn) { store.save(playerFile, Json{{"signedIn", signedIn}}); }

std::filesystem::path LocalGameService::slotPath(const std::string& name) const { return slotFolder / name; }

// Makes the folder when it is missing; false, with a notice, when it cannot
// be made or something else is in its place: a link there would take the
// slots outside the cloud folder.
bool LocalGameService::makeSlotFolder() {
    std::error_code error;
    std::filesystem::create_directories(slotFolder, error);
    std::error_code ignored;
    // symlink_status() does not follow a link, so a link to a real folder fails the test below as
    // well. `ignored` is separate so that `error` still holds the reason the folder could not be
    // made.
    const std::filesystem::file_status status = std::filesystem::symlink_status(slotFolder, ignored);
    if (std::filesystem::is_directory(status)) return true;
    const std::string name = slotFolder.filename().string();
    const std::string why = std::filesystem::exists(status) ? name + " is not a folder"
                                                            : "cannot make the folder " + name + ": " + error.message();
    if (notice) notice("Cloud saves cannot be kept", "cloud saves cannot be kept: " + why);
    return false;
}

void LocalGameService::tellFailedSave(const std::string& what, const std::string& reason) {
    // The first text leaves out what failed, so several files failing for one reason share it; the
    // second names the file.
    if (notice) notice("Cloud save failed: " + reason, what + " cannot be saved: " + reason);
}

// A file that is absent, damaged or not an object reads as an empty object.
Json LocalGameService::loadObject(std::string_view name) const {
    // Only reads: a damaged file stays where it is until loadToChange() moves it aside. Valid JSON
    // that is not an object, such as a list, gives an empty object without a notice.
    LoadResult loaded = store.load(name);
    if (loaded.isUndecodable() && notice)
        notice("Cloud file unreadable: " + std::string(name),
               "cloud file " + std::string(name) + " cannot be read: " + loaded.error.message);
    return loaded.isDecoded() && loaded.value.is_object() ? std::move(loaded.value) : Json::object();
}

Json LocalGameService::loadScores() const { return withScoreTables(loadObject(scoresFile)); }

void LocalGameService::updateScores(const std::function<void(Json& scores)>& change) {
    std::optional<Json> stored = loadToChange(scoresFile);
    if (!stored) return;
    Json scores = withScoreTables(std::move(*stored));
    // Runs before this method returns, so callers may capture their arguments by reference. It
    // changes a copy in memory; the file changes with the save that follows.
    change(scores);
    store.save(scoresFile, scores);
}

// A save would replace a file it could not read: that one is kept aside
// first, and where it cannot be, nothing is saved over it.
std::optional<Json> LocalGameService::loadToChange(std::string_view name) {
    LoadResult loaded = store.load(name);
    if (loaded.isMissing()) return Json::object();
    // Moved out, as `loaded` is not used again on this path.
    if (loaded.isDecoded() && loaded.value.is_object()) return std::move(loaded.value);
    const std::string why = loaded.isUndecodable() ? loaded.error.message : "not a JSON object";
    const std::string file(name);
    if (const std::optional<std::string> asideName = keepAside(store, name, "unreadable", engine.backend.device().formatDate())) {
        if (notice) notice("Cloud file unreadable: " + file, "cloud file " + file + " cannot be read: " + why + "; kept aside as " + *asideName);
        // With the old file kept under another name, starting empty loses nothing: the caller's
        // save makes a new file. A scores.json holding [1, 2] ends up here.
        return Json::object();
    }
    tellFailedSave("cloud file " + file, why + ", and it cannot be kept aside");
    // No value tells the caller to save nothing, which leaves the unreadable file in place.
    return std::nullopt;
}

// A platform screen opens a moment after it is asked for, so the tap that
// asked for it cannot also close it.
void LocalGameService::showLater(std::string title, std::vector<std::string> lines,
                                 ServicePanel::LineAction lineAction) {
    // The lines were built when the panel was asked for, so a change made during the delay does
    // not show in it.
    pending.after(panelOpeningMs, [this, title = std::move(title), lines = std::move(lines),
                                   lineAction = std::move(lineAction)] { panel.show(title, lines, lineAction); });
}

}  // namespace engine
