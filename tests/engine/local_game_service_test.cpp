/*
 * Exercises LocalGameService, which keeps its sign-in, saved slots, scores and achievements as
 * files in one folder. Each install is a new service over that folder, so whatever a second one
 * can see must have passed through the disk. Replies and panels arrive on the engine's clock, and
 * a test has to advance it before it looks for them. Slots follow a fixed order: sign in, open,
 * write, then save under the id that the open returned. The later tests plant damaged files, links
 * and other foreign entries, and check that these survive and that a notice tells why.
 */
#include "engine/local/LocalGameService.h"

#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"
#include "engine/store/RegularFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ReadFileText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using engine::GameService;
using engine::LocalGameService;

class LocalGameServiceTest : public ::testing::Test {
protected:
    // Each call stands for a fresh start of the game on the same cloud folder: nothing carries
    // over in memory. Every notice adds one entry to both lists, so notices[k] and details[k]
    // belong together.
    std::unique_ptr<LocalGameService> install() {
        return std::make_unique<LocalGameService>(engine, folder.path(), [this](const std::string& brief, const std::string& detail) {
            notices.push_back(brief);
            details.push_back(detail);
        });
    }

    // Waits the interactive time for silent sign-ins too, so the reply arrives while the local
    // variable it writes to still exists. An empty result means that no answer came.
    std::optional<nlohmann::json> signIn(LocalGameService& service, bool isUserInitiated) {
        std::optional<nlohmann::json> result;
        service.signIn(isUserInitiated, [&](const nlohmann::json& r) { result = r; });
        engine.advance(LocalGameService::interactiveSignInMs + 10);
        return result;
    }
    GameService::SlotOpenResult open(LocalGameService& service, const std::string& name, bool create = true) {
        // Starts out as an error, so an open that is never answered counts as failed and cannot
        // pass for a success.
        GameService::SlotOpenResult result{true, "never answered"};
        service.openSlot(name, create, "most recently modified", [&](const GameService::SlotOpenResult& r) { result = r; });
        engine.advance(LocalGameService::serviceReplyMs + 10);
        return result;
    }
    // The service puts its panels under the engine's top layer, which is empty while none is open.
    bool isPanelShown() const { return !engine.displayList.get(engine.topLayer())->children.empty(); }

    testing_support::TempFolder folder;
    std::vector<std::string> notices;  // as toasts show them
    std::vector<std::string> details;
    engine::NullBackend backend;
    engine::Engine engine{backend};
};

TEST_F(LocalGameServiceTest, InteractiveSignInAnswersLaterOnTheClock) {
    auto service = install();
    std::optional<nlohmann::json> result;
    service->signIn(true, [&](const nlohmann::json& r) { result = r; });
    // Stops 10 ms short of the reply, and the next step goes 10 ms past it, which pins the delay
    // from both sides.
    engine.advance(LocalGameService::interactiveSignInMs - 10);
    EXPECT_FALSE(result);
    engine.advance(20);
    ASSERT_TRUE(result);
    EXPECT_EQ((*result)["isError"], false);
    EXPECT_EQ((*result)["phase"], "logged in");
    EXPECT_TRUE(service->isSignedIn());
}

TEST_F(LocalGameServiceTest, SilentSignInNeedsAnEarlierSignInThatOutlivesTheInstall) {
    auto first = install();
    EXPECT_EQ((*signIn(*first, false))["isError"], true);
    EXPECT_FALSE(first->isSignedIn());
    // The interactive sign-in leaves its mark in the folder. That is what lets the next install
    // sign in silently.
    signIn(*first, true);

    auto sameFolder = install();
    EXPECT_EQ((*signIn(*sameFolder, false))["phase"], "logged in");

    std::optional<nlohmann::json> signedOut;
    sameFolder->signOut([&](const nlohmann::json& r) { signedOut = r; });
    engine.advance(200);
    EXPECT_EQ((*signedOut)["phase"], "logged out");
    // Signing out takes that mark away again, so even a new install can no longer sign in
    // silently.
    EXPECT_EQ((*signIn(*install(), false))["isError"], true);
}

