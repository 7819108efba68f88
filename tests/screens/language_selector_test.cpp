/*
 * Turns the language wheel with taps and drags and checks that what is drawn agrees with what is
 * saved. open shows the selector for a language given as a parameter, the touch helpers move the
 * wheel and wait for it to settle, and texts and text walk the display list to find what the
 * player would read. A red label marks the chosen row, which has to rest in the selection band at
 * 0.53 of the visible height. The remaining tests cover leaving by the back key and where the
 * stars may lie.
 */
#include "game/SceneNames.h"
#include "game/backkey/OnKeyEvent.h"
#include "game/record/RecordDefaults.h"
#include "game/screens/LanguageSelectorScreen.h"
#include "game/screens/SettingsScreen.h"
#include "game/texts/LanguageNames.h"
#include "game/texts/Translations.h"
#include "tests/screens/ScreenTestWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

namespace keys = game::keys;

class LanguageSelectorTest : public screentest::ScreenTestWorld {
protected:
    LanguageSelectorTest() {
        registerScreen<game::LanguageSelectorScreen>(game::sceneNames::languageSelectorScreen);
        registerScreen<game::SettingsScreen>(game::sceneNames::settingsScreen);
        saveRecord(game::buildDefaultRecord("01-02-2026", "3.1.1"));
    }
    // The language travels as a scene parameter and is not written to the record here, so a saved
    // value seen later comes from a choice on the wheel or from the default record.
    void open(const std::string& language) {
        go(game::sceneNames::languageSelectorScreen, params().set("languagePref", language), 400);
        engine.advance(400);
    }
    // A tap `rows` rows below the selection band (above it when negative);
    // the wheel shows two rows either side.
    void tapRowsFromBand(int rows) {
        // A row is 0.13 of the visible height, rounded to a whole unit: at a height of 960 that is
        // 125, so two rows down is 250 below the band.
        const double y = engine.metrics().visibleY(0.53) + rows * std::round(0.13 * engine.metrics().visibleHeight);
        engine.touch(engine::TouchPhase::began, 1, engine.metrics().visibleX(0.5), y);
        engine.touch(engine::TouchPhase::ended, 1, engine.metrics().visibleX(0.5), y);
        engine.advance(500);
    }
    // Collects the scene's text nodes with a stack, last child first. That is not reading order,
    // but an unchanged tree gives the same order again, which the comparison of labels before and
    // after a choice needs. The scene must exist, and the pointers hold only while the nodes do.
    std::vector<const engine::Node*> texts(const std::string& scene) const {
        std::vector<const engine::Node*> found;
        std::vector<engine::NodeHandle> pending{engine.scenes.scene(scene)->view()};
        while (!pending.empty()) {
            const engine::Node* node = engine.displayList.get(pending.back());
            pending.pop_back();
            if (!node) continue;
            if (node->kind == engine::NodeKind::text) found.push_back(node);
            pending.insert(pending.end(), node->children.begin(), node->children.end());
        }
        return found;
    }
    const engine::Node* text(const std::string& scene, const std::string& shown) const {
        for (const engine::Node* node : texts(scene))
            if (node->text.text == shown) return node;
        return nullptr;
    }
};

// Compared with ==, so it has to equal the screen's own color in every channel.
constexpr engine::Color selectedRed{0.94, 0.34, 0.31, 1.0};

TEST_F(LanguageSelectorTest, AChoiceIsSavedAtOnceAndRenamesOnlyTheHeader) {
    open("de");
    ASSERT_NE(text(game::sceneNames::languageSelectorScreen, "Sprache"), nullptr);
    std::vector<std::string> labelsBefore;
    for (const engine::Node* node : texts(game::sceneNames::languageSelectorScreen))
        labelsBefore.push_back(node->text.text);

    // Four rows are more than the wheel shows on one side, so the way goes over row 5, whose
    // language is chosen for a moment too.
    tapRowsFromBand(2);  // from "Deutsch", row 3, to row 7, "日本語"
    tapRowsFromBand(2);
    EXPECT_EQ(record().get(keys::gameSettingsLanguageUserPref), "ja");
    const engine::Node* header = text(game::sceneNames::languageSelectorScreen, "言語");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text.language, "ja");
    EXPECT_EQ(text(game::sceneNames::languageSelectorScreen, "日本語")->text.color, selectedRed);

    std::vector<std::string> labelsAfter;
    for (const engine::Node* node : texts(game::sceneNames::languageSelectorScreen))
        labelsAfter.push_back(node->text.text);
    // With the old header swapped for the new one, the lists must match entirely: each row keeps
    // its name in its own language, and no text is added, lost or moved in the tree.
    std::replace(labelsBefore.begin(), labelsBefore.end(), std::string("Sprache"), std::string("言語"));
    EXPECT_EQ(labelsAfter, labelsBefore);
}

