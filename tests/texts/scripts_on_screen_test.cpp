/*
 * Draws the game's texts with the real renderer and judges the resulting pixels, once for each
 * script family. Each test builds styles in its family's language, show() lays them out and
 * captures a frame, and inkBox() finds where the bright pixels lie. On top of that, paragraphs are
 * checked for wrapping, numbers for reading order, and single characters for a glyph of their own
 * instead of the missing-glyph box.
 */
#include "engine/display/DisplayList.h"
#include "engine/sdl/SdlBackend.h"
#include "game/texts/TranslationTable.h"
#include "game/texts/Translations.h"
#include "tests/support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::ScreenPixels;

constexpr int frameWidth = 320;
constexpr int frameHeight = 480;
// Pixels at or below this grey count as background, so faint edge smoothing does not widen a box.
constexpr int inkLevel = 64;

struct InkBox {
    // The start values are inverted so that the first ink pixel sets all four sides; right stays
    // -1 when there is none.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;  // inclusive
    bool isEmpty() const { return right < 0; }
    // Both ends count, so left 3 and right 5 give 3. Meaningful only when the box is not empty.
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// Unlike the box returned, the search area leaves out its right and bottom edges, so the frame's
// size can serve as the default.
InkBox inkBox(const ScreenPixels& shot, int left = 0, int top = 0, int right = frameWidth, int bottom = frameHeight) {
    InkBox box;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (shot.grey(x, y) > inkLevel) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// The character starting each UTF-8 sequence of text, as its own string.
std::set<std::string> charactersOf(std::string_view text) {
    std::set<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        // Continuation bytes have the form 10xxxxxx, so the end moves past them: for the two bytes
        // C3 A9 it stops at i + 2 and the pair stays one character.
        std::size_t end = i + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) ++end;
        // A space draws no ink, so there is no glyph to check.
        if (text[i] != ' ') characters.emplace(text.substr(i, end - i));
        i = end;
    }
    return characters;
}

// One row per script family; each language shows its own screen texts.
struct Family {
    const char* name;
    const char* language;
};

class ScriptsOnScreenTest : public ::testing::TestWithParam<Family> {
protected:
    void SetUp() override {
        backend = engine::createSdlBackend(engine::SdlBackendOptions::offscreen(frameWidth, frameHeight, frameWidth,
                                                                                frameHeight));
    }

    engine::TextStyle style(std::string text, double fontSize, double wrapWidth = 0.0) const {
        engine::TextStyle result;
        result.text = std::move(text);
        result.language = GetParam().language;
        result.fontSize = fontSize;
        result.wrapWidth = wrapWidth;
        // White text makes grey() a direct reading of ink strength.
        result.color = {1.0, 1.0, 1.0, 1.0};
        return result;
    }

    // With one column every text is centred in the frame, so callers pass a single text. With
    // more, texts fill a grid row by row: at spacing 40 and 8 columns, text 9 is in column 1 of
    // row 1, centred at (60, 60).
    ScreenPixels show(const std::vector<engine::TextStyle>& texts, double spacing = 0.0, int columns = 1) {
        engine::DisplayList list;
        // The measurer belongs to the backend, which outlives this local list.
        list.setTextMeasurer(&backend->textMeasurer());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto column = static_cast<double>(i % static_cast<std::size_t>(columns));
            const auto row = static_cast<double>(i / static_cast<std::size_t>(columns));
            const double x = columns == 1 ? frameWidth / 2.0 : (column + 0.5) * spacing;
            const double y = columns == 1 ? frameHeight / 2.0 : (row + 0.5) * spacing;
            list.createText(list.root(), texts[i], x, y);
        }
        return ScreenPixels::capture(*backend, list);
    }

    std::string text(std::string_view key) const { return std::string(game::translate(key, GetParam().language)); }

    std::unique_ptr<engine::Backend> backend;
};

TEST_P(ScriptsOnScreenTest, WrappedParagraphsKeepTheirInkInsideTheWrapWidth) {
    constexpr double wrapWidth = 240.0;
    for (const char* key : {"advertisement-para", "measurement-para"}) {
        const ScreenPixels shot = show({style(text(key), 16.0, wrapWidth)});
        const InkBox ink = inkBox(shot);
        ASSERT_FALSE(ink.isEmpty()) << key;
        // With a 320 wide frame and a 240 wrap width, ink may span 39 to 281; the extra pixel on
        // each side allows for edge smoothing.
        EXPECT_GE(ink.left, frameWidth / 2 - wrapWidth / 2 - 1) << key;
        EXPECT_LE(ink.right, frameWidth / 2 + wrapWidth / 2 + 1) << key;
        // Wrapped, not one cut line: every paragraph takes at least three lines here.
        EXPECT_GE(ink.height(), 3 * 16) << key;
    }
}

