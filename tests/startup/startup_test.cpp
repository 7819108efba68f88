/*
 * Runs whole launches through startGame against a temporary folder and a null backend, then
 * inspects the files, the current scene, the toast and the error output. A launch checks the
 * requested scene and the folders, loads or rebuilds the record, settles the language and opens a
 * scene; sign-in and cloud sync follow only as engine.advance moves time on. Tests therefore put
 * files in place before startGame and advance before looking at the cloud. The engine has to
 * outlive the game, which the fixture ensures by holding it as a member.
 */
#include "game/SceneNames.h"
#include "game/startup/StartGame.h"

#include "game/startup/Game.h"

#include "engine/null/NullBackend.h"
#include "game/record/RecordDefaults.h"
#include "game/texts/Toast.h"
#include "game/texts/Translations.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ReadFileText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace game::keys;

// Member order matters: both paths are computed from the temporary folder, and the engine is built
// on the backend, so each must be declared after what it uses. A game made in a test body is a
// local and is gone before any of them.
class StartupTest : public ::testing::Test {
protected:
    // Leaves cloudDir unset, so the game uses its default beside the data folder. For folder/data
    // that is folder/cloud, the same place as the fixture's cloudDir.
    game::StartupOptions options() const {
        game::StartupOptions startup;
        startup.dataDir = dataDir;
        startup.seed = 7;
        return startup;
    }
    // Opens a store of its own, so it reports what is really on disk and not what the game's store
    // still holds in memory. A record that cannot be loaded comes back as an empty one instead of
    // failing the test.
    game::GameRecord storedRecord() const {
        engine::JsonStore store(dataDir);
        return game::GameRecord::load(store).value_or(game::GameRecord{});
    }
    void saveLocal(const game::GameRecord& record) const {
        engine::JsonStore store(dataDir);
        record.save(store);
    }
    // Prepares a player who is already signed in and has a saved slot. Call it before startGame,
    // so that the sign-in and the sync find both files.
    void putInCloud(const game::GameRecord& record) const {
        fs::create_directories(cloudDir / "slots");
        std::ofstream(cloudDir / "player.json") << R"({"signedIn": true})";
        std::ofstream(cloudDir / "slots" / "BlipbashGameData") << record.json().dump();
    }
    std::string cloudSlot() const { return testing_support::readFileText(cloudDir / "slots" / "BlipbashGameData"); }

    testing_support::TempFolder folder;
    fs::path dataDir = folder.path() / "data";
    fs::path cloudDir = folder.path() / "cloud";
    engine::NullBackend backend;
    engine::Engine engine{backend};
};

TEST_F(StartupTest, AFirstLaunchBuildsTheRecordReadsTheLocaleAndMirrorsTheRecord) {
    backend.locale = "es_ES";
    auto game = game::startGame(engine, options());

    EXPECT_EQ(game->context().currentLanguage, "es");
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::developedByScreen);
    // Read before any time passes: the language must already be saved when startGame returns,
    // while the sign-in is still pending and the record says "logged out".
    game::GameRecord record = storedRecord();
    EXPECT_TRUE(record.get(gameSettingsLanguageOSRead));
    EXPECT_EQ(record.get(gameSettingsLanguageUserPref), "es");
    EXPECT_FALSE(record.get(gpgsDataFirstTime));
    EXPECT_EQ(record.get(gpgsDataUserPref), "logged out");
    ASSERT_NE(game->context().globalData.gameService, nullptr);
    EXPECT_NE(game->context().sheets.emoji5, nullptr);

    // The interactive sign-in answers, then the sync finds an empty slot and uploads.
    engine.advance(1000);

    EXPECT_EQ(storedRecord().get(gpgsDataUserPref), "logged in");
    const engine::DecodeResult cloud = engine::decode(cloudSlot());
    ASSERT_TRUE(cloud.value);
    // The uploaded copy says "logged in" too, so the sign-in result must be put into the record
    // before the upload is made.
    EXPECT_EQ(game::GameRecord(*cloud.value).get(gpgsDataUserPref), "logged in");
    EXPECT_FALSE(game->context().globalData.toast->isShown());
}

