#pragma once

#include "engine/input/KeyEvent.h"
#include "engine/local/PendingResults.h"
#include "engine/local/ServicePanel.h"
#include "engine/services/GameService.h"
#include "engine/store/JsonStore.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace engine {

class Engine;

// The game service of a desktop. One local player; cloud-save slots are
// files in a folder of their own, so two installs that share the folder
// share the save; leaderboards and achievements live in a JSON file there.
// Results arrive a little later on the game clock, as a network's would.
// A file of the folder that cannot be read (damaged, too large, or a FIFO,
// device or folder in its place) is told of by a notice: a brief line that
// fits one line of a toast, and the detail with the cause. It is left alone
// until a save would replace it; then it is kept aside first.
// Temporary files that saves in its folders left behind long ago go at start.
// A file that cannot be saved is told of the same way.
class LocalGameService final : public GameService {
public:
    static constexpr double interactiveSignInMs = 300.0;
    static constexpr double serviceReplyMs = 100.0;

    using Notice = std::function<void(const std::string& brief, const std::string& detail)>;

    LocalGameService(Engine& engine, std::filesystem::path folder, Notice notice);

    // Interactive sign-in always succeeds; the silent one only once the
    // player has signed in before and not signed out since.
    void signIn(bool isUserInitiated, SignInListener listener) override;
    void signOut(SignInListener listener) override;

    // Needs a signed-in player, a plain file name and a slot that is a
    // regular file (or missing, to be made). The folder keeps one
    // version per slot, so there is never a conflict for the policy to settle.
    void openSlot(const std::string& name, bool createWhenMissing, const std::string& conflictPolicy,
                  SlotOpenListener listener) override;
    std::string readSlot(const std::string& slotId) override;
    // Contents wait in the opened slot until it is saved.
    void writeSlot(const std::string& slotId, const std::string& contents) override;
    void saveSlot(const std::string& slotId, const std::string& description, const std::string& coverImage) override;
    void reloadSlots() override;
    // Where deleting is allowed each slot has a button that deletes it and
    // shows the list again; the desktop list never adds one.
    void showSlots(const std::string& title, bool allowsAdding, bool allowsDeleting) override;

    // Ignored while signed out, as the service would refuse them.
    void submitScore(const std::string& leaderboardId, double score) override;
    void showLeaderboards() override;
    void unlockAchievement(const std::string& achievementId) override;
    void incrementAchievement(const std::string& achievementId, int steps) override;
    void showAchievements() override;

    bool isSignedIn() const { return isSessionSignedIn; }
    // The service's own screens take the back key while they are shown.
    bool handleKey(const KeyEvent& event) { return panel.handleKey(event); }

private:
    bool hasSignedInBefore() const;
    void rememberSignedIn(bool signedIn);
    std::filesystem::path slotPath(const std::string& name) const;
    bool makeSlotFolder();
    void tellFailedSave(const std::string& what, const std::string& reason);
    Json loadObject(std::string_view name) const;
    Json loadScores() const;
    std::optional<Json> loadToChange(std::string_view name);
    void updateScores(const std::function<void(Json& scores)>& change);
    void showLater(std::string title, std::vector<std::string> lines, ServicePanel::LineAction lineAction = {});
    void deleteSlot(const std::string& name);

    Engine& engine;
    JsonStore store;
    std::filesystem::path slotFolder;
    Notice notice;
    bool isSessionSignedIn = false;
    std::map<std::string, std::string> openSlots;  // slot id -> contents not yet saved
    Json slotList = Json::object();                // as of the last reload
    ServicePanel panel;
    PendingResults pending;
};

}  // namespace engine