// Where a piece of a text sits: the column whose window matches the piece's
// own rendering best.
int bestColumn(const ScreenPixels& whole, const ScreenPixels& piece) {
    // Only the piece's ink is compared, so where it was drawn in its own frame does not matter.
    const InkBox glyph = inkBox(piece);
    const InkBox line = inkBox(whole);
    long bestScore = LONG_MAX;
    // Stays -1 when no window fits, which fails the caller's check that columns increase.
    int bestX = -1;
    for (int y = line.top - 4; y + glyph.height() <= line.bottom + 5; ++y)
        for (int x = line.left - 2; x + glyph.width() <= line.right + 3; ++x) {
            // Sum of grey differences over the window, 0 for a perfect match. The row loop stops
            // early once the sum can no longer beat the best.
            long score = 0;
            for (int dy = 0; dy < glyph.height() && score < bestScore; ++dy)
                for (int dx = 0; dx < glyph.width(); ++dx)
                    score += std::abs(whole.grey(x + dx, y + dy) - piece.grey(glyph.left + dx, glyph.top + dy));
            // Strictly less, so among equal matches the first found wins: the topmost, then the
            // leftmost.
            if (score < bestScore) {
                bestScore = score;
                bestX = x;
            }
        }
    return bestX;
}

TEST_P(ScriptsOnScreenTest, NumbersReadLeftToRight) {
    // The play screen's level and a two-digit score; pieces listed as they read.
    struct Number {
        const char* text;
        std::vector<std::string> pieces;
    };
    // No character repeats within a number, because bestColumn gives one place per piece and could
    // not tell two equal digits apart.
    for (const Number& number : {Number{"12/39", {"2", "/", "3", "9"}}, Number{"40", {"4", "0"}}}) {
        const ScreenPixels whole = show({style(number.text, 48.0)});
        // Lets the first piece pass at any found column, including 0, but not at -1.
        int previous = -1;
        for (const std::string& piece : number.pieces) {
            const int column = bestColumn(whole, show({style(piece, 48.0)}));
            EXPECT_GT(column, previous) << number.text << ": " << piece;
            previous = column;
        }
    }
}

// A missing glyph's box: ink the size of the box a character with no face
// draws, framed on all four sides.
bool looksLikeBox(const ScreenPixels& shot, const InkBox& cell, const InkBox& missing) {
    // Here cell's right and bottom are exclusive limits, unlike those of a measured box.
    const InkBox ink = inkBox(shot, cell.left, cell.top, cell.right, cell.bottom);
    if (ink.isEmpty() || std::abs(ink.width() - missing.width()) > 1 || std::abs(ink.height() - missing.height()) > 1)
        return false;
    // Counts inked pixels along the four sides; corners count twice, as they do in the total
    // below.
    int framed = 0;
    for (int x = ink.left; x <= ink.right; ++x)
        framed += (shot.grey(x, ink.top) > inkLevel) + (shot.grey(x, ink.bottom) > inkLevel);
    for (int y = ink.top; y <= ink.bottom; ++y)
        framed += (shot.grey(ink.left, y) > inkLevel) + (shot.grey(ink.right, y) > inkLevel);
    // At least 80 percent of the outline must be inked. A box 10 by 16 has 52 outline positions,
    // so 42 are enough and 41 are not.
    return framed * 10 >= (ink.width() + ink.height()) * 2 * 8;
}

TEST_P(ScriptsOnScreenTest, EveryCharacterOfTheLanguagesTextsHasAGlyph) {
    // Digits and signs are added by hand, so they are checked whether or not a translation
    // contains them.
    std::set<std::string> characters = charactersOf("[]0123456789/");
    for (const game::TranslationRow& row : game::translationTable()) characters.merge(charactersOf(text(row.key)));
    constexpr int cell = 40;
    constexpr int columns = frameWidth / cell;
    // 8 columns by 12 rows give 96 cells.
    constexpr std::size_t perFrame = columns * (frameHeight / cell);
    // A character no face has comes first, so each frame shows the box to compare with.
    const std::string unassigned = "\u0378";
    std::vector<std::string> queue(characters.begin(), characters.end());
    // One cell of each frame holds the reference box, so a frame checks 95 characters and the step
    // is one less than perFrame.
    for (std::size_t first = 0; first < queue.size(); first += perFrame - 1) {
        std::vector<engine::TextStyle> texts{style(unassigned, 24.0)};
        for (std::size_t i = first; i < queue.size() && texts.size() < perFrame; ++i) texts.push_back(style(queue[i], 24.0));
        const ScreenPixels shot = show(texts, cell, columns);
        const InkBox missing = inkBox(shot, 0, 0, cell, cell);
        // The reference is compared with its own size here, so this really checks that it is
        // framed. Without it, a face that draws no box would let every later check pass.
        ASSERT_TRUE(looksLikeBox(shot, {0, 0, cell, cell}, missing));
        for (std::size_t i = 1; i < texts.size(); ++i) {
            // Must match the grid in show(): index 9 has its cell's corner at (40, 40).
            const int left = static_cast<int>(i % columns) * cell;
            const int top = static_cast<int>(i / columns) * cell;
            EXPECT_FALSE(looksLikeBox(shot, {left, top, left + cell, top + cell}, missing)) << texts[i].text;
        }
    }
}

// The family name becomes the test's suffix, so a failure names the script.
INSTANTIATE_TEST_SUITE_P(Families, ScriptsOnScreenTest,
                         ::testing::Values(Family{"Latin", "en"}, Family{"Cyrillic", "ru"}, Family{"Arabic", "ar"},
                                           Family{"Japanese", "ja"}, Family{"Chinese", "zh-tw"}),
                         [](const ::testing::TestParamInfo<Family>& family) { return family.param.name; });

}  // namespace