TEST_F(StartupTest, ACloudCopyAheadOfTheLocalOneReplacesItAfterTheSilentSignIn) {
    // The three settings below describe a returning player: the locale has been read, the first
    // launch is over and the last sign-in succeeded. That leads to the silent sign-in instead of
    // the interactive one.
    game::GameRecord local = game::buildDefaultRecord("01-01-2026", "3.1.1");
    local.set(gameSettingsLanguageOSRead, true);
    local.set(gpgsDataFirstTime, false);
    local.set(gpgsDataUserPref, "logged in");
    local.set(inGameAnalyticsTotalGamePlayed, 2);
    saveLocal(local);
    game::GameRecord cloud = local;
    // 9 games against 2 puts the cloud copy ahead. The gems and night mode differ as well, to show
    // that the other values come along with the count.
    cloud.set(inGameAnalyticsTotalGamePlayed, 9);
    cloud.set(inGameAnalyticsTotalLifeGems, 80);
    cloud.set(gameSettingsNightMode, true);
    putInCloud(cloud);

    auto game = game::startGame(engine, options());
    engine.advance(1000);

    const game::GameRecord stored = storedRecord();
    EXPECT_EQ(stored.get(inGameAnalyticsTotalGamePlayed), 9);
    EXPECT_EQ(stored.get(inGameAnalyticsTotalLifeGems), 80);
    EXPECT_TRUE(stored.get(gameSettingsNightMode));
}

TEST_F(StartupTest, LaterLaunchesKeepTheStoredLanguageAndCheckIt) {
    game::GameRecord local = game::buildDefaultRecord("01-01-2026", "3.1.1");
    local.set(gameSettingsLanguageOSRead, true);
    // The locale counts as read already, so the stored "ru" must win over the German device set
    // below.
    local.set(gameSettingsLanguageUserPref, "ru");
    saveLocal(local);
    backend.locale = "de_DE";
    EXPECT_EQ(game::startGame(engine, options())->context().currentLanguage, "ru");

    // No language of the game has this code, so the launch must fall back to English instead of
    // carrying on with the stored text.
    local.set(gameSettingsLanguageUserPref, "xx");
    saveLocal(local);
    // The second launch gets its own backend and engine, so no scene or timer from the first can
    // affect it.
    engine::NullBackend otherBackend;
    engine::Engine otherEngine{otherBackend};
    EXPECT_EQ(game::startGame(otherEngine, options())->context().currentLanguage, "en");
}

TEST_F(StartupTest, AnUnreadableRecordWithEveryNumberedNameTakenIsKeptAsideUnderTheNextOne) {
    fs::create_directories(dataDir);
    const std::string damaged = "{\"inGameAnalyticsTotalGamePlayed\": 40,";
    std::ofstream(dataDir / "gameData.json") << damaged;
    const std::string aside = "gameData.json.unreadable-" + backend.today;
    std::ofstream(dataDir / aside) << "kept";
    // The plain name and the numbers 2 to 100 make 100 occupied names, so the next free one ends
    // in -101. Giving up early or reusing a name would lose a file kept before.
    for (int copy = 2; copy <= 100; ++copy) std::ofstream(dataDir / (aside + "-" + std::to_string(copy))) << "kept";
    backend.locale = "es_ES";

    auto game = game::startGame(engine, options());
    engine.advance(1000);  // language, sign-in and the cloud sync all save

    EXPECT_EQ(testing_support::readFileText(dataDir / (aside + "-101")), damaged);
    // Once the damaged file has been moved away, the store must accept saves again; the language
    // read from the device proves that one went through.
    EXPECT_EQ(game::GameRecord::load(*game->context().globalData.recordStore)->get(
                  game::keys::gameSettingsLanguageUserPref),
              "es");
    EXPECT_FALSE(game->hasUnsavedProgress());
}

