/*
 * Checks that LocalAnalytics appends one JSON object per line to its file, stamped with the
 * clock's time, and only once it has been started. When something other than a plain file with a
 * single name sits at the path, it calls the function it was given, which moves the entry away and
 * returns whether that worked. The tests supply that function themselves, so they can count its
 * calls, refuse the move or fail when it is called at all.
 */
#include "engine/local/LocalAnalytics.h"

#include "tests/support/TempFolder.h"
#include "tests/support/ReadFileText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// A line that is not whole JSON makes parse throw, which fails the test. A file that cannot be
// opened gives an empty list.
std::vector<nlohmann::json> readLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(LocalAnalyticsTest, AppendsOneJsonLinePerCallOnceStarted) {
    testing_support::TempFolder folder;
    engine::Clock clock;
    // The "data" folder does not exist yet, so it has to be made before the first line can be
    // written.
    const std::filesystem::path file = folder.path() / "data" / "analytics.jsonl";
    engine::LocalAnalytics analytics(file, clock, [] {
        ADD_FAILURE() << "a file of the game's own was set aside";
        return false;
    });

    // A call before the start is dropped and not held back: only two lines are found at the end.
    analytics.setCurrentScreen("playScreenA");
    EXPECT_FALSE(std::filesystem::exists(file));

    analytics.start();
    // Set after the start, so a time of 1500 shows that the clock is read when a line is logged.
    clock.set(1500);
    analytics.setCurrentScreen("playScreenA");
    analytics.logEvent("level_up", {{"level", 3}});

    const std::vector<nlohmann::json> lines = readLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "screen_view");
    EXPECT_EQ(lines[0]["screen"], "playScreenA");
    EXPECT_EQ(lines[0]["timeMs"], 1500.0);
    EXPECT_EQ(lines[1]["event"], "level_up");
    EXPECT_EQ(lines[1]["fields"]["level"], 3);
}

// Whatever else sits at the file's name is set aside whole, and the lines
// start a new file; nothing outside is written.
TEST(LocalAnalyticsTest, LinesGoOnlyIntoARegularFileOfOneLink) {
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "analytics.jsonl";
    const std::filesystem::path aside = folder.path() / "analytics.jsonl.aside";
    const std::filesystem::path outside = folder.path() / "outside.txt";
    struct Case {
        std::string entry;
        std::function<void()> place;
    };
    const Case cases[] = {
        {"a link leading out", [&] { std::filesystem::create_symlink(outside, file); }},
        {"a second name of an outside file", [&] { std::filesystem::create_hard_link(outside, file); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a folder", [&] { std::filesystem::create_directory(file); }},
    };
    engine::Clock clock;
    // One object serves all the cases. After the first it has already written to a good file, so
    // it must notice that the entry at its path has since been replaced.
    engine::LocalAnalytics analytics(file, clock, [&] {
        std::filesystem::rename(file, aside);
        return true;
    });
    analytics.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        std::filesystem::remove_all(file);
        std::filesystem::remove_all(aside);
        // Written afresh before its time is taken, so that any later change comes from the calls
        // being tested.
        std::ofstream(outside) << "outside";
        const std::filesystem::file_time_type outsideTime = std::filesystem::last_write_time(outside);
        c.place();
        // Taken without following links, so a link is recorded as a link and not as the file it
        // leads to.
        const auto type = std::filesystem::symlink_status(file).type();

        // The first call finds the foreign entry and has it moved; the second must append to the
        // new file. Two lines at the end show that neither was lost.
        analytics.setCurrentScreen("menuScreen");
        analytics.setCurrentScreen("settingsScreen");

        EXPECT_EQ(std::filesystem::symlink_status(aside).type(), type);
        EXPECT_EQ(testing_support::readFileText(outside), "outside");
        // The time also catches a write that left the contents the same.
        EXPECT_EQ(std::filesystem::last_write_time(outside), outsideTime);
        ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        EXPECT_EQ(std::filesystem::hard_link_count(file), 1u);
        EXPECT_EQ(readLines(file).size(), 2u);
    }
}

// Where the entry cannot be moved the lines are dropped, and it is not tried again.
TEST(LocalAnalyticsTest, AnEntryThatCannotBeSetAsideTakesNoLine) {
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "analytics.jsonl";
    const std::filesystem::path outside = folder.path() / "outside.txt";
    std::ofstream(outside) << "outside";
    std::filesystem::create_hard_link(outside, file);
    engine::Clock clock;
    int tries = 0;
    // Counts the call and returns false, since the count is never below zero.
    engine::LocalAnalytics analytics(file, clock, [&] { return ++tries < 0; });
    analytics.start();

    analytics.setCurrentScreen("menuScreen");
    analytics.setCurrentScreen("settingsScreen");

    // Two lines were logged but only one move was tried. The file is a second name of the outside
    // one, so a line written to it would show up there.
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(testing_support::readFileText(outside), "outside");
}

}  // namespace