TEST_F(LocalGameServiceTest, SlotsNeedASignedInPlayerAndAPlainName) {
    auto service = install();
    EXPECT_TRUE(open(*service, "BlipbashGameData").isError);
    signIn(*service, true);
    EXPECT_TRUE(open(*service, "../outside").isError);
    EXPECT_TRUE(open(*service, "").isError);
    // The name is a good one and the player is signed in; it fails only because the slot does not
    // exist and may not be created.
    EXPECT_TRUE(open(*service, "neverMade", false).isError);
    const GameService::SlotOpenResult made = open(*service, "BlipbashGameData");
    EXPECT_FALSE(made.isError);
    // A slot that has just been made reads as empty text, which is not an error.
    EXPECT_EQ(service->readSlot(made.slotId), "");
}

TEST_F(LocalGameServiceTest, ASavedSlotIsSharedByInstallsOfTheSameFolder) {
    auto first = install();
    signIn(*first, true);
    const std::string id = open(*first, "BlipbashGameData").slotId;
    first->writeSlot(id, R"({"inGameAnalyticsTotalGamePlayed":4})");
    // Written contents stay in the opened slot until it is saved.
    auto second = install();
    signIn(*second, false);
    EXPECT_EQ(second->readSlot(open(*second, "BlipbashGameData").slotId), "");

    // Only this call makes the written contents visible to others. The second install opens the
    // slot again to see them, as its earlier open had read the empty version.
    first->saveSlot(id, "Game scores", "BlipbashShare.png");

    EXPECT_EQ(second->readSlot(open(*second, "BlipbashGameData").slotId), R"({"inGameAnalyticsTotalGamePlayed":4})");
}

TEST_F(LocalGameServiceTest, ScoresAndAchievementsAreKeptAcrossInstalls) {
    auto service = install();
    service->submitScore("leaderboard.highestScore", 150);  // signed out: refused
    signIn(*service, true);
    service->submitScore("leaderboard.highestScore", 125);
    service->submitScore("leaderboard.averageReactionTime", 812.5);
    // Steps add up over calls: 7 and then 3 are stored as 10.
    service->incrementAchievement("achievement.emojiSaved1", 7);
    service->incrementAchievement("achievement.emojiSaved1", 3);
    service->unlockAchievement("achievement.arenaACompleted");

    // The clock is not advanced before this read: scores and achievements are written within the
    // call itself.
    std::ifstream in(folder.path() / "scores.json");
    const nlohmann::json scores = nlohmann::json::parse(in);
    EXPECT_EQ(scores["leaderboards"]["leaderboard.highestScore"], 125);
    EXPECT_EQ(scores["leaderboards"]["leaderboard.averageReactionTime"], 812.5);
    EXPECT_EQ(scores["achievements"]["achievement.emojiSaved1"]["steps"], 10);
    EXPECT_EQ(scores["achievements"]["achievement.arenaACompleted"]["unlocked"], true);
}

TEST_F(LocalGameServiceTest, AchievementStepsStopAtTheLargestCount) {
    constexpr long long largest = std::numeric_limits<long long>::max();
    struct Case {
        std::string storedSteps;
        int steps;
        long long expected;
    };
    // The sum is capped and never wraps. 9223372036854775800 + 7 lands exactly on the largest
    // value, + 8 would be one beyond and stops there, and + 6 stays one below it. A negative count
    // is added to as usual: -5 + 2 is -3. The stored steps are kept as text so that a number too
    // big for long long can be put in the file.
    const Case cases[] = {
        {"9223372036854775800", 7, largest},
        {"9223372036854775800", 8, largest},
        {"9223372036854775807", 1, largest},
        {"9223372036854775807", std::numeric_limits<int>::max(), largest},
        {"18446744073709551615", 1, largest},  // beyond the signed range, as an edited file may hold
        {"9223372036854775800", 6, largest - 1},
        {"-5", 2, -3},
    };
    auto service = install();
    signIn(*service, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedSteps + " + " + std::to_string(c.steps));
        // Replaces the file while the service is running. The expected sums hold only because each
        // increment starts from what the file says, not from a count held in memory.
        std::ofstream(folder.path() / "scores.json")
            << R"({"achievements": {"achievement.emojiSaved1": {"steps": )" << c.storedSteps << "}}}";
        service->incrementAchievement("achievement.emojiSaved1", c.steps);
        std::ifstream in(folder.path() / "scores.json");
        EXPECT_EQ(nlohmann::json::parse(in)["achievements"]["achievement.emojiSaved1"]["steps"].get<long long>(), c.expected);
    }
}

