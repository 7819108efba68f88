#include "game/record/RecordDefaults.h"
#include "game/screens/CreditScreen.h"
#include "game/screens/ScreenBackdrops.h"
#include "tests/screens/ScreenTestWorld.h"

#include "BuildSettings.h"

#include <string>
#include <vector>

namespace {

namespace keys = game::keys;

class CreditScreenTest : public screentest::ScreenTestWorld {
protected:
    CreditScreenTest() {
        registerScreen<game::CreditScreen>("creditScreen");
        registerFakePlayScreen("settingsScreen");
        saveRecord(game::buildDefaultRecord("01-02-2026", "3.1.1"));
    }
    void visit(bool isNightMode) {
        game::GameRecord changed = record();
        changed.set(keys::gameSettingsNightMode, isNightMode);
        saveRecord(changed);
        go("creditScreen", params().set("languagePref", std::string("es")), 400);
        engine.advance(400);
    }
    const engine::Node* disc() const {
        const engine::Node* view = engine.displayList.get(engine.scenes.scene("creditScreen")->view());
        return engine.displayList.get(view->children.front());
    }
};

TEST_F(CreditScreenTest, TheEmojiButtonOpensTheArtworkSite) {
    visit(false);
    ASSERT_TRUE(tapControl("emojiBy"));
    EXPECT_EQ(backend.openedUrls, std::vector<std::string>{settings::emojiArtworkUrl});
    EXPECT_EQ(engine.scenes.currentSceneName(), "creditScreen");
}

TEST_F(CreditScreenTest, EachVisitTakesThePaletteOfTheRecordWhenTheSceneIsCreated) {
    for (bool isNightMode : {true, false}) {
        visit(isNightMode);
        const game::BackdropDisc colours =
            game::screenBackdrop(game::BackdropScreen::credit, engine.metrics(), isNightMode).disc;
        EXPECT_EQ(disc()->fill, engine::Paint::gradient(colours.first, colours.second, colours.direction));
        go("settingsScreen", params());
        engine.advance(100);
        engine.scenes.removeScene("creditScreen");
    }
}

}  // namespace
