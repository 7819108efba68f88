/*
 * Tests parseCommandLine from both sides: argument lists it must refuse with a telling error, and
 * lists it must turn into option values. A refusal is an empty optional plus a message written to
 * the error string, so accepted cases print that string when they fail unexpectedly. Two further
 * tests tie the usage and help texts to the parser, so that an option or a size limit cannot
 * change in one place alone.
 */
#include "game/SceneNames.h"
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
    // Only a fragment is compared, so the wording may change as long as the message still names
    // the option or the rule that was broken.
    EXPECT_NE(error.find(GetParam().errorMentions), std::string::npos) << error;
}

// 4097x2048 and 2048x4097 each break the limit on one side only, so both sides need their own
// check. The range rows for --at bring a --screenshot along, otherwise the rule that the two go
// together could refuse them first. "nan" deserves care: it compares false with every bound, so a
// test for "below 0 or above the maximum" would let it through.
INSTANTIATE_TEST_SUITE_P(Cases, RejectedCommandLines,
                         ::testing::Values(BadArguments{{"--fly"}, "--fly"},
                                           BadArguments{{"--size"}, "needs a value"},
                                           BadArguments{{"--size", "1080"}, "--size"},
                                           BadArguments{{"--size", "0x1920"}, "--size"},
                                           BadArguments{{"--size", "1080x1920px"}, "--size"},
                                           BadArguments{{"--size", "16384x16384"}, "each from 1 to 4096"},
                                           BadArguments{{"--size", "4097x2048"}, "each from 1 to 4096"},
                                           BadArguments{{"--size", "2048x4097"}, "each from 1 to 4096"},
                                           BadArguments{{"--seed", "-4"}, "--seed"},
                                           BadArguments{{"--at", "soon"}, "--at"},
                                           BadArguments{{"--screenshot", "a.png", "--at", "inf"}, "from 0 to 3600000"},
                                           BadArguments{{"--screenshot", "a.png", "--at", "nan"}, "from 0 to 3600000"},
                                           BadArguments{{"--screenshot", "a.png", "--at", "1e12"}, "from 0 to 3600000"},
                                           BadArguments{{"--screenshot", "a.png", "--at", "-1"}, "from 0 to 3600000"},
                                           BadArguments{{"--screenshot", "a.png"}, "go together"},
                                           BadArguments{{"--at", "100"}, "go together"},
                                           BadArguments{{"--script", "s", "--screenshot", "a.png", "--at", "1"},
                                                        "--script"},
                                           BadArguments{{"--demo"}, "needs a value"},
                                           BadArguments{{"--demo", "shots", "--script", "-"}, "--demo"}));

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    // --script is left out because the parser refuses it next to --screenshot.
    std::optional<game::CommandLine> options = game::parseCommandLine(
        {"--headless", "--size", "1536x2048", "--data-dir", "/tmp/d", "--cloud-dir", "/tmp/c", "--seed", "42",
         "--scene", game::sceneNames::menuScreen, "--screenshot", "out.png", "--at", "1500", "--trace"},
        error);
    // Has to be an ASSERT: dereferencing an empty optional in the checks below would be undefined.
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_TRUE(options->trace);
    EXPECT_EQ(options->pixelWidth, 1536);
    EXPECT_EQ(options->pixelHeight, 2048);
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->cloudDir, "/tmp/c");
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->scene, game::sceneNames::menuScreen);
    EXPECT_EQ(options->screenshotPath, "out.png");
    EXPECT_EQ(options->screenshotAtMs, 1500.0);
}

TEST(CommandLine, HelpIsAskedForEitherWayAndNamesEveryOptionOfTheUsage) {
    for (const char* flag : {"--help", "-h"}) {
        std::string error;
        // The flag comes after a complete --size option, so help must be recognised in a later
        // position too.
        std::optional<game::CommandLine> options = game::parseCommandLine({"--size", "540x960", flag}, error);
        ASSERT_TRUE(options) << error;
        EXPECT_TRUE(options->help) << flag;
    }
    const std::string usage = game::usageText();
    const std::string help = game::helpText();
    // Walks through every "--" in the usage text. Stepping on by 2 moves past the dashes just
    // found; without it the search would return the same place forever.
    for (std::size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
        // The name ends at a space or a closing bracket: "[--size WxH]" gives "--size" and
        // "[--trace]" gives "--trace". If neither follows, the huge length makes substr run to the
        // end of the text.
        const std::string option = usage.substr(at, usage.find_first_of(" ]", at) - at);
        // The two leading spaces look for an indented entry in the help, not a mention after a
        // single space in a sentence.
        EXPECT_NE(help.find("  " + option), std::string::npos) << option;
    }
}

// The limit is inclusive: 4096 passes here while 4097 is refused above. A change to the limit must
// also reach the help text and the error message.
TEST(CommandLine, TheLargestSizeIsTheOneTheHelpGives) {
    std::string error;
    std::optional<game::CommandLine> options = game::parseCommandLine({"--size", "4096x4096"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->pixelWidth, 4096);
    EXPECT_NE(std::string(game::helpText()).find("each side from 1 to 4096"), std::string::npos);
}

TEST(CommandLine, ReadsTheDemoFolder) {
    std::string error;
    std::optional<game::CommandLine> options = game::parseCommandLine({"--demo", "shots"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->demoDir, "shots");
}

}  // namespace
