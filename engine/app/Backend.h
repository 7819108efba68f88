#pragma once

#include "engine/audio/Sound.h"
#include "engine/device/Device.h"
#include "engine/display/ContentMetrics.h"
#include "engine/display/DisplayList.h"
#include "engine/display/ImageSheet.h"
#include "engine/input/InputSink.h"

#include <string>

namespace engine {

// Everything platform-specific: window, input, drawing, textures, sound and
// device services. The SDL2 backend is the one implementation.
class Backend {
public:
    virtual ~Backend() = default;

    virtual const ContentMetrics& metrics() const = 0;
    // Delivers pending input; non-blocking.
    virtual void pollEvents(InputSink& sink) = 0;
    virtual void render(const DisplayList& displayList) = 0;
    // What shows where no object is drawn; stays until set again.
    virtual void setBackgroundColor(Color color) = 0;
    // Shows what `render` drew. Screenshots are taken between the two.
    virtual void present() = 0;
    // Saves what `render` drew as a PNG file; gives "" or why it could not.
    virtual std::string saveScreenshot(const std::string& path) = 0;
    // Monotonic wall time, for pacing a windowed run.
    virtual double wallClockMs() const = 0;
    virtual void sleepMs(double ms) = 0;

    // Loads "image/<name>.png", or its "@2x" twin when the content scale is 1.5 or more.
    virtual ImageSheetHandle loadSheet(const SheetInfo& info) = 0;
    // A whole image that is not a sheet, such as a particle texture.
    virtual std::shared_ptr<Texture> loadTexture(const std::string& path) = 0;
    virtual TextMeasurer& textMeasurer() = 0;
    virtual Sound& sound() = 0;
    virtual Device& device() = 0;
};

}  // namespace engine