TEST_F(LocalGameServiceTest, ItsScreenOpensAMomentLaterAndClosesOnBack) {
    auto service = install();
    signIn(*service, true);
    service->showAchievements();
    EXPECT_FALSE(isPanelShown());
    engine.advance(200);
    EXPECT_TRUE(isPanelShown());

    // The press is taken, so nothing else acts on it, but the panel closes only on the release.
    EXPECT_TRUE(service->handleKey({"back", "down"}));
    EXPECT_TRUE(isPanelShown());
    EXPECT_TRUE(service->handleKey({"back", "up"}));
    engine.advance(20);
    EXPECT_FALSE(isPanelShown());
    // With the panel gone the service lets the key pass, so that it can do its usual work
    // elsewhere.
    EXPECT_FALSE(service->handleKey({"back", "up"}));
}

// The slot list's delete buttons, top first.
std::vector<const engine::Node*> deleteButtons(const engine::Engine& engine) {
    std::vector<const engine::Node*> found;
    for (engine::NodeHandle panel : engine.displayList.get(engine.topLayer())->children)
        for (engine::NodeHandle child : engine.displayList.get(panel)->children) {
            const engine::Node* node = engine.displayList.get(child);
            if (node && node->id == "serviceLineAction") found.push_back(node);
        }
    return found;
}

// A tap just inside a right-anchored button, then time for what it does to show.
void tap(engine::Engine& engine, const engine::Node& button) {
    // The node's origin lies on its right edge, so ten units to the left is inside it. The
    // transform turns that point into the content coordinates a touch uses, and it is worked out
    // before the touch, which may remove the button.
    const engine::Point at = engine.displayList.worldTransform(button.self).apply({-10.0, 0.0});
    engine.touch(engine::TouchPhase::began, 1, at.x, at.y);
    engine.touch(engine::TouchPhase::ended, 1, at.x, at.y);
    engine.advance(200);
}

TEST_F(LocalGameServiceTest, TheSlotListDeletesASlotOnlyWhereDeletingIsAllowed) {
    auto service = install();
    signIn(*service, true);
    const std::string id = open(*service, "BlipbashGameData").slotId;
    service->writeSlot(id, "{}");
    service->saveSlot(id, "Game scores", "BlipbashShare.png");
    service->reloadSlots();

    // The last argument decides whether lines carry delete buttons: with false there are none, and
    // with true the one slot gets one.
    service->showSlots("Blipbash", false, false);
    engine.advance(200);
    ASSERT_TRUE(isPanelShown());
    EXPECT_TRUE(deleteButtons(engine).empty());

    service->showSlots("Blipbash", false, true);
    engine.advance(200);
    const std::vector<const engine::Node*> buttons = deleteButtons(engine);
    ASSERT_EQ(buttons.size(), 1u);
    tap(engine, *buttons[0]);

    EXPECT_TRUE(isPanelShown());  // shown again, without the slot
    EXPECT_TRUE(deleteButtons(engine).empty());
    // Deleting takes the slot's contents from the disk as well as its line from the list.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "slots" / "BlipbashGameData"));
    EXPECT_TRUE(open(*install(), "BlipbashGameData", false).isError);
}

// Each line of the slot list with its delete button: the button's box and
// the line's, in content units, top first.
struct LaidOutLine {
    engine::DisplayList::Box text;
    engine::DisplayList::Box action;
};

