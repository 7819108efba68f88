/*
 * Checks which part of a screen the game uses and how layout units map onto it. gameArea picks the
 * pixels, and forScreen fits the content into that area and also describes the whole screen around
 * it.
 */
#include "engine/display/ContentMetrics.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The area reads as left, top, width and height in pixels.
struct AreaCase {
    int pixelWidth;
    int pixelHeight;
    PixelArea area;
};

class GameAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(GameAreaTest, PortraitScreensUseEveryPixelAndLandscapeOnesACentredColumn) {
    EXPECT_EQ(ContentMetrics::gameArea(GetParam().pixelWidth, GetParam().pixelHeight), GetParam().area);
}

// A square screen still counts as portrait. A landscape one gets a 9:16 column, rounded down: 1080
// * 9 / 16 = 607.5 gives 607, and (1920 - 607) / 2 = 656.5 gives a left edge of 656.
INSTANTIATE_TEST_SUITE_P(Screens, GameAreaTest,
                         ::testing::Values(AreaCase{1080, 1920, {0, 0, 1080, 1920}},
                                           AreaCase{1536, 2048, {0, 0, 1536, 2048}},
                                           AreaCase{1000, 1000, {0, 0, 1000, 1000}},
                                           AreaCase{1920, 1080, {656, 0, 607, 1080}},
                                           AreaCase{1001, 1000, {219, 0, 562, 1000}}));

// The column must be laid out just like a phone of 607 x 1080 pixels, so a letterboxed phone
// supplies the expected values.
TEST(ContentMetrics, ALandscapeScreenShowsThePortraitLayoutInItsColumn) {
    const ContentMetrics column = ContentMetrics::forScreen(674, 1423, 1920, 1080);
    const ContentMetrics phone = ContentMetrics::letterbox(674, 1423, 607, 1080);
    EXPECT_EQ(column.screenArea, (PixelArea{656, 0, 607, 1080}));
    EXPECT_DOUBLE_EQ(column.scale, phone.scale);
    EXPECT_DOUBLE_EQ(column.visibleWidth, phone.visibleWidth);
    EXPECT_DOUBLE_EQ(column.visibleHeight, phone.visibleHeight);
    EXPECT_DOUBLE_EQ(column.originX, phone.originX);
    // The whole screen at the column's scale, its left edge 656 pixels left of the column's.
    EXPECT_DOUBLE_EQ(column.screenWidth, 1920 / column.scale);
    EXPECT_DOUBLE_EQ(column.screenX(0.0), column.originX - 656 / column.scale);
    // Bars are measured in content units, hence the division by the scale.
    EXPECT_DOUBLE_EQ(column.barWidth(), 656 / column.scale);
}

TEST(ContentMetrics, APortraitScreenIsItsVisibleArea) {
    const ContentMetrics phone = ContentMetrics::forScreen(675, 1422, 1080, 1920);
    EXPECT_DOUBLE_EQ(phone.screenX(0.0), phone.visibleX(0.0));
    EXPECT_DOUBLE_EQ(phone.screenWidth, phone.visibleWidth);
    EXPECT_DOUBLE_EQ(phone.barWidth(), 0.0);
}

}  // namespace
}  // namespace engine
