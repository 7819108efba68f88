/*
 * Translates SDL's mouse, finger and key events into calls on an input sink. Positions go through
 * two steps: mouse coordinates in window units or finger coordinates from 0 to 1 become output
 * pixels, which touchAtPixel() then maps to content units. Both steps use the sizes and metrics
 * stored by setView(), so it must run before the first event and again whenever the window or
 * layout changes. The pressed state of the mouse and the ids of fingers are kept between events.
 */
#include "engine/sdl/SdlInput.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

namespace {

bool isBackKey(SDL_Scancode scancode) {
    return scancode == SDL_SCANCODE_ESCAPE || scancode == SDL_SCANCODE_BACKSPACE || scancode == SDL_SCANCODE_AC_BACK;
}

std::string keyName(const SDL_Keysym& key) {
    // Back keys are recognised by scancode first, so they share one name whatever SDL calls them.
    if (isBackKey(key.scancode)) return "back";
    std::string name = SDL_GetKeyName(key.sym);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

void SdlInput::setView(const ContentMetrics& view, int pixelW, int pixelH, int windowW, int windowH) {
    metrics = view;
    pixelWidth = std::max(pixelW, 1);
    pixelHeight = std::max(pixelH, 1);
    // A 1080-pixel output in a 540-unit window gives 2.0, so a mouse at x 100 is at pixel 200. An
    // unknown window size falls back to 1.0.
    pixelsPerWindowX = windowW > 0 ? static_cast<double>(pixelWidth) / windowW : 1.0;
    pixelsPerWindowY = windowH > 0 ? static_cast<double>(pixelHeight) / windowH : 1.0;
}

void SdlInput::handle(const SDL_Event& event, InputSink& sink) {
    switch (event.type) {
    case SDL_QUIT:
        sink.quitRequested();
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        handleMouse(event, sink);
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event, sink);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key, sink);
        return;
    default:
        return;
    }
}

void SdlInput::handleMouse(const SDL_Event& event, InputSink& sink) {
    // Touches already arrive as finger events; skip SDL's mouse copies of them.
    if (event.type == SDL_MOUSEMOTION) {
        // Motion counts only while the left button is held, since a touch has no hovering.
        if (!isMouseDown || event.motion.which == SDL_TOUCH_MOUSEID) return;
        touchAtPixel(sink, TouchPhase::moved, 0, event.motion.x * pixelsPerWindowX, event.motion.y * pixelsPerWindowY);
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) return;
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    // A press while already down, or a release with no press seen, is dropped, so began and ended
    // stay paired.
    if (isDown == isMouseDown) return;
    isMouseDown = isDown;
    touchAtPixel(sink, isDown ? TouchPhase::began : TouchPhase::ended, 0, button.x * pixelsPerWindowX,
                 button.y * pixelsPerWindowY);
}

void SdlInput::handleFinger(const SDL_Event& event, InputSink& sink) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const int touchId = touchIdFor(finger.fingerId);
    TouchPhase phase = TouchPhase::moved;
    if (event.type == SDL_FINGERDOWN) phase = TouchPhase::began;
    if (event.type == SDL_FINGERUP) {
        phase = TouchPhase::ended;
        // The id was read above, so the ended touch still carries it.
        fingerIds.erase(finger.fingerId);
    }
    touchAtPixel(sink, phase, touchId, static_cast<double>(finger.x) * pixelWidth,
                 static_cast<double>(finger.y) * pixelHeight);
}

void SdlInput::handleKey(const SDL_KeyboardEvent& event, InputSink& sink) {
    // Holding a key reports a single press.
    if (event.repeat) return;
    const std::string name = keyName(event.keysym);
    if (name.empty()) return;
    const bool isUp = event.type == SDL_KEYUP;
    const bool isConsumed = sink.key({name, isUp ? "up" : "down"});
    // Left to the platform: on the desktop, back closes the window.
    if (!isConsumed && isUp && name == "back") sink.quitRequested();
}

void SdlInput::touchAtPixel(InputSink& sink, TouchPhase phase, int touchId, double pixelX, double pixelY) const {
    // With the area's left edge at 40, scale 2 and origin 0, pixel 240 becomes content x 100.
    sink.touch(phase, touchId, (pixelX - metrics.screenArea.left) / metrics.scale + metrics.originX,
               (pixelY - metrics.screenArea.top) / metrics.scale + metrics.originY);
}

int SdlInput::touchIdFor(SDL_FingerID finger) {
    if (auto found = fingerIds.find(finger); found != fingerIds.end()) return found->second;
    // One above the highest id in use: with 1 and 2 down, lifting 1 makes the next finger 3. Once
    // all are lifted, numbering restarts at 1.
    int id = 1;
    for (const auto& [known, used] : fingerIds) id = std::max(id, used + 1);
    fingerIds.emplace(finger, id);
    return id;
}

}  // namespace engine
