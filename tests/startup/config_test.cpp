#include "game/startup/Config.h"

#include <gtest/gtest.h>

namespace {

struct ContentSizeCase {
    int pixelWidth;
    int pixelHeight;
    int contentWidth;
    int contentHeight;
};

class ContentSizeTest : public ::testing::TestWithParam<ContentSizeCase> {};

TEST_P(ContentSizeTest, FollowsTheRuleOfItsRatioRange) {
    const ContentSizeCase& c = GetParam();
    const game::DisplayConfig display = game::config(c.pixelWidth, c.pixelHeight);
    EXPECT_EQ(display.contentWidth, c.contentWidth);
    EXPECT_EQ(display.contentHeight, c.contentHeight);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ContentSizeTest,
                         ::testing::Values(
                             // r = 1.2 and 1.4 are both inside the 1040 rule.
                             ContentSizeCase{1000, 1200, 866, 960}, ContentSizeCase{1000, 1400, 742, 1120},
                             // r = 1.45 and 1.8 fall between the ranges: the 1200 rule.
                             ContentSizeCase{1000, 1450, 827, 1160}, ContentSizeCase{1000, 1800, 666, 1440},
                             // r = 1.9 and 2.5 are both inside the 1560 rule.
                             ContentSizeCase{1000, 1900, 821, 1520}, ContentSizeCase{1000, 2500, 624, 2000},
                             // Just outside each range.
                             ContentSizeCase{1000, 1190, 1008, 952}, ContentSizeCase{1000, 1410, 851, 1128},
                             ContentSizeCase{1000, 2510, 478, 2008},
                             // The three devices of the display settings.
                             ContentSizeCase{1080, 1920, 675, 1422}, ContentSizeCase{1080, 2160, 780, 1600},
                             ContentSizeCase{1536, 2048, 780, 1066},
                             // Landscape: laid out for its 607x1080 portrait column.
                             ContentSizeCase{1920, 1080, 674, 1423}));

TEST(ContentSizeTest, FixedSettingsHoldForEveryDevice) {
    EXPECT_EQ(game::DisplayConfig::framesPerSecond, 60);
    EXPECT_EQ(game::DisplayConfig::soundRate, 22050);
    EXPECT_EQ(game::DisplayConfig::doubleImageScale, 1.5);
}

}  // namespace
