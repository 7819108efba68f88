/*
 * Visits the credit screen under different palettes and languages and checks its link, its
 * backdrop and its attribution lines. The palette is taken when the scene is created, so tests
 * that visit repeatedly leave for a fake settings screen, let the transition end and remove the
 * old scene before coming back. The backdrop and the attributions are recognised by position and
 * font size, so a change of layout can break these helpers.
 */
#include "game/SceneNames.h"
#include "game/record/RecordDefaults.h"
#include "game/screens/CreditScreen.h"
#include "game/screens/ScreenBackdrops.h"
#include "game/texts/Translations.h"
#include "tests/screens/ScreenTestWorld.h"

#include "BuildSettings.h"

#include <string>
#include <vector>

namespace {

namespace keys = game::keys;

class CreditScreenTest : public screentest::ScreenTestWorld {
protected:
    CreditScreenTest() {
        registerScreen<game::CreditScreen>(game::sceneNames::creditScreen);
        registerFakePlayScreen(game::sceneNames::settingsScreen);
        saveRecord(game::buildDefaultRecord("01-02-2026", "3.1.1"));
    }
    // Stores the setting before entering, because the screen reads it on creation. Changing a
    // loaded copy keeps the other fields of the record.
    void visit(bool isNightMode) {
        game::GameRecord changed = record();
        changed.set(keys::gameSettingsNightMode, isNightMode);
        saveRecord(changed);
        go(game::sceneNames::creditScreen, params().set("languagePref", std::string("es")), 400);
        engine.advance(400);
    }
    // Relies on the disc being the first child of the view, and on the screen being loaded.
    const engine::Node* disc() const {
        const engine::Node* view = engine.displayList.get(engine.scenes.scene(game::sceneNames::creditScreen)->view());
        return engine.displayList.get(view->children.front());
    }
};

TEST_F(CreditScreenTest, TheEmojiButtonOpensTheArtworkSite) {
    visit(false);
    ASSERT_TRUE(tapControl("emojiBy"));
    EXPECT_EQ(backend.openedUrls, std::vector<std::string>{settings::emojiArtworkUrl});
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::creditScreen);
}

TEST_F(CreditScreenTest, EachVisitTakesThePaletteOfTheRecordWhenTheSceneIsCreated) {
    for (bool isNightMode : {true, false}) {
        visit(isNightMode);
        // The expected colours come from the game's own function, so this tests which palette was
        // chosen, not the colour values themselves.
        const game::BackdropDisc colors =
            game::screenBackdrop(game::BackdropScreen::credit, engine.metrics(), isNightMode).disc;
        EXPECT_EQ(disc()->fill, engine::Paint::gradient(colors.first, colors.second, colors.direction));
        go(game::sceneNames::settingsScreen, params());
        engine.advance(100);
        // Without the removal, the next visit could show the disc built for the previous palette.
        engine.scenes.removeScene(game::sceneNames::creditScreen);
    }
}

// The attribution lines at the foot of the screen: the only texts of size 24.
std::vector<std::string> attributionLines(const engine::DisplayList& list, engine::NodeHandle view) {
    std::vector<std::string> lines;
    // Looks at direct children only and keeps their order, which the caller relies on to match
    // line k with its names.
    for (engine::NodeHandle child : list.get(view)->children) {
        const engine::Node* node = list.get(child);
        if (node && node->kind == engine::NodeKind::text && node->text.fontSize == 24.0) lines.push_back(node->text.text);
    }
    return lines;
}

TEST_F(CreditScreenTest, TheAttributionsSpeakThePlayersLanguageAndKeepTheNamesAsTheyStand) {
    // One entry per expected line. The last is empty: that line has no names to keep, but it must
    // still exist, be fully filled in and be translated.
    const std::vector<std::vector<std::string>> names{
        {"Twemoji", "Twitter, Inc.", "CC-BY 4.0", "twemoji-colr-font", "SIL Open Font License 1.1"},
        {"Noto Sans", "Noto", "SIL Open Font License 1.1"},
        {}};
    std::vector<std::string> english;
    for (std::string_view code : game::languageCodes()) {
        go(game::sceneNames::creditScreen, params().set("languagePref", std::string(code)), 400);
        engine.advance(400);
        const std::vector<std::string> lines =
            attributionLines(engine.displayList, engine.scenes.scene(game::sceneNames::creditScreen)->view());
        ASSERT_EQ(lines.size(), names.size()) << code;
        // The other languages are compared with these lines by index, so "en" has to come first in
        // the list of codes.
        if (code == "en") english = lines;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            for (const std::string& name : names[k]) EXPECT_NE(lines[k].find(name), std::string::npos) << code << k;
            // A brace left in the text would be a placeholder that was never filled in.
            EXPECT_EQ(lines[k].find('{'), std::string::npos) << code << k;
            if (code != "en") {
                // Catches a language that falls back to the English line.
                EXPECT_NE(lines[k], english[k]) << code << k;
            }
        }
        go(game::sceneNames::settingsScreen, params());
        engine.advance(100);
        engine.scenes.removeScene(game::sceneNames::creditScreen);
    }
}

}  // namespace