TEST_F(StartupTest, TheBackKeyRouterIsInstalled) {
    auto game = game::startGame(engine, options());
    engine.scenes.gotoScene(game::sceneNames::scoreboardScreen, engine::SceneEffect::none, 0,
                            game->context().sceneParams());

    // True means the key was handled, here by going from the scoreboard to the menu. On the menu
    // the router leaves it alone and returns false, so the platform can act on it.
    EXPECT_TRUE(engine.key({"back", "up"}));
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::menuScreen);
    EXPECT_FALSE(engine.key({"back", "up"}));
}

TEST_F(StartupTest, ARequestedFirstSceneOpensInsteadOfTheSplash) {
    game::StartupOptions startup = options();
    startup.firstScene = game::sceneNames::settingsScreen;
    auto game = game::startGame(engine, startup);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::settingsScreen);
}

TEST_F(StartupTest, AnUnknownFirstSceneIsRefusedBeforeTheRecordIsTouched) {
    game::StartupOptions startup = options();
    startup.firstScene = "playScreenZ";
    try {
        game::startGame(engine, startup);
        // Reached only if startGame returns. Catching by hand, instead of using EXPECT_THROW,
        // gives access to the message.
        ADD_FAILURE() << "started";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "unknown scene playScreenZ");
    }
    // The scene name has to be checked before the record is built: a mistyped name must not leave
    // a new record behind.
    EXPECT_FALSE(fs::exists(dataDir / "gameData.json"));
}

TEST_F(StartupTest, AFolderThatCannotHoldTheRecordIsRefused) {
    std::ofstream(folder.path() / "a-file") << "not a folder";
    struct Case {
        fs::path dataDir;
        fs::path cloudDir;
        const char* errorMentions;
    };
    // An empty cloudDir selects the default beside the data folder. In the last row that is
    // beside-a-file/cloud, which is made a plain file below, so the launch fails although its data
    // folder is fine. The 5000-letter name is longer than file systems allow.
    const Case cases[] = {
        {folder.path() / "a-file", "", "is not a folder"},
        {"/dev/null", "", "is not a folder"},
        // Writable by its mode bits for root, yet no file can be made there.
        {"/proc", "", "cannot write in '/proc'"},
        {folder.path() / "a-file" / "inside", "", "cannot make the folder"},
        {folder.path() / std::string(5000, 'd'), "", "cannot make the folder"},
        {dataDir, folder.path() / "a-file", "cloud folder"},
        // The default cloud folder, beside the data folder, is checked the same way.
        {folder.path() / "beside-a-file" / "data", "", "cloud folder: '"},
    };
    // The table holds only paths, so these entries can be made after it, but they must exist
    // before the loop starts a game.
    fs::create_directories(folder.path() / "beside-a-file");
    std::ofstream(folder.path() / "beside-a-file" / "cloud") << "not a folder";
    for (const Case& c : cases) {
        // Cut to 80 characters to keep the 5000-letter path from flooding the output.
        SCOPED_TRACE(c.dataDir.string().substr(0, 80));
        game::StartupOptions startup = options();
        startup.dataDir = c.dataDir;
        startup.cloudDir = c.cloudDir;
        try {
            game::startGame(engine, startup);
            ADD_FAILURE() << "started";
        } catch (const std::runtime_error& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.errorMentions), std::string::npos) << failure.what();
        }
    }
    // A refused launch must not have replaced or emptied the file that stood in the folder's
    // place.
    EXPECT_EQ(testing_support::readFileText(folder.path() / "a-file"), "not a folder");
}