// Maps two opposite corners, which gives the right box only while the node is not rotated or
// mirrored. A node without bounds makes value() throw.
engine::DisplayList::Box worldBox(const engine::DisplayList& list, const engine::Node& node) {
    const engine::DisplayList::Box local = list.localBounds(node).value();
    const engine::Affine transform = list.worldTransform(node.self);
    const engine::Point topLeft = transform.apply({local.left, local.top});
    const engine::Point bottomRight = transform.apply({local.right, local.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// Pairs each delete button with the text beside it: a sibling under the same parent, of kind text,
// at exactly the same height. Comparing the heights with == relies on a line and its button being
// given the same y.
std::vector<LaidOutLine> slotLines(const engine::Engine& engine) {
    std::vector<LaidOutLine> lines;
    for (const engine::Node* action : deleteButtons(engine))
        for (engine::NodeHandle child : engine.displayList.get(action->parent)->children) {
            const engine::Node* node = engine.displayList.get(child);
            if (node->kind == engine::NodeKind::text && node != action && node->y == action->y)
                lines.push_back({worldBox(engine.displayList, *node), worldBox(engine.displayList, *action)});
        }
    return lines;
}

TEST_F(LocalGameServiceTest, ASlotLineNeverRunsIntoItsDeleteButton) {
    // Three shapes of line: an ordinary one, one with no details at all, and one whose description
    // has to be shortened or fitted to stay clear of the button.
    std::ofstream(folder.path() / "slots.json") << R"({
        "BlipbashGameData": {"description": "Game scores", "savedOn": "28-12-2026"},
        "short": {},
        "zLongest": {"description": "A description far longer than any line of the list has room for",
                     "savedOn": "28-12-2026"}})";
    auto service = install();
    signIn(*service, true);
    service->showSlots("Blipbash", false, true);
    engine.advance(200);

    const std::vector<LaidOutLine> lines = slotLines(engine);
    // Without this count a missing line would go unnoticed, as the loop below would just check
    // fewer of them.
    ASSERT_EQ(lines.size(), 3u);
    const engine::ContentMetrics& metrics = engine.metrics();
    for (const LaidOutLine& line : lines) {
        EXPECT_LT(line.text.right, line.action.left);
        EXPECT_GE(line.text.left, metrics.visibleX(0.0));
        EXPECT_LE(line.action.right, metrics.visibleX(1.0));
    }
}

TEST_F(LocalGameServiceTest, DeletingAListedNameThatLeavesTheSlotFolderRemovesNoFile) {
    auto service = install();
    signIn(*service, true);
    // Seen from the slots folder, "../keep.txt" is this very file, so deleting by joining the
    // paths would remove it.
    std::ofstream(folder.path() / "keep.txt") << "kept";
    std::ofstream(folder.path() / "slots.json") << R"({"../keep.txt": {"description": "Game scores"}})";
    // The list was changed on disk after the service was made, so it is read again before being
    // shown.
    service->reloadSlots();
    service->showSlots("Blipbash", false, true);
    engine.advance(200);
    const std::vector<const engine::Node*> buttons = deleteButtons(engine);
    ASSERT_EQ(buttons.size(), 1u);
    tap(engine, *buttons[0]);

    EXPECT_TRUE(std::filesystem::exists(folder.path() / "keep.txt"));
    EXPECT_TRUE(deleteButtons(engine).empty());  // the name has left the list
}

// A save over a list it could not read would lose every slot or score the
// damaged file named: that file is kept aside first.
TEST_F(LocalGameServiceTest, ASaveKeepsADamagedListFileAsideBeforeReplacingIt) {
    // Each case names a list file, an action that makes the service save it, and a key that the
    // new file must then contain.
    struct Case {
        std::string file;
        std::function<void(LocalGameService&)> save;
        std::string savedKey;
    };
    const Case cases[] = {
        {"slots.json",
         [&](LocalGameService& service) {
             const std::string id = open(service, "BlipbashGameData").slotId;
             service.writeSlot(id, "{}");
             service.saveSlot(id, "Game scores", "BlipbashShare.png");
         },
         "BlipbashGameData"},
        {"scores.json", [](LocalGameService& service) { service.unlockAchievement("achievement.arenaACompleted"); },
         "achievements"},
    };
    // Two kinds of damage: JSON that breaks off midway, and JSON that is whole but holds an array
    // where an object is needed.
    for (const char* damaged : {R"({"BlipbashGameData": {"descr)", "[1, 2]"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file + " holding " + damaged);
            // Each round starts from an empty folder, or a file kept aside in an earlier round
            // could satisfy the checks of this one.
            std::filesystem::remove_all(folder.path());
            std::filesystem::create_directories(folder.path());
            std::ofstream(folder.path() / c.file) << damaged;
            auto service = install();
            signIn(*service, true);
            // Clears whatever the install and the sign-in reported, so that the details checked
            // below come from the save.
            notices.clear();
            details.clear();

            c.save(*service);

            // The kept name is the file's own with ".unreadable-" and the backend's date added, so
            // slots.json becomes slots.json.unreadable- followed by that date.
            const std::filesystem::path aside = folder.path() / (c.file + ".unreadable-" + backend.today);
            EXPECT_EQ(testing_support::readFileText(aside), damaged);
            std::ifstream in(folder.path() / c.file);
            EXPECT_TRUE(nlohmann::json::parse(in).contains(c.savedKey));
            ASSERT_FALSE(details.empty());
            EXPECT_NE(details.back().find("kept aside as " + aside.filename().string()), std::string::npos);
        }
    }
}

