#include "game/record/GameRecord.h"
#include "game/record/RecordDefaults.h"

#include "tests/support/TempFolder.h"
#include "tests/support/ReadFileText.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace game::keys;

bool isTempFileOf(const fs::path& entry, const std::string& target) {
    return entry.filename().string().rfind(target + ".tmp-", 0) == 0;
}

int countTempFiles(const fs::path& folder) {
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) count += isTempFileOf(entry.path(), "gameData.json");
    return count;
}

// A folder the user cannot write in is passed over, even when it is there.
TEST(CrashSafeSave, TheMemoryFolderIsOneThatCanBeWritten) {
    EXPECT_EQ(testing_support::firstWritableFolder({"/proc", "/nonexistent"}), fs::temp_directory_path());
}

// A child saves two records in turn without end; the parent kills it at a
// random moment, over and over, and each time finds one of them whole.
// A killed process leaves the page cache behind, so a folder in memory proves
// the same as one on disk, and its saves are fast enough that the kills land
// at every step of many of them, the rename included.
TEST(CrashSafeSave, AKillAtAnyPointOfASaveLeavesTheOldRecordOrTheNewOne) {
    testing_support::TempFolder folder(testing_support::memoryBackedFolder());
    engine::JsonStore store(folder.path());
    const game::GameRecord older = game::buildDefaultRecord("01-01-2026", "3.1.1");
    game::GameRecord newer = older;
    newer.set(inGameAnalyticsTotalGamePlayed, 12345);
    newer.set(gameSettingsLanguageUserPref, std::string(20000, 'x'));  // a longer write, more places to stop
    const auto savedText = [&](const game::GameRecord& record) {
        EXPECT_TRUE(record.save(store));
        return testing_support::readFileText(folder.path() / "gameData.json");
    };
    const std::set<std::string> wholeTexts{savedText(newer), savedText(older)};

    std::mt19937 random(18);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 1500);
    constexpr int kills = 1000;
    int killedMidWrite = 0;
    int tempFilesBefore = 0;
    for (int round = 0; round < kills; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(started[0]);
            newer.save(store);
            (void)!write(started[1], "s", 1);
            for (bool isNewer = false;; isNewer = !isNewer) (isNewer ? newer : older).save(store);
        }
        // The kill's moment counts from the child's first save, not from the
        // fork, so a slow start (sanitizers, a busy machine) still lands in writes.
        close(started[1]);
        char byte = 0;
        ASSERT_EQ(read(started[0], &byte, 1), 1);
        close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        // Each save has a temporary file of its own, so a killed one stays behind.
        const int tempFiles = countTempFiles(folder.path());
        if (tempFiles > tempFilesBefore) ++killedMidWrite;
        tempFilesBefore = tempFiles;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
            ASSERT_TRUE(entry.path().filename() == "gameData.json" || isTempFileOf(entry.path(), "gameData.json"))
                << entry.path() << " in round " << round;
        const std::string text = testing_support::readFileText(folder.path() / "gameData.json");
        ASSERT_TRUE(wholeTexts.count(text)) << "round " << round << ": " << text.size() << " bytes";
        // The half-written temporary files beside it are never read as the record.
        const std::optional<game::GameRecord> loaded = game::GameRecord::load(store);
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->json(), engine::decode(text).value) << "round " << round;
    }
    // The proof is only worth something if kills land inside writes; under the
    // sanitizers encoding takes most of a save, so fewer of them do.
    EXPECT_GE(killedMidWrite, kills / 100);
}

// Two games sharing the folder save the same file in turn while a third
// reads it: every read finds one whole record, never a torn or empty one.
TEST(CrashSafeSave, TwoProcessesSavingOneFileNeverLetAReaderSeeATornRecord) {
    testing_support::TempFolder folder(testing_support::memoryBackedFolder());
    engine::JsonStore store(folder.path());
    std::vector<game::GameRecord> records(2, game::buildDefaultRecord("01-01-2026", "3.1.1"));
    records[0].set(inGameAnalyticsTotalGamePlayed, 1);
    records[1].set(inGameAnalyticsTotalGamePlayed, 2);
    records[1].set(gameSettingsLanguageUserPref, std::string(20000, 'y'));
    std::set<std::string> wholeTexts;
    for (const game::GameRecord& record : records) {
        ASSERT_TRUE(record.save(store));
        wholeTexts.insert(testing_support::readFileText(folder.path() / "gameData.json"));
    }

    constexpr int savesEach = 3000;
    std::vector<pid_t> savers;
    for (const game::GameRecord& record : records) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            for (int k = 0; k < savesEach; ++k) record.save(store);
            _exit(0);
        }
        savers.push_back(child);
    }
    int reads = 0;
    int torn = 0;
    for (int running = 2; running > 0;) {
        torn += !wholeTexts.count(testing_support::readFileText(folder.path() / "gameData.json"));
        ++reads;
        running = 0;
        for (pid_t saver : savers) running += waitpid(saver, nullptr, WNOHANG) == 0;
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(countTempFiles(folder.path()), 0);
}

}  // namespace
