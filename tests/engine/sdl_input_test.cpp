/*
 * Pushes hand-made SDL events into the queue and checks what the SDL backend passes to its input
 * sink. pollEvents turns them into touches in content units, named key events and quit requests,
 * and a recording sink keeps them in order of arrival. The answer the sink gives to a key matters
 * as well: a back key that it does not consume becomes a request to quit.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct RecordingSink final : InputSink {
    struct Touch {
        TouchPhase phase;
        int touchId;
        double x, y;
    };
    std::vector<Touch> touches;
    std::vector<KeyEvent> keys;
    int quits = 0;
    // The answer key gives for each event; false leaves the backend to act on the key itself.
    bool consumesKeys = false;

    void touch(TouchPhase phase, int touchId, double x, double y) override { touches.push_back({phase, touchId, x, y}); }
    bool key(const KeyEvent& event) override {
        keys.push_back(event);
        return consumesKeys;
    }
    void quitRequested() override { ++quits; }
};

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Window 320x480 for 160x240 content: scale 2, no bars.
        backend = createSdlBackend(SdlBackendOptions::offscreen(320, 480, 160, 240));
        // Creating the window can queue events of its own. They are polled away and the sink is
        // reset, so a test counts only what it pushes.
        backend->pollEvents(sink);
        sink = RecordingSink{};
    }

    // Positions are window pixels; at scale 2 a press at (100, 200) reaches the sink as (50, 100).
    void pushMouseButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        // SDL copies the event into its queue, so a local variable is enough.
        SDL_PushEvent(&event);
    }
    void pushMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
    }
    void pushKey(Uint32 type, SDL_Scancode scancode) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
        SDL_PushEvent(&event);
    }

    std::unique_ptr<Backend> backend;
    RecordingSink sink;
};

TEST_F(SdlInputTest, LeftMouseButtonIsTouchZeroInContentUnits) {
    pushMotion(10, 10);  // no button held: not a touch
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200);
    pushMotion(120, 220);
    // Another button pressed while the left one is held neither adds a touch nor ends the running
    // one: five events go in and three touches come out.
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 140, 240);
    backend->pollEvents(sink);

    ASSERT_EQ(sink.touches.size(), 3u);
    const TouchPhase phases[] = {TouchPhase::began, TouchPhase::moved, TouchPhase::ended};
    const double xs[] = {50, 60, 70};
    const double ys[] = {100, 110, 120};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sink.touches[i].phase, phases[i]);
        EXPECT_EQ(sink.touches[i].touchId, 0);
        EXPECT_DOUBLE_EQ(sink.touches[i].x, xs[i]);
        EXPECT_DOUBLE_EQ(sink.touches[i].y, ys[i]);
    }
}

TEST_F(SdlInputTest, ALandscapeWindowTakesTouchesInItsColumn) {
    // 1920x1080 shows 674x1423 content in the 607-pixel column from x = 656.
    backend.reset();  // one SDL session at a time
    backend = createSdlBackend(SdlBackendOptions::offscreen(1920, 1080, 674, 1423));
    // The new window gets the same treatment as in SetUp: its own events are polled away before
    // the test pushes any.
    backend->pollEvents(sink);
    sink = RecordingSink{};
    const ContentMetrics& metrics = backend->metrics();
    // The column is centred: (1920 - 607) / 2 is 656.5, which gives 656 as its first pixel. The
    // press is at its top left corner and the release at its far edge, (1263, 1080), so they must
    // map to fractions 0 and 1 of the visible area.
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 656, 0);
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 656 + 607, 1080);
    backend->pollEvents(sink);
    ASSERT_EQ(sink.touches.size(), 2u);
    EXPECT_NEAR(sink.touches[0].x, metrics.visibleX(0.0), 1e-9);
    EXPECT_NEAR(sink.touches[0].y, metrics.visibleY(0.0), 1e-9);
    EXPECT_NEAR(sink.touches[1].x, metrics.visibleX(1.0), 1e-9);
    EXPECT_NEAR(sink.touches[1].y, metrics.visibleY(1.0), 1e-9);
}

TEST_F(SdlInputTest, FingersGetTheirOwnTouchIds) {
    SDL_Event event{};
    event.type = SDL_FINGERDOWN;
    event.tfinger.fingerId = 77;
    // Finger positions are fractions of the window and not pixels: 0.5 of 320 is 160 and 0.25 of
    // 480 is 120, which scale 2 turns into 80 and 60.
    event.tfinger.x = 0.5f;
    event.tfinger.y = 0.25f;
    SDL_PushEvent(&event);
    event.tfinger.fingerId = 78;
    SDL_PushEvent(&event);
    event.type = SDL_FINGERUP;
    event.tfinger.fingerId = 77;
    SDL_PushEvent(&event);
    backend->pollEvents(sink);

    ASSERT_EQ(sink.touches.size(), 3u);
    EXPECT_EQ(sink.touches[0].phase, TouchPhase::began);
    EXPECT_DOUBLE_EQ(sink.touches[0].x, 80);
    EXPECT_DOUBLE_EQ(sink.touches[0].y, 60);
    // Id 0 is the mouse's, so a finger needs another one. It keeps that id until it lifts, even
    // with a second finger down in the meantime.
    EXPECT_NE(sink.touches[0].touchId, 0);
    EXPECT_NE(sink.touches[1].touchId, sink.touches[0].touchId);
    EXPECT_EQ(sink.touches[2].phase, TouchPhase::ended);
    EXPECT_EQ(sink.touches[2].touchId, sink.touches[0].touchId);
}

TEST_F(SdlInputTest, KeysArriveNamedAndUnconsumedBackCloses) {
    struct Case {
        SDL_Scancode scancode;
        bool isConsumed;
        const char* name;
        int quits;
    };
    // Escape, Backspace and AC_BACK all arrive as back, and a quit request follows only where the
    // sink did not consume it. The keys a and return are not consumed either, yet ask for no quit.
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, false, "back", 1},    {SDL_SCANCODE_ESCAPE, true, "back", 0},
        {SDL_SCANCODE_BACKSPACE, false, "back", 1}, {SDL_SCANCODE_AC_BACK, true, "back", 0},
        {SDL_SCANCODE_A, false, "a", 0},            {SDL_SCANCODE_RETURN, false, "return", 0},
    };
    for (const Case& c : cases) {
        sink = RecordingSink{};
        sink.consumesKeys = c.isConsumed;
        pushKey(SDL_KEYDOWN, c.scancode);
        pushKey(SDL_KEYUP, c.scancode);
        backend->pollEvents(sink);
        ASSERT_EQ(sink.keys.size(), 2u) << c.name;
        EXPECT_EQ(sink.keys[0].name, c.name);
        EXPECT_EQ(sink.keys[0].phase, "down");
        EXPECT_EQ(sink.keys[1].name, c.name);
        EXPECT_EQ(sink.keys[1].phase, "up");
        // Each row sends a down and an up, and the sink answers both alike, yet an unconsumed back
        // must ask to quit once and not twice.
        EXPECT_EQ(sink.quits, c.quits) << c.name << (c.isConsumed ? " consumed" : " unconsumed");
    }
}

TEST_F(SdlInputTest, QuitEventRequestsQuit) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    backend->pollEvents(sink);
    EXPECT_EQ(sink.quits, 1);
}

}  // namespace
}  // namespace engine
