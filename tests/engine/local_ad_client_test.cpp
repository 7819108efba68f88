/*
 * Runs a LocalAdClient through loading, showing, closing and failing, on an engine whose clock
 * moves only when a test advances it. Each callback is stored as its phase, a space and its type,
 * so a test can compare the whole sequence of events. A video has to be started and loaded before
 * it can be shown, and closing one leads to the next load without a new request.
 */
#include "engine/local/LocalAdClient.h"

#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LocalAdClient;

class LocalAdClientTest : public ::testing::Test {
protected:
    void startAndLoad() {
        client.start("0123456789abcdef0123456789abcdef0123456789abcdef", {"rewardedVideo"}, true,
                     [this](const engine::AdClient::Event& event) { events.push_back(event.phase + " " + event.type); });
        // Ten milliseconds beyond both waits, so the start and the load that follows it have both
        // come due.
        engine.advance(LocalAdClient::startMs + LocalAdClient::loadMs + 10);
    }
    // The control in the top right corner: "Skip", then "Close".
    void tapControl() {
        // The offsets are taken from the visible edges, so the tap meets the control whatever part
        // of the content the screen shows: 110 units in from the right and 70 down from the top.
        const engine::ContentMetrics& metrics = engine.metrics();
        const double x = metrics.visibleX(1.0) - 110;
        const double y = metrics.visibleY(0.0) + 70;
        engine.touch(engine::TouchPhase::began, 1, x, y);
        engine.touch(engine::TouchPhase::ended, 1, x, y);
    }

    engine::NullBackend backend;
    // The engine is built on the backend and the client on the engine, so these members must stay
    // in this order.
    engine::Engine engine{backend};
    LocalAdClient client{engine};
    std::vector<std::string> events;
};

TEST_F(LocalAdClientTest, AVideoLoadsAMomentAfterTheStart) {
    EXPECT_FALSE(client.isLoaded("rewardedVideo"));
    startAndLoad();
    EXPECT_TRUE(client.isStarted());
    EXPECT_TRUE(client.isLoaded("rewardedVideo"));
    EXPECT_FALSE(client.isLoaded("interstitial"));
    // The init event has no type, which leaves the space at the end of its text.
    EXPECT_EQ(events, (std::vector<std::string>{"init ", "loaded rewardedVideo"}));
}

TEST_F(LocalAdClientTest, WatchedToTheEndItReportsPlaybackEndedThenClosed) {
    startAndLoad();
    events.clear();
    client.show("rewardedVideo");
    engine.advance(LocalAdClient::openingMs + 10);
    EXPECT_TRUE(client.isPlaying());
    // With the 10 ms already past the opening, this stops 90 ms before the video's end. The next
    // 100 ms carry it 10 ms over.
    engine.advance(LocalAdClient::videoSeconds * 1000.0 - 100);
    EXPECT_EQ(events, std::vector<std::string>{"displayed rewardedVideo"});
    engine.advance(100);
    EXPECT_EQ(events.back(), "playbackEnded rewardedVideo");

    tapControl();

    EXPECT_FALSE(client.isPlaying());
    EXPECT_EQ(events.back(), "closed rewardedVideo");
    // A video is used up by being shown; the next one is there only after another load time.
    EXPECT_FALSE(client.isLoaded("rewardedVideo"));
    engine.advance(LocalAdClient::loadMs + 10);
    EXPECT_EQ(events.back(), "loaded rewardedVideo");
}

TEST_F(LocalAdClientTest, SkippedItClosesWithoutPlaybackEnded) {
    startAndLoad();
    events.clear();
    client.show("rewardedVideo");
    engine.advance(LocalAdClient::openingMs + 2000);

    EXPECT_TRUE(client.handleKey({"back", "up"}));
    // Long enough for the skipped video to have reached its end, so a playback timer left running
    // would add a playbackEnded event to the list.
    engine.advance(LocalAdClient::videoSeconds * 1000.0);

    EXPECT_EQ(events, (std::vector<std::string>{"displayed rewardedVideo", "closed rewardedVideo",
                                                "loaded rewardedVideo"}));
    // With no video on screen the key is not taken, which leaves it to whoever is asked next.
    EXPECT_FALSE(client.handleKey({"back", "up"}));
}

TEST_F(LocalAdClientTest, ShowingBeforeAVideoHasLoadedFails) {
    client.start("0123456789abcdef0123456789abcdef0123456789abcdef", {"rewardedVideo"}, false,
                 [this](const engine::AdClient::Event& event) { events.push_back(event.phase + " " + event.type); });
    // The clock has not moved since the start, so nothing can have loaded yet.
    client.show("rewardedVideo");
    engine.advance(LocalAdClient::openingMs + 10);
    EXPECT_EQ(events, std::vector<std::string>{"failed rewardedVideo"});
    EXPECT_FALSE(client.isPlaying());
}

}  // namespace
