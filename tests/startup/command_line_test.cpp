#include "game/startup/CommandLine.h"

#include <gtest/gtest.h>

namespace {

struct BadArguments {
    std::vector<std::string> arguments;
    const char* errorMentions;
};

class RejectedCommandLines : public ::testing::TestWithParam<BadArguments> {};

TEST_P(RejectedCommandLines, SayWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(game::parseCommandLine(GetParam().arguments, error));
    EXPECT_NE(error.find(GetParam().errorMentions), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Cases, RejectedCommandLines,
                         ::testing::Values(BadArguments{{"--fly"}, "--fly"},
                                           BadArguments{{"--size"}, "needs a value"},
                                           BadArguments{{"--size", "1080"}, "--size"},
                                           BadArguments{{"--size", "0x1920"}, "--size"},
                                           BadArguments{{"--size", "1080x1920px"}, "--size"},
                                           BadArguments{{"--seed", "-4"}, "--seed"},
                                           BadArguments{{"--at", "soon"}, "--at"},
                                           BadArguments{{"--screenshot", "a.png", "--at", "inf"}, "from 0 to 3600000"},
                                           BadArguments{{"--screenshot", "a.png", "--at", "nan"}, "from 0 to 3600000"},
                                           BadArguments{{"--screenshot", "a.png", "--at", "1e12"}, "from 0 to 3600000"},
                                           BadArguments{{"--screenshot", "a.png", "--at", "-1"}, "from 0 to 3600000"},
                                           BadArguments{{"--screenshot", "a.png"}, "go together"},
                                           BadArguments{{"--at", "100"}, "go together"},
                                           BadArguments{{"--script", "s", "--screenshot", "a.png", "--at", "1"},
                                                        "--script"}));

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    std::optional<game::CommandLine> options = game::parseCommandLine(
        {"--headless", "--size", "1536x2048", "--data-dir", "/tmp/d", "--cloud-dir", "/tmp/c", "--seed", "42", "--scene", "menuScreen",
         "--screenshot", "out.png", "--at", "1500", "--trace"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_TRUE(options->trace);
    EXPECT_EQ(options->pixelWidth, 1536);
    EXPECT_EQ(options->pixelHeight, 2048);
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->cloudDir, "/tmp/c");
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->scene, "menuScreen");
    EXPECT_EQ(options->screenshotPath, "out.png");
    EXPECT_EQ(options->screenshotAtMs, 1500.0);
}

}  // namespace