// Links planted at the names an earlier version always used for its temp
// files lead outside the folder; every save goes on and none follows them.
TEST_F(LocalGameServiceTest, SavesNeverWriteThroughLinksBesideTheirFiles) {
    // Lies beside the temporary folder and not in it, so the test removes it itself at the end.
    // Its name is built from the temporary folder's own.
    const std::filesystem::path outside = folder.path().parent_path() / (folder.path().filename().string() + "-outside");
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(folder.path() / "slots");
    const std::vector<std::string> tempNames{"player.json.tmp", "slots.json.tmp", "scores.json.tmp",
                                             "slots/BlipbashGameData.tmp"};
    // Each link gets a target with its own number in the text, so a failure shows which of the
    // saves followed its link.
    for (std::size_t k = 0; k < tempNames.size(); ++k) {
        std::ofstream(outside / std::to_string(k)) << "outside " << k;
        std::filesystem::create_symlink(outside / std::to_string(k), folder.path() / tempNames[k]);
    }

    auto service = install();
    // This and the calls below write all four files: the sign-in writes player.json, the slot save
    // writes the slot and slots.json, and the score writes scores.json.
    signIn(*service, true);
    const std::string id = open(*service, "BlipbashGameData").slotId;
    service->writeSlot(id, R"({"inGameAnalyticsTotalGamePlayed":4})");
    service->saveSlot(id, "Game scores", "BlipbashShare.png");
    service->submitScore("leaderboard.highestScore", 125);

    for (std::size_t k = 0; k < tempNames.size(); ++k)
        EXPECT_EQ(testing_support::readFileText(outside / std::to_string(k)), "outside " + std::to_string(k)) << tempNames[k];
    // The links being untouched is not enough, as a save that gave up would leave them so too. A
    // second install signs in silently and reads the slot back to show that the files were really
    // written.
    auto again = install();
    signIn(*again, false);
    EXPECT_EQ(again->readSlot(open(*again, "BlipbashGameData").slotId), R"({"inGameAnalyticsTotalGamePlayed":4})");
    EXPECT_NE(testing_support::readFileText(folder.path() / "scores.json").find("125"), std::string::npos);
    EXPECT_NE(testing_support::readFileText(folder.path() / "slots.json").find("Game scores"), std::string::npos);
    std::filesystem::remove_all(outside);
}

// What another program left in the slot's place is neither read nor
// replaced: the open fails, a notice says why, and the entry stays.
TEST_F(LocalGameServiceTest, ASlotThatIsNotARegularFileIsLeftAloneWithANotice) {
    const std::filesystem::path slot = folder.path() / "slots" / "BlipbashGameData";
    struct Case {
        std::string entry;
        std::function<void()> place;
        std::string notice;
    };
    // Two of these would hang a careless read: opening a FIFO for reading waits for a writer, and
    // /dev/zero never ends. The type therefore has to be known before any reading starts.
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(slot.c_str(), 0600), 0); }, "not a regular file"},
        {"a folder", [&] { std::filesystem::create_directories(slot / "inside"); }, "not a regular file"},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", slot); }, "not a regular file"},
        {"a file past the bound",
         [&] {
             std::ofstream(slot) << "{}";
             // Stretches the file to one byte past the bound without writing that many bytes.
             std::filesystem::resize_file(slot, engine::largestReadableFile + 1);
         },
         "larger than 16 MB"},
    };
    auto service = install();
    signIn(*service, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        std::filesystem::remove_all(folder.path() / "slots");
        std::filesystem::create_directories(folder.path() / "slots");
        c.place();
        // Taken without following links, so the check after the open can tell that the link itself
        // is still there.
        const auto type = std::filesystem::symlink_status(slot).type();
        // Earlier rounds have left their own notices; exactly one is expected from this open.
        notices.clear();
        details.clear();

        EXPECT_TRUE(open(*service, "BlipbashGameData").isError);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0], "Cloud save unreadable");
        EXPECT_EQ(details[0], "cloud save BlipbashGameData cannot be read: " + c.notice);
        EXPECT_EQ(std::filesystem::symlink_status(slot).type(), type);
    }
}

