// The consent screen drawn with the real fonts: its only way on, the agree
// button, stands wholly inside the first screenful in every language at
// every shape, and no text runs under it.
#include "game/SceneNames.h"
#include "game/texts/Translations.h"
#include "tests/support/GameWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GameWindow;
using testing_support::Shape;

class ConsentFits : public ::testing::TestWithParam<Shape> {};

TEST_P(ConsentFits, TheAgreeButtonIsWhollyOnTheFirstScreenAndNoTextRunsUnderIt) {
    game::GameRecord record = GameWindow::settledRecord();
    record.set(game::keys::consentPopUpShownOnce, false);
    GameWindow window(GetParam().width, GetParam().height, record, game::sceneNames::consentPopUpScreen);
    const engine::ContentMetrics& metrics = window.metrics();
    for (std::string_view language : game::languageCodes()) {
        SCOPED_TRACE(std::string(language));
        window.go(game::sceneNames::consentPopUpScreen, std::string(language));
        window.engine.advance(100);

        const engine::Node* button = window.findControl("agreeButton");
        ASSERT_NE(button, nullptr);
        const engine::DisplayList::Box agree = window.contentBox(*button);
        EXPECT_GE(agree.left, metrics.visibleX(0.0));
        EXPECT_LE(agree.right, metrics.visibleX(1.0));
        EXPECT_GE(agree.top, metrics.visibleY(0.0));
        EXPECT_LE(agree.bottom, metrics.visibleY(1.0));

        const engine::Node* label = window.findText(game::translate("agree-button", language));
        window.forEachNode([&](const engine::Node& node) {
            if (node.kind != engine::NodeKind::text || &node == label) return;
            const engine::DisplayList::Box text = window.contentBox(node);
            EXPECT_TRUE(text.bottom <= agree.top || text.top >= agree.bottom) << node.text.text;
            // Shrunk to fit, a paragraph stays readable.
            EXPECT_GE(node.text.fontSize, 20.0) << node.text.text;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ConsentFits, ::testing::ValuesIn(testing_support::everyShape),
                         testing_support::shapeName);

}  // namespace
