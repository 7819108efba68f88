/*
 * Checks the width and height estimated for text without a real font. Width is a sum over
 * characters, narrow or wide, times the font size, and wrapping turns excess width into more
 * lines.
 */
#include "engine/display/TextEstimate.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EstimateCase {
    const char* text;
    double expectedEms;  // one line's advance at 1 unit to the em
};

class TextEstimateTest : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(TextEstimateTest, CountsCharactersNotBytes) {
    TextStyle style;
    style.text = GetParam().text;
    style.fontSize = 10.0;
    EXPECT_NEAR(estimateTextSize(style).width, GetParam().expectedEms * 10.0, 1e-9);
}

// Latin, Cyrillic and Arabic letters count 0.55 em, Chinese and Japanese ones a full em. The last
// case has six narrow characters, its space included, and three wide: 3.3 + 3 = 6.3 ems, or 63 at
// size 10.
INSTANTIATE_TEST_SUITE_P(Scripts, TextEstimateTest,
                         ::testing::Values(EstimateCase{"Play", 4 * 0.55},
                                           EstimateCase{"\u0418\u0433\u0440\u0430", 4 * 0.55},
                                           EstimateCase{"\u0627\u0644\u0639\u0628", 4 * 0.55},
                                           EstimateCase{"\u904a\u3076", 2.0},
                                           EstimateCase{"12/19 \u30ec\u30d9\u30eb", 6 * 0.55 + 3.0}));

TEST(TextEstimate, WrapsWideTextIntoMoreLines) {
    TextStyle style;
    style.text = "\u5e83\u544a\u306e\u304a\u304b\u3052\u3067\u3053\u306e\u30b2\u30fc\u30e0";  // 12 wide characters
    style.fontSize = 10.0;
    // Each wide character takes 10, so four fit a line and twelve need three lines of 12.
    style.wrapWidth = 40.0;
    const TextMeasurer::Size size = estimateTextSize(style);
    EXPECT_DOUBLE_EQ(size.width, 40.0);
    EXPECT_DOUBLE_EQ(size.height, 3 * 12.0);
}

}  // namespace
}  // namespace engine
