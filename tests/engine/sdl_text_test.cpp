#include "engine/display/DisplayList.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlTextCache.h"
#include "tests/support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

class SdlTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = createSdlBackend(SdlBackendOptions::offscreen(320, 480, 320, 480));
    }

    TextMeasurer::Size measure(const std::string& text, const std::string& language = "en", bool bold = false,
                               double wrapWidth = 0.0) {
        TextStyle style;
        style.text = text;
        style.language = language;
        style.bold = bold;
        style.wrapWidth = wrapWidth;
        return backend->textMeasurer().measure(style);
    }

    // The grey level of every pixel after drawing one text in the middle.
    std::vector<int> renderText(const std::string& text, const std::string& language) {
        TextStyle style;
        style.text = text;
        style.language = language;
        style.fontSize = 64;
        return renderText(style);
    }
    std::vector<int> renderText(const TextStyle& style) {
        DisplayList list;
        list.setTextMeasurer(&backend->textMeasurer());
        list.createText(list.root(), style, 160, 240);
        const testing_support::ScreenPixels shot = testing_support::ScreenPixels::capture(*backend, list);
        std::vector<int> grey;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) grey.push_back(shot.grey(x, y));
        return grey;
    }

    static int inkedPixels(const std::vector<int>& grey) {
        int count = 0;
        for (int level : grey) count += level > 128;
        return count;
    }
    static int differingPixels(const std::vector<int>& first, const std::vector<int>& second) {
        int count = 0;
        for (std::size_t i = 0; i < first.size() && i < second.size(); ++i) count += std::abs(first[i] - second[i]) > 128;
        return count;
    }

    std::unique_ptr<Backend> backend;
};

TEST_F(SdlTextTest, LongerTextMeasuresWiderOnTheSameLineHeight) {
    const TextMeasurer::Size shorter = measure("Tap");
    const TextMeasurer::Size longer = measure("Tap to Match");
    EXPECT_GT(shorter.width, 0.0);
    EXPECT_GT(longer.width, shorter.width * 2.0);
    EXPECT_DOUBLE_EQ(longer.height, shorter.height);
}

TEST_F(SdlTextTest, BoldMeasuresWider) {
    EXPECT_GT(measure("Highest score", "en", true).width, measure("Highest score").width);
}

TEST_F(SdlTextTest, WrappedTextStaysInsideItsWidthOnMoreLines) {
    const std::string sentence = "Find the emoji on the board before the countdown runs out";
    const TextMeasurer::Size line = measure(sentence);
    // 140 units hold "countdown", the longest word, so no word has to stick out.
    const TextMeasurer::Size wrapped = measure(sentence, "en", false, 140.0);
    EXPECT_LE(wrapped.width, 140.0 + 1.0);
    EXPECT_GE(wrapped.height, line.height * 3.0);
    // Six lines, each broken once: no line that fit is broken a second time.
    EXPECT_LE(wrapped.height, line.height * 6.5);
}

// The glyphs' rows sit inside the box; a word without descenders keeps clear of
// its bottom, and one measure matches the one after drawing, from the cache.
TEST_F(SdlTextTest, TheInkLiesInsideTheBoxAboveItsLineSpacing) {
    const TextMeasurer::Size plain = measure("Scoreboard");
    EXPECT_GT(plain.inkTop, 0.0);
    EXPECT_LT(plain.inkBottom, plain.height);
    EXPECT_GT(plain.inkBottom - plain.inkTop, plain.height / 3.0);
    EXPECT_GT(measure("gypsy").inkBottom, plain.inkBottom);

    TextStyle style;
    style.text = "Scoreboard";
    renderText(style);
    const TextMeasurer::Size cached = backend->textMeasurer().measure(style);
    EXPECT_DOUBLE_EQ(cached.inkTop, plain.inkTop);
    EXPECT_DOUBLE_EQ(cached.inkBottom, plain.inkBottom);
}

// Rightmost inked column in rows top..bottom of a 320-pixel-wide frame.
int rightEdge(const std::vector<int>& grey, int top, int bottom) {
    int edge = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 320; ++x)
            if (grey[static_cast<std::size_t>(y * 320 + x)] > 128) edge = std::max(edge, x);
    return edge;
}

