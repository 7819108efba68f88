/*
 * Places a first-time hint on a play screen at several screen sizes, languages and target heights,
 * and measures where its parts end up. The hint gets its target through a callback, is started and
 * runs for 710 ms; its parts are then found as the view's newest three children. The checks use
 * boxes in world coordinates, where y grows downwards, so that turned and scaled parts can be
 * compared with the target and the visible area.
 */
#include "game/SceneNames.h"
#include "game/play/FirstTimeHint.h"

#include "game/image/Emoji1Sheet.h"
#include "game/image/FirstGamePlaySheet.h"
#include "game/play/arenaA/LayoutGeometry.h"
#include "tests/support/PlayDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

using testing_support::PlayDriver;

struct Placement {
    const char* name;
    int pixelWidth;
    int pixelHeight;
    const char* language;
    double targetRow;  // of the visible height
    // True when hand, word and backing must all lie higher than the target, which means at a
    // smaller y.
    bool isAbove;
};

class FirstTimeHintPlacement : public ::testing::TestWithParam<Placement> {};

// Half the side of the largest board emoji: an emoji frame at the layouts' largest scale.
const double largestEmojiHalfSize = game::arenaA::largeScale * game::emoji1Sheet().frame(1).untrimmedWidth() / 2.0;

// The node must exist and have bounds, because both results are dereferenced directly.
engine::DisplayList::Box worldBox(const engine::DisplayList& list, engine::NodeHandle handle) {
    const auto box = list.localBounds(*list.get(handle));
    const engine::Affine transform = list.worldTransform(handle);
    // A turned node's corners swap places: take the extremes.
    const engine::Point a = transform.apply({box->left, box->top});
    const engine::Point b = transform.apply({box->right, box->bottom});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A screen without a hint of its own hosts one aimed at a fixed point, so
// any row can be tried.
TEST_P(FirstTimeHintPlacement, HandPointsAtTheTargetAndHandAndWordStayOnTheScreen) {
    const Placement& c = GetParam();
    PlayDriver driver(7, c.pixelWidth, c.pixelHeight);
    driver.enter(game::sceneNames::playScreenA2);
    const engine::ContentMetrics& metrics = driver.engine.metrics();
    const engine::Point target{metrics.visibleX(0.5), metrics.visibleY(c.targetRow)};
    const engine::NodeHandle view = driver.screen()->view();
    // Counted before the hint adds its parts, so that they can be found by position: backing, then
    // hand, then word. A change in the order in which the hint inserts them has to be followed
    // here.
    const std::size_t childrenBefore = driver.engine.displayList.get(view)->children.size();
    game::FirstTimeHint hint(driver.engine, view, game::sceneNames::playScreenA2, c.language, false,
                             {[target] { return std::optional<engine::Point>(target); }, {}});
    hint.start();
    driver.advance(710);

    const engine::DisplayList& list = driver.engine.displayList;
    const std::vector<engine::NodeHandle>& children = list.get(view)->children;
    ASSERT_EQ(children.size(), childrenBefore + 3);
    const engine::NodeHandle backing = children[childrenBefore];
    const engine::NodeHandle hand = children[childrenBefore + 1];
    const engine::NodeHandle word = children[childrenBefore + 2];
    // Sheet and kind confirm that the positions led to the right nodes before anything is
    // measured.
    ASSERT_EQ(list.get(hand)->sheet->info, &game::firstGamePlaySheet());
    ASSERT_EQ(list.get(word)->kind, engine::NodeKind::text);

    for (engine::NodeHandle part : {backing, hand, word}) {
        const engine::DisplayList::Box box = worldBox(list, part);
        // Both edges have to stay within the visible height, since a part may start on the screen
        // and still run off it.
        EXPECT_GE(box.top, metrics.visibleY(0.0));
        EXPECT_LE(box.bottom, metrics.visibleY(1.0));
        EXPECT_EQ(list.get(part)->y < target.y, c.isAbove);
    }
    // The hand points at the target from either side, and the word's backing leaves it clear.
    const engine::Affine handTransform = list.worldTransform(hand);
    const engine::Point handCentre = handTransform.apply({0.0, 0.0});
    // A point one unit up in the hand's own space. Its difference from the centre after the
    // transform is the direction of the finger, with any turn included.
    const engine::Point fingertip = handTransform.apply({0.0, -1.0});
    const double pointingX = fingertip.x - handCentre.x;
    const double pointingY = fingertip.y - handCentre.y;
    const double towardsX = target.x - handCentre.x;
    const double towardsY = target.y - handCentre.y;
    // The dot product equals both lengths times the cosine of the angle between them, so this asks
    // for less than 45 degrees. Pointing (0, 1) towards (3, 4) gives 4, against 0.707 * 1 * 5 =
    // 3.54, and passes at about 37 degrees.
    EXPECT_GT(pointingX * towardsX + pointingY * towardsY,
              std::cos(std::numbers::pi / 4.0) * std::hypot(pointingX, pointingY) * std::hypot(towardsX, towardsY));
    const engine::DisplayList::Box backingBox = worldBox(list, backing);
    // Being clear on one side is enough, and touching counts as clear. With the target at y = 900
    // and a reach of 60, a backing that ends at 840 passes.
    const double reach = largestEmojiHalfSize;
    EXPECT_TRUE(backingBox.bottom <= target.y - reach || backingBox.top >= target.y + reach ||
                backingBox.right <= target.x - reach || backingBox.left >= target.x + reach);

    // The word stands on a backing that covers it, not on the emoji beneath.
    const engine::DisplayList::Box wordBox = worldBox(list, word);
    // The backing must be nearly opaque as well as large enough, or the emoji beneath would show
    // through the word.
    EXPECT_GE(list.get(backing)->alpha, 0.7);
    EXPECT_LE(backingBox.left, wordBox.left);
    EXPECT_GE(backingBox.right, wordBox.right);
    EXPECT_LE(backingBox.top, wordBox.top);
    EXPECT_GE(backingBox.bottom, wordBox.bottom);
}

// At 0.9 a tenth of the visible height is left below the target, so the hint has to go above it.
// At 0.5 and 0.7 it goes below, on the tablet size too.
INSTANTIATE_TEST_SUITE_P(Rows, FirstTimeHintPlacement,
                         ::testing::Values(Placement{"BottomRowPhone", 1080, 1920, "en", 0.9, true},
                                           Placement{"BottomRowTabletGerman", 1536, 2048, "de", 0.9, true},
                                           Placement{"BottomRowPhoneFrench", 1080, 1920, "fr", 0.9, true},
                                           Placement{"MiddleRowGerman", 1080, 1920, "de", 0.5, false},
                                           Placement{"LowMiddleRowTablet", 1536, 2048, "ja", 0.7, false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