// The player whose record was damaged hears that the game starts afresh, in
// the language just read from the device, and the log says where it went.
TEST_F(StartupTest, ADamagedRecordKeptAsideIsToldInTheDevicesLanguage) {
    struct Case {
        const char* entry;
        // Called in the loop, after the data folder has been emptied and made again; running it
        // any earlier would lose its files.
        std::function<void()> place;
        std::string file = "gameData.json";
    };
    const Case cases[] = {
        {"an empty file", [&] { std::ofstream(dataDir / "gameData.json"); }},
        {"a truncated record", [&] { std::ofstream(dataDir / "gameData.json") << R"({"inGameAnalyticsTotalGa)"; }},
        {"a folder", [&] { fs::create_directories(dataDir / "gameData.json" / "inside"); }},
        {"a link to itself", [&] { fs::create_symlink("gameData.json", dataDir / "gameData.json"); }},
        {"a truncated file of the earlier version",
         [&] {
             // Of the two older files only the second is cut short, so that is the one the log
             // must name and the one to be kept aside.
             std::ofstream(dataDir / "gameSettings.json") << R"({"soundOn": false})";
             std::ofstream(dataDir / "inGameAnalytics.json") << R"({"totalGamePlayed": 14, "highestSc)";
         },
         "inGameAnalytics.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        c.place();
        engine::NullBackend device;
        device.locale = "ja_JP";
        // Hides the fixture's engine on purpose: each case needs a first launch with no scene or
        // toast left from the previous one. It is declared before the game, so it is destroyed
        // after it.
        engine::Engine engine{device};

        testing::internal::CaptureStderr();
        auto game = game::startGame(engine, options());
        const std::string errorOutput = testing::internal::GetCapturedStderr();

        // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
        EXPECT_EQ(errorOutput.rfind("blipbash: " + c.file + " cannot be read: ", 0), 0u) << errorOutput;
        EXPECT_NE(errorOutput.find("; kept aside as " + c.file + ".unreadable-27-12-2026\n"), std::string::npos)
            << errorOutput;
        // Looks at the entry itself without following links. After the move, the link that pointed
        // to itself points to gameData.json, so following it would test the new record instead of
        // the entry kept aside.
        EXPECT_TRUE(fs::exists(fs::symlink_status(dataDir / (c.file + ".unreadable-27-12-2026"))));
        const game::Toast& toast = *game->context().globalData.toast;
        ASSERT_TRUE(toast.isShown());
        const engine::TextStyle& label = engine.displayList.get(toast.labelNode())->text;
        EXPECT_EQ(label.text, game::translate("record-kept-aside", "ja"));
        EXPECT_EQ(label.language, "ja");
    }
}

// Saves killed between their write and their rename leave temporary files;
// another game's live one is seconds old at most.
TEST_F(StartupTest, LeftoverTemporaryFilesOfTheDataAndCloudFoldersGoOnceTheyAreOld) {
    const fs::path cloudSlots = folder.path() / "cloud" / "slots";
    fs::create_directories(dataDir);
    fs::create_directories(cloudSlots);
    // Covers each place where a save can leave something: the record and the write probe in the
    // data folder, the slot index beside the slots folder, and a slot inside it.
    const std::vector<fs::path> old{dataDir / "gameData.json.tmp-AbC123", dataDir / ".writable.tmp-xyz789",
                                    cloudSlots.parent_path() / "slots.json.tmp-QQQQQQ",
                                    cloudSlots / "BlipbashGameData.tmp-abcdef"};
    for (const fs::path& path : old) {
        std::ofstream(path) << "left";
        // Comes after the write, which would set the time to now. An hour is far beyond the few
        // seconds a save in progress may need.
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    // Keeps its fresh time and must survive: removing it would break the save of another game that
    // is still running.
    std::ofstream(dataDir / "gameData.json.tmp-live01") << "being written";

    auto game = game::startGame(engine, options());

    for (const fs::path& path : old) EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::exists(dataDir / "gameData.json.tmp-live01"));
}

// The disk gives out in play: the player hears of it, the record in memory
// is what the game goes on with, and the next save that can be made holds it.
TEST_F(StartupTest, AFailedSaveIsToldAndItsRecordKeptForTheNextSave) {
    auto game = game::startGame(engine, options());
    // Lets the sign-in and the sync finish their saves, so that the failure below comes from this
    // test's own save.
    engine.advance(1000);
    engine::JsonStore& store = *game->context().globalData.recordStore;
    game::GameRecord record = game::GameRecord::load(store).value();
    record.set(inGameAnalyticsTotalGamePlayed, 41);
    // Moving the folder away and putting a file in its place makes saving fail for every user.
    // Taking away write permission would not stop root.
    fs::rename(dataDir, folder.path() / "away");
    std::ofstream(dataDir) << "a file where the folder was";

    testing::internal::CaptureStderr();
    EXPECT_FALSE(record.save(store));
    const std::string errorOutput = testing::internal::GetCapturedStderr();

    EXPECT_EQ(errorOutput.rfind("blipbash: cannot save gameData.json: ", 0), 0u) << errorOutput;
    // One line break means one message: the failure is reported once and not again by each layer
    // it passes through.
    EXPECT_EQ(std::count(errorOutput.begin(), errorOutput.end(), '\n'), 1);
    const game::Toast& toast = *game->context().globalData.toast;
    ASSERT_TRUE(toast.isShown());
    EXPECT_EQ(engine.displayList.get(toast.labelNode())->text.text.rfind("Saving failed: ", 0), 0u);
    EXPECT_TRUE(game->hasUnsavedProgress());
    // The disk still has the old count, and the data folder is out of reach, so the 41 can come
    // only from the record the store kept in memory.
    EXPECT_EQ(game::GameRecord::load(store)->get(inGameAnalyticsTotalGamePlayed), 41);

    // The file has to go first, since a folder cannot be renamed over a plain file.
    fs::remove(dataDir);
    fs::rename(folder.path() / "away", dataDir);
    // Loaded through the same store, so it starts from the kept record. Saving it with the gems
    // changed writes both values, 41 and 77, and clears the unsaved state.
    game::GameRecord later = game::GameRecord::load(store).value();
    later.set(inGameAnalyticsTotalLifeGems, 77);
    EXPECT_TRUE(later.save(store));
    EXPECT_FALSE(game->hasUnsavedProgress());
    // Read through a new store, which has nothing in memory, so both values must have reached the
    // disk.
    EXPECT_EQ(storedRecord().get(inGameAnalyticsTotalGamePlayed), 41);
    EXPECT_EQ(storedRecord().get(inGameAnalyticsTotalLifeGems), 77);
}

// As at the end of the game's run: the game goes, then the engine that held its scenes.
TEST_F(StartupTest, TheGameTakesItsScenesWithItWhenItEnds) {
    auto game = game::startGame(engine, options());
    // The scoreboard's service area cancels its timer through the context when it goes.
    for (const char* scene : {game::sceneNames::menuScreen, game::sceneNames::scoreboardScreen}) {
        engine.scenes.gotoScene(scene, engine::SceneEffect::none, 0, game->context().sceneParams());
        // Gives the scene time to run, so that there are timers and transitions for the ending to
        // clean up.
        engine.advance(500);
    }
    // Without this check the null checks below would also pass if the scoreboard had never been
    // created.
    ASSERT_NE(engine.scenes.scene(game::sceneNames::scoreboardScreen), nullptr);
    const std::string recordBefore = testing_support::readFileText(dataDir / "gameData.json");

    // The engine is still alive here, so the scenes can cancel their timers while they are
    // destroyed.
    game.reset();
    for (const char* scene : {game::sceneNames::scoreboardScreen, game::sceneNames::menuScreen})
        EXPECT_EQ(engine.scenes.scene(scene), nullptr) << scene;
    // Dropped, not left: nothing a scene writes on its way out is written.
    EXPECT_EQ(testing_support::readFileText(dataDir / "gameData.json"), recordBefore);
    // A timer left behind would fire now and call into the destroyed game.
    engine.advance(1000);
}

TEST(DefaultCloudDirTest, SitsBesideThePrivateStorage) {
    EXPECT_EQ(game::defaultCloudDir("/tmp/x"), fs::path("/tmp/cloud"));
    // A trailing slash must not count as one more level: std::filesystem gives "/tmp/x" as the
    // parent of "/tmp/x/", which would put the cloud folder inside the private storage.
    EXPECT_EQ(game::defaultCloudDir("/tmp/x/"), fs::path("/tmp/cloud"));
    EXPECT_EQ(game::defaultCloudDir("/home/p/.local/share/Blipbash"), fs::path("/home/p/.local/share/cloud"));
}

}  // namespace
