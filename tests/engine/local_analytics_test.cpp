#include "engine/local/LocalAnalytics.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<nlohmann::json> readLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(LocalAnalyticsTest, AppendsOneJsonLinePerCallOnceStarted) {
    testing_support::TempFolder folder;
    engine::Clock clock;
    const std::filesystem::path file = folder.path() / "data" / "analytics.jsonl";
    engine::LocalAnalytics analytics(file, clock);

    analytics.setCurrentScreen("playScreenA");
    EXPECT_FALSE(std::filesystem::exists(file));

    analytics.start();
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

}  // namespace
