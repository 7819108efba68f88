// The play HUD's life-gem count, drawn with the real fonts: any balance the
// record can hold stays wholly on the screen, beside its icon.
#include "game/SceneNames.h"
#include "game/image/PlayScreenExtrasSheet.h"
#include "tests/support/GameWindow.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using testing_support::GameWindow;
using testing_support::Shape;

class GemCountOnScreen : public ::testing::TestWithParam<Shape> {};

TEST_P(GemCountOnScreen, AnyBalanceStaysOnTheScreenBesideItsIcon) {
    GameWindow window(GetParam().width, GetParam().height, GameWindow::settledRecord(), game::sceneNames::menuScreen);
    for (int balance : {20, 99999, 100000, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(balance);
        game::GameRecord record = GameWindow::settledRecord();
        record.set(game::keys::inGameAnalyticsTotalLifeGems, balance);
        window.saveRecord(record);
        // The menu removes the game left, so the play screen reads the record afresh.
        window.go(game::sceneNames::menuScreen, "en");
        window.engine.advance(100);
        window.go(game::sceneNames::playScreenA2, "en");
        window.engine.advance(500);

        // The first board pays a few gems on top: the count is the text at the count's place.
        const engine::Point place{window.metrics().visibleX(0.9), window.metrics().visibleY(0.16)};
        const engine::Node* count = window.findNode([&](const engine::Node& node) {
            return node.kind == engine::NodeKind::text && node.x == place.x && node.y == place.y;
        });
        const engine::Node* icon = window.findNode([](const engine::Node& node) {
            return node.sheet && node.sheet->info == &game::playScreenExtrasSheet() && node.frame == 1;
        });
        ASSERT_NE(count, nullptr);
        ASSERT_NE(icon, nullptr);
        const engine::DisplayList::Box box = window.contentBox(*count);
        EXPECT_GE(box.left, window.contentBox(*icon).right);
        EXPECT_LE(box.right, window.metrics().visibleX(1.0));
        EXPECT_GE(count->text.text.size(), std::to_string(balance).size());
        if (balance < 100) {
            EXPECT_EQ(count->text.fontSize, 50.0);  // a short count keeps its size
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GemCountOnScreen, ::testing::ValuesIn(testing_support::everyShape),
                         testing_support::shapeName);

}  // namespace
