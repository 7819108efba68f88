/*
 * Fills a scratch folder with files of differing names, kinds and ages, runs removeStaleTempFiles
 * over it and compares the names left behind. To go, an entry must be a regular file, be old
 * enough and carry a name that isTempFileName accepts. A further test feeds that check a name made
 * by writeTempBeside, so the writer and the sweeper cannot drift apart unnoticed.
 */
#include "engine/store/StaleTempFiles.h"

#include "engine/store/AtomicFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

TEST(StaleTempFiles, OnlyOldRegularFilesAtATempFileNameGo) {
    const testing_support::TempFolder temp;
    const fs::path folder = temp.path();
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // The first two go. The other four are as old but miss on the name: nothing after ".tmp",
    // three characters where the removed ones have six, a "!" among the six, and no ".tmp" at all.
    for (const char* name : {"gameData.json.tmp-AbC123", ".writable.tmp-xyz789", "gameData.json.tmp", "notes.tmp-abc",
                             "gameData.json.tmp-AbC12!", "gameData.json"}) {
        std::ofstream(folder / name) << "left";
        // Writing stamps the file with the present time, so the age is set after the temporary
        // stream has closed.
        fs::last_write_time(folder / name, anHourAgo);
    }
    std::ofstream(folder / "slots.json.tmp-live01") << "being written";
    // The link's target is an hour-old regular file, so a sweep that followed links would wrongly
    // count this entry as stale.
    fs::create_symlink("gameData.json", folder / "player.json.tmp-linked");
    fs::create_directory(folder / "slots.tmp-folder");
    // With its age and name both fitting, the folder is spared for its kind alone.
    fs::last_write_time(folder / "slots.tmp-folder", anHourAgo);

    engine::removeStaleTempFiles(folder);

    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"gameData.json.tmp", "notes.tmp-abc", "gameData.json.tmp-AbC12!",
                                                       "gameData.json", "slots.json.tmp-live01",
                                                       "player.json.tmp-linked", "slots.tmp-folder"}));
}

TEST(StaleTempFiles, TheNamesAreThoseAWriteMakes) {
    const testing_support::TempFolder temp;
    std::error_code error;
    const auto made = engine::writeTempBeside(temp.path() / "gameData.json", "{}", error);
    ASSERT_TRUE(made);
    EXPECT_TRUE(engine::isTempFileName(made->filename().string()));
    // The suffix fits, but no file name stands before it.
    EXPECT_FALSE(engine::isTempFileName(".tmp-abcdef"));
}

TEST(StaleTempFiles, AMissingFolderIsNoError) {
    const testing_support::TempFolder temp;
    // An exception would fail the test, so returning is the whole check.
    engine::removeStaleTempFiles(temp.path() / "absent");
}

}  // namespace
