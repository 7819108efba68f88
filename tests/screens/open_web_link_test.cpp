/*
 * Opens web addresses through a null backend, which records the addresses it opened, and checks
 * that a failure puts an alert on the top layer. Both link modes are tried each time, and the
 * maker's link is checked per store.
 */
#include "game/screens/OpenWebLink.h"
#include "game/screens/ShareGameLink.h"

#include "BuildSettings.h"
#include "engine/null/NullBackend.h"

#include <gtest/gtest.h>

namespace {

bool isShowingText(const engine::Engine& engine, const std::string& text) {
    std::vector<engine::NodeHandle> pending{engine.topLayer()};
    // Walks the top layer with a stack instead of recursion; a handle that no longer resolves to a
    // node is skipped.
    while (!pending.empty()) {
        const engine::Node* node = engine.displayList.get(pending.back());
        pending.pop_back();
        if (!node) continue;
        if (node->kind == engine::NodeKind::text && node->text.text == text) return true;
        pending.insert(pending.end(), node->children.begin(), node->children.end());
    }
    return false;
}

struct WebLink : ::testing::Test {
    engine::NullBackend backend;
    engine::Engine engine{backend};
};

TEST_F(WebLink, OpensAnAddressTheDeviceCanOpenInBothWays) {
    for (game::WebLinkMode mode : {game::WebLinkMode::askFirst, game::WebLinkMode::openAndCheck})
        game::openWebLink(engine, "https://tannvik.example/terms", mode);
    // One opening per mode: asking first must not open the address twice.
    EXPECT_EQ(backend.openedUrls.size(), 2u);
    EXPECT_FALSE(isShowingText(engine, "Error:"));
}

TEST_F(WebLink, AnAddressThatCannotOpenShowsTheErrorAlertInBothWays) {
    for (game::WebLinkMode mode : {game::WebLinkMode::askFirst, game::WebLinkMode::openAndCheck}) {
        game::openWebLink(engine, "not a web address", mode);
        EXPECT_TRUE(isShowingText(engine, "Error:"));
        EXPECT_TRUE(isShowingText(engine, "Could not open in the web browser"));
        EXPECT_TRUE(isShowingText(engine, "OK"));
    }
    // The failed address must not be recorded as opened in either mode.
    EXPECT_TRUE(backend.openedUrls.empty());
}

TEST(MakerLink, TheGoogleStoreBuildNamesTheDeveloperPageAndOthersTheSite) {
    EXPECT_EQ(game::makerLink("google"), settings::developerStorePageUrl);
    EXPECT_EQ(game::makerLink("apple"), settings::makerSiteUrl);
}

}  // namespace
