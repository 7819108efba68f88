#include "game/SceneNames.h"
#include "game/play/FirstTimeHint.h"

#include "game/image/FirstGamePlaySheet.h"
#include "tests/support/PlayDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::PlayDriver;

struct Placement {
    const char* name;
    int pixelWidth;
    int pixelHeight;
    const char* language;
    double targetRow;  // of the visible height
    bool isAbove;
};

class FirstTimeHintPlacement : public ::testing::TestWithParam<Placement> {};

engine::DisplayList::Box worldBox(const engine::DisplayList& list, engine::NodeHandle handle) {
    const auto box = list.localBounds(*list.get(handle));
    const engine::Affine transform = list.worldTransform(handle);
    const engine::Point topLeft = transform.apply({box->left, box->top});
    const engine::Point bottomRight = transform.apply({box->right, box->bottom});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// A screen without a hint of its own hosts one aimed at a fixed point, so
// any row can be tried.
TEST_P(FirstTimeHintPlacement, HandAndWordStayOnTheScreenAndTheWordHasABacking) {
    const Placement& c = GetParam();
    PlayDriver driver(7, c.pixelWidth, c.pixelHeight);
    driver.enter(game::sceneNames::playScreenA2);
    const engine::ContentMetrics& metrics = driver.engine.metrics();
    const engine::Point target{metrics.visibleX(0.5), metrics.visibleY(c.targetRow)};
    const engine::NodeHandle view = driver.screen()->view();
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
    ASSERT_EQ(list.get(hand)->sheet->info, &game::firstGamePlaySheet());
    ASSERT_EQ(list.get(word)->kind, engine::NodeKind::text);

    for (engine::NodeHandle part : {backing, hand, word}) {
        const engine::DisplayList::Box box = worldBox(list, part);
        EXPECT_GE(box.top, metrics.visibleY(0.0));
        EXPECT_LE(box.bottom, metrics.visibleY(1.0));
        EXPECT_EQ(list.get(part)->y < target.y, c.isAbove);
    }
    // The word stands on a backing that covers it, not on the emoji beneath.
    const engine::DisplayList::Box backingBox = worldBox(list, backing);
    const engine::DisplayList::Box wordBox = worldBox(list, word);
    EXPECT_GE(list.get(backing)->alpha, 0.7);
    EXPECT_LE(backingBox.left, wordBox.left);
    EXPECT_GE(backingBox.right, wordBox.right);
    EXPECT_LE(backingBox.top, wordBox.top);
    EXPECT_GE(backingBox.bottom, wordBox.bottom);
}

INSTANTIATE_TEST_SUITE_P(Rows, FirstTimeHintPlacement,
                         ::testing::Values(Placement{"BottomRowPhone", 1080, 1920, "en", 0.9, true},
                                           Placement{"BottomRowTabletGerman", 1536, 2048, "de", 0.9, true},
                                           Placement{"BottomRowPhoneFrench", 1080, 1920, "fr", 0.9, true},
                                           Placement{"MiddleRowGerman", 1080, 1920, "de", 0.5, false},
                                           Placement{"LowMiddleRowTablet", 1536, 2048, "ja", 0.7, false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