TEST_F(LanguageSelectorTest, AnUnknownLanguageStartsThePickerAtEnglish) {
    open("xx");
    EXPECT_EQ(text(game::sceneNames::languageSelectorScreen, "English")->text.color, selectedRed);
    EXPECT_NE(text(game::sceneNames::languageSelectorScreen, "Language"), nullptr);
    // The red label shows only where the wheel is drawn; choosing the row below English, Arabic,
    // shows that the wheel really stands there.
    tapRowsFromBand(1);
    EXPECT_EQ(record().get(keys::gameSettingsLanguageUserPref), "ar");
}

// A second drag from just above the rows to below the wheel, after one that
// turned it: the wheel used to stop between rows, drawing one as chosen
// that was never saved.
TEST_F(LanguageSelectorTest, AfterAnyDragTheRowDrawnAsChosenIsTheOneSaved) {
    open("zh-tw");
    const engine::ContentMetrics& metrics = engine.metrics();
    auto drag = [&](double fromY, double toY) {
        const double x = metrics.visibleX(0.5);
        engine.touch(engine::TouchPhase::began, 1, x, metrics.visibleY(fromY));
        // Ten moves, one frame apart, give the drag a speed as well as a distance: from 0.8 to 0.3
        // each move covers 0.05 of the visible height. The lift follows the last move at once, so
        // the wheel may glide on.
        for (int k = 1; k <= 10; ++k) {
            engine.step(1000.0 / 60.0);
            engine.touch(engine::TouchPhase::moved, 1, x, metrics.visibleY(fromY + (toY - fromY) * k / 10.0));
        }
        engine.touch(engine::TouchPhase::ended, 1, x, metrics.visibleY(toY));
    };
    drag(0.8, 0.3);
    engine.advance(5000);
    drag(0.2, 0.9);
    engine.advance(6000);

    const std::string saved = record().get(keys::gameSettingsLanguageUserPref);
    int redRows = 0;
    for (const game::LanguageName& name : game::languageNames()) {
        const engine::Node* label = text(game::sceneNames::languageSelectorScreen, std::string(name.label));
        ASSERT_NE(label, nullptr);
        const bool isRed = label->text.color == selectedRed;
        redRows += isRed ? 1 : 0;
        // Checks both directions: the saved language's row is red, and no other row is.
        EXPECT_EQ(isRed, name.code == saved) << name.code;
        if (isRed) {
            const double labelY = engine.displayList.worldTransform(label->self).apply({0.0, 0.0}).y;
            // Red alone is not enough; a wheel resting between two rows would put the label off
            // the band's middle by more than half a unit.
            EXPECT_NEAR(labelY, metrics.visibleY(0.53), 0.5);
        }
    }
    EXPECT_EQ(redRows, 1);
    EXPECT_NE(text(game::sceneNames::languageSelectorScreen, std::string(game::translate("Language", saved))), nullptr);
}

TEST_F(LanguageSelectorTest, TheBackKeyOpensTheSettingsInTheLanguageJustChosen) {
    open("en");
    // Each tap goes two rows down from English in row 1: 3, 5, 7, 9.
    for (int k = 0; k < 4; ++k) tapRowsFromBand(2);  // to row 9, "Русский"
    ASSERT_TRUE(game::onKeyEvent(context, {"back", "up"}));
    engine.advance(500);
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::settingsScreen);
    EXPECT_EQ(context.currentLanguage, "ru");
    EXPECT_NE(text(game::sceneNames::settingsScreen, std::string(game::translate("Settings", "ru"))), nullptr);
    EXPECT_EQ(engine.scenes.scene(game::sceneNames::languageSelectorScreen), nullptr);  // the settings removed it
}

TEST_F(LanguageSelectorTest, NoStarLiesInTheBandAcrossTheWheelsMiddle) {
    open("en");
    int stars = 0;
    std::vector<engine::NodeHandle> pending{engine.scenes.scene(game::sceneNames::languageSelectorScreen)->view()};
    while (!pending.empty()) {
        const engine::Node* node = engine.displayList.get(pending.back());
        pending.pop_back();
        if (!node) continue;
        // Children are queued before the filter below, so images inside skipped nodes are still
        // visited.
        pending.insert(pending.end(), node->children.begin(), node->children.end());
        if (node->kind != engine::NodeKind::image || node->sheet) continue;  // stars come from the (absent) star sheet
        ++stars;
        const double contentHeight = engine.metrics().contentHeight;
        // The band includes its upper edge and not its lower one: at a content height of 1000, a
        // star at 299 or 550 is allowed and one at 300 or 549 is not.
        EXPECT_TRUE(node->y < 0.3 * contentHeight || node->y >= 0.55 * contentHeight) << node->y;
    }
    // Without the count, a scene with no stars at all would pass the check above.
    EXPECT_EQ(stars, 24);
}

}  // namespace