// A link in the slot folder's place leads outside the cloud folder.
TEST_F(LocalGameServiceTest, ALinkInTheSlotFoldersPlaceIsNeverWrittenThrough) {
    const std::filesystem::path outside = folder.path().parent_path() / (folder.path().filename().string() + "-outside");
    std::filesystem::create_directories(outside);
    // Bears the same name as the slot, so an open that followed the link would find a readable
    // file and succeed.
    std::ofstream(outside / "BlipbashGameData") << "outside";
    std::filesystem::create_symlink(outside, folder.path() / "slots");
    std::ofstream(folder.path() / "slots.json") << R"({"BlipbashGameData": {"description": "Game scores"}})";

    auto service = install();
    signIn(*service, true);
    EXPECT_TRUE(open(*service, "BlipbashGameData").isError);
    // This name does not exist outside, so going through the link would create it there. The count
    // of entries at the end would then be two.
    EXPECT_TRUE(open(*service, "another").isError);
    service->showSlots("Blipbash", false, true);
    engine.advance(200);
    const std::vector<const engine::Node*> buttons = deleteButtons(engine);
    // The list is drawn from slots.json, which is readable, so the line and its button appear
    // although the slots folder cannot be used. The tap then tries to delete through the link.
    ASSERT_EQ(buttons.size(), 1u);
    tap(engine, *buttons[0]);

    EXPECT_EQ(testing_support::readFileText(outside / "BlipbashGameData"), "outside");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), std::filesystem::directory_iterator()), 1);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices[0], "Cloud saves cannot be kept");
    EXPECT_EQ(details[0], "cloud saves cannot be kept: slots is not a folder");
    std::filesystem::remove_all(outside);
}

// No file can be made in /proc, root's included: each save says so, and why.
TEST(LocalGameServiceFolderTest, SavesThatCannotBeMadeAreToldWithTheirCause) {
    engine::NullBackend backend;
    engine::Engine engine{backend};
    std::vector<std::string> details;
    // The folder exists but takes no new files, so both the sign-in file and the slots folder fail
    // to be made.
    LocalGameService service(engine, "/proc", [&](const std::string&, const std::string& detail) { details.push_back(detail); });
    // The reply is of no interest here, so an empty callback is passed, and the service has to
    // cope with that.
    service.signIn(true, {});
    engine.advance(LocalGameService::interactiveSignInMs + 10);
    // Starts as a success, the opposite of what is expected, so an open that never answers fails
    // the test.
    GameService::SlotOpenResult opened{false, ""};
    service.openSlot("BlipbashGameData", true, "", [&](const GameService::SlotOpenResult& r) { opened = r; });
    engine.advance(LocalGameService::serviceReplyMs + 10);

    EXPECT_TRUE(opened.isError);
    // The sign-in gives the first cause and the open the second. Only the start of each text is
    // compared, as the rest is the system's own wording.
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[0].rfind("cloud file player.json cannot be saved: ", 0), 0u) << details[0];
    EXPECT_EQ(details[1].rfind("cloud saves cannot be kept: cannot make the folder slots: ", 0), 0u) << details[1];
}

TEST_F(LocalGameServiceTest, ResultsStillOnTheirWayAreDroppedWithTheService) {
    bool answered = false;
    {
        auto service = install();
        service->signIn(true, [&](const nlohmann::json&) { answered = true; });
    }
    engine.advance(1000);
    EXPECT_FALSE(answered);
}

}  // namespace