TEST_F(SdlTextTest, RightAlignedWrappedLinesShareTheirRightEdge) {
    // Both lines end in letters with flush right sides; a kept break space would shift the first.
    TextStyle style;
    style.text = "HHH HHHH";
    style.fontSize = 40;
    style.wrapWidth = 150;
    style.align = TextAlign::right;
    const std::vector<int> grey = renderText(style);
    ASSERT_EQ(grey.size(), 320u * 480u);
    const int firstLine = rightEdge(grey, 0, 240);
    const int secondLine = rightEdge(grey, 240, 480);
    ASSERT_GT(firstLine, 0);
    EXPECT_NEAR(firstLine, secondLine, 1);
}

TEST_F(SdlTextTest, ArabicLettersJoin) {
    // Joined medial forms are much narrower than the same letters standing alone.
    const double alone = measure("\u0628", "ar").width;
    const double joined = measure("\u0628\u0628\u0628\u0628\u0628\u0628", "ar").width;
    EXPECT_GT(alone, 0.0);
    EXPECT_LT(joined, 6.0 * alone * 0.8);
    EXPECT_GT(inkedPixels(renderText("\u0627\u0646\u062a\u0647\u062a \u0627\u0644\u0644\u0639\u0628\u0629", "ar")),
              200);
}

TEST_F(SdlTextTest, EachCjkLanguageDrawsItsOwnGlyphForms) {
    // Characters whose regional forms differ between Japan, mainland China and Taiwan.
    const std::string text = "\u76f4\u9aa8\u4e4b";
    const std::vector<int> japanese = renderText(text, "ja");
    const std::vector<int> simplified = renderText(text, "zh-cn");
    const std::vector<int> traditional = renderText(text, "zh-tw");
    EXPECT_GT(inkedPixels(japanese), 500);
    EXPECT_GT(differingPixels(japanese, simplified), 50);
    EXPECT_GT(differingPixels(simplified, traditional), 50);
}

TEST_F(SdlTextTest, MeasuringRendersNothingAndGivesTheDrawnSize) {
    // A scripted run measures every label it builds but may draw no frame.
    auto& cache = dynamic_cast<SdlTextCache&>(backend->textMeasurer());
    struct Case {
        const char* text;
        const char* language;
        bool bold;
        double wrapWidth;
    };
    const Case cases[] = {
        {"Score 1234", "en", false, 0.0},
        {"Bold and wrapped across a narrow column of lines", "en", true, 120.0},
        {"\u0645\u0631\u062d\u0628\u0627 123", "ar", false, 0.0},
        {"\u76f4\u9aa8\u4e4b\u76f4\u9aa8\u4e4b", "ja", false, 40.0},
        {"", "en", false, 0.0},
    };
    for (const Case& row : cases) {
        TextStyle style;
        style.text = row.text;
        style.language = row.language;
        style.bold = row.bold;
        style.wrapWidth = row.wrapWidth;
        style.fontSize = 24;
        const std::size_t heldBefore = cache.heldBytes();
        const TextMeasurer::Size measured = cache.measure(style);
        EXPECT_EQ(cache.heldBytes(), heldBefore) << row.text;
        const SdlTextCache::TextImage& drawn = cache.image(style);
        EXPECT_EQ(measured.width, drawn.width) << row.text;
        EXPECT_EQ(measured.height, drawn.height) << row.text;
        EXPECT_GT(measured.height, 0.0) << row.text;
    }
}

TEST_F(SdlTextTest, DrawingManyTextsKeepsTheCacheWithinItsBudget) {
    auto& cache = dynamic_cast<SdlTextCache&>(backend->textMeasurer());
    TextStyle style;
    style.fontSize = 96;
    std::size_t drawnBytes = 0;
    for (int score = 0; score < 200; ++score) {
        style.text = "Score " + std::to_string(score) + " of a long, long line that grows the image";
        drawnBytes += cache.image(style).bytes;
        ASSERT_LE(cache.heldBytes(), SdlTextCache::byteBudget);
    }
    EXPECT_GT(drawnBytes, SdlTextCache::byteBudget);
    // The newest text survives its own trim.
    EXPECT_NE(cache.image(style).texture, nullptr);
}

}  // namespace
}  // namespace engine
