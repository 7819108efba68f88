/*
 * Steps the congratulation screen along its timeline and checks which bursts and buttons exist at
 * chosen moments. The fixture enters the screen in its constructor, so the times in a test add up
 * from that entry.
 */
#include "game/SceneNames.h"
#include "game/screens/CongratScreen.h"
#include "tests/screens/ScreenTestWorld.h"

namespace {

class CongratScreen : public screentest::ScreenTestWorld {
protected:
    CongratScreen() {
        registerScreen<game::CongratScreen>(game::sceneNames::congratScreen);
        go(game::sceneNames::congratScreen, params().set("fromScore", 120.0));
    }
    // Counts the emitter nodes at any depth below the screen's view. The screen must be loaded
    // when this is called.
    int liveBursts() {
        const engine::Scene* scene = engine.scenes.scene(game::sceneNames::congratScreen);
        int count = 0;
        std::vector<engine::NodeHandle> pending{scene->view()};
        while (!pending.empty()) {
            const engine::Node* node = engine.displayList.get(pending.back());
            pending.pop_back();
            if (!node) continue;
            if (node->kind == engine::NodeKind::emitter) ++count;
            pending.insert(pending.end(), node->children.begin(), node->children.end());
        }
        return count;
    }
};

TEST_F(CongratScreen, TenBurstsGoOffAndAreGoneWhenTheButtonsComeIn) {
    // The extra 10 ms take the clock past the burst due at 5000. The three live ones end at 5500,
    // 6000 and 6500, so at 6510 none is left.
    engine.advance(5010);
    EXPECT_EQ(liveBursts(), 3);  // made at 4000, 4500 and 5000; each lasts 1500 ms
    engine.advance(1500);
    EXPECT_EQ(liveBursts(), 0);
}

TEST_F(CongratScreen, NoButtonBefore6500MsThenTheMenuButtonLeads) {
    engine.advance(6400);
    EXPECT_EQ(control("menuButton"), nullptr);
    EXPECT_EQ(control("share"), nullptr);
    // Brings the clock to 7100 ms, past the 6500 at which buttons may appear.
    engine.advance(700);
    ASSERT_TRUE(tapControl("menuButton"));
    EXPECT_EQ(engine.scenes.currentSceneName(), game::sceneNames::menuScreen);
    // The screen is still leaving: a share tap must not leave a pop-up over the menu.
    ASSERT_TRUE(tapControl("share"));
    EXPECT_TRUE(engine.displayList.get(engine.topLayer())->children.empty());
}

TEST_F(CongratScreen, LeavingCancelsThePendingButtons) {
    engine.advance(1000);
    go(game::sceneNames::menuScreen, params());
    // The total of 8000 ms is well past 6500, so a button still pending after the exit would have
    // appeared by now.
    engine.advance(7000);
    EXPECT_EQ(control("menuButton"), nullptr);
}

}  // namespace
