#pragma once

#include "engine/display/ContentMetrics.h"
#include "engine/input/InputSink.h"

#include <SDL2/SDL.h>

#include <map>

namespace engine {

// Turns SDL events into touches and keys in content units. The left mouse
// button is touch 0; fingers get their own ids from 1.
class SdlInput final {
public:
    // Where the window's pixels show the content; window and device sizes
    // differ on high-density screens.
    void setView(const ContentMetrics& metrics, int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);
    void handle(const SDL_Event& event, InputSink& sink);

private:
    void handleMouse(const SDL_Event& event, InputSink& sink);
    void handleFinger(const SDL_Event& event, InputSink& sink);
    void handleKey(const SDL_KeyboardEvent& event, InputSink& sink);
    void touchAtPixel(InputSink& sink, TouchPhase phase, int touchId, double pixelX, double pixelY) const;
    int touchIdFor(SDL_FingerID finger);

    ContentMetrics metrics;
    int pixelWidth = 1;
    int pixelHeight = 1;
    double pixelsPerWindowX = 1.0;
    double pixelsPerWindowY = 1.0;
    bool isMouseDown = false;
    std::map<SDL_FingerID, int> fingerIds;
};

}  // namespace engine
