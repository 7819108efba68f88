// The night scoreboard drawn with the real fonts at every shape: the stars
// keep clear of the title and the Reset label, and each completed arena's
// level text lies wholly on its star and reads on it at 4.5:1 or better.
#include "game/SceneNames.h"
#include "game/texts/Translations.h"
#include "tests/support/GameWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

namespace keys = game::keys;
using testing_support::GameWindow;
using testing_support::Shape;
using testing_support::ScreenPixels;

// Relative luminance of a color whose channels run from 0 to 1: each channel is made linear, then
// weighted, so white gives 1 and black 0.
double luminance(double r, double g, double b) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The contrast ratio as the accessibility guidelines define it.
double contrast(engine::Color text, ScreenPixels::Rgb ground) {
    // Node colors are already 0 to 1 while captured pixels are 0 to 255, so only the ground is
    // divided. White on black gives 1.05 / 0.05 = 21.
    const double a = luminance(text.r, text.g, text.b);
    const double b = luminance(ground.r / 255.0, ground.g / 255.0, ground.b / 255.0);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

int difference(ScreenPixels::Rgb a, ScreenPixels::Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Pixels kept free around the ink on each side, so a 7 by 7 square is searched around each ink
// pixel.
constexpr int inkMargin = 3;

class NightScoreboard : public ::testing::TestWithParam<Shape> {
protected:
    // Each pixel of the node's box on the screen.
    template <typename Visit> void forEachPixel(const GameWindow& window, const engine::Node& node, Visit visit) {
        const engine::DisplayList::Box box = window.pixelBox(node);
        // The box is cut to the window, since a node may reach past its edge and those pixels do
        // not exist in a capture.
        for (int y = std::max(0, static_cast<int>(box.top)); y < std::min(GetParam().height, int(box.bottom)); ++y)
            for (int x = std::max(0, static_cast<int>(box.left)); x < std::min(GetParam().width, int(box.right)); ++x)
                visit(x, y);
    }
    static void show(GameWindow& window, const std::vector<const engine::Node*>& nodes, bool isShown) {
        // The nodes come as const pointers, so each is looked up again by its handle to be
        // changed.
        for (const engine::Node* node : nodes) window.engine.displayList.get(node->self)->isVisible = isShown;
    }
};

TEST_P(NightScoreboard, TheStarsLeaveTheTitleAndResetAloneAndTheLevelsReadOnThem) {
    game::GameRecord record = GameWindow::settledRecord();
    record.set(keys::gameSettingsNightMode, true);
    for (const game::RecordKey<bool>* completed :
         {&keys::inGameAnalyticsGameCompletedA, &keys::inGameAnalyticsGameCompletedB,
          &keys::inGameAnalyticsGameCompletedC})
        record.set(*completed, true);
    // The highest level of each arena, so the lines searched for below read 19 / 19, 15 / 15 and 9
    // / 9.
    record.set(keys::inGameAnalyticsMaxLevelReachedA, 19);
    record.set(keys::inGameAnalyticsMaxLevelReachedB, 15);
    record.set(keys::inGameAnalyticsMaxLevelReachedC, 9);
    GameWindow window(GetParam().width, GetParam().height, record, game::sceneNames::scoreboardScreen);
    for (const char* language : {"en", "ar", "ja"}) {
        SCOPED_TRACE(language);
        window.go(game::sceneNames::scoreboardScreen, language);
        window.engine.advance(100);
        const engine::Node* title = window.findText(game::translate("Scoreboard", language));
        const engine::Node* reset = window.findText(game::translate("Reset", language));
        std::vector<const engine::Node*> levels;
        for (const char* line : {"19 / 19", "15 / 15", "9 / 9"}) levels.push_back(window.findText(line));
        std::vector<const engine::Node*> stars;
        window.forEachNode([&](const engine::Node& node) {
            // Ten points are the five tips and five notches of a star; a star with alpha 0 is
            // present but not drawn.
            if (node.kind == engine::NodeKind::polygon && node.points.size() == 10 && node.alpha > 0.0)
                stars.push_back(&node);
        });
        ASSERT_NE(title, nullptr);
        ASSERT_NE(reset, nullptr);
        ASSERT_EQ(std::count(levels.begin(), levels.end(), nullptr), 0);
        ASSERT_EQ(stars.size(), 3u);

        // Three captures separate the layers: shown against under gives the text's ink, under
        // against bare gives the stars' pixels. The texts are hidden first and stay hidden for the
        // third capture, and both are shown again before the next language.
        const ScreenPixels shown = window.capture();
        std::vector<const engine::Node*> texts = levels;
        texts.insert(texts.end(), {title, reset});
        show(window, texts, false);
        const ScreenPixels under = window.capture();
        show(window, stars, false);
        const ScreenPixels bare = window.capture();
        show(window, texts, true);
        show(window, stars, true);

        // No star pixel within a few pixels of the title's or the label's ink.
        for (const engine::Node* text : {title, reset}) {
            int starred = 0;
            forEachPixel(window, *text, [&](int x, int y) {
                // Fainter changes are left out as soft glyph edges: 13 on each channel makes 39
                // and is skipped, 14 makes 42 and counts as ink.
                if (difference(shown.pixel(x, y), under.pixel(x, y)) <= 40) return;
                for (int dy = -inkMargin; dy <= inkMargin; ++dy)
                    for (int dx = -inkMargin; dx <= inkMargin; ++dx) {
                        const int nx = std::clamp(x + dx, 0, GetParam().width - 1);
                        const int ny = std::clamp(y + dy, 0, GetParam().height - 1);
                        // Adds 1 for a star pixel. Neighbouring ink pixels count the same one
                        // again, which does no harm as the sum must be 0.
                        starred += difference(under.pixel(nx, ny), bare.pixel(nx, ny)) > 6;
                    }
            });
            EXPECT_EQ(starred, 0) << text->text.text << ": star pixels by its ink";
        }
        for (const engine::Node* level : levels) {
            int ink = 0;
            int poor = 0;
            forEachPixel(window, *level, [&](int x, int y) {
                if (difference(shown.pixel(x, y), under.pixel(x, y)) <= 40) return;
                ++ink;
                // Measures the text's own color, not the blended pixel on screen, against what
                // lies below it with the text hidden.
                poor += contrast(level->text.color, under.pixel(x, y)) < 4.5;
            });
            // Without ink the check below would pass with nothing tested.
            EXPECT_GT(ink, 0) << level->text.text;
            EXPECT_EQ(poor, 0) << level->text.text << ": ink off its star or on the outline, of " << ink;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, NightScoreboard, ::testing::ValuesIn(testing_support::everyShape),
                         testing_support::shapeName);

}  // namespace
