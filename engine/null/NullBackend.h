/*
 * Plays every part of a backend in one object: it hands itself out as text measurer, sound and
 * device, and does little more than record what was asked. The public fields work both ways. A
 * test sets some of them beforehand, such as locale, today or hasStoreRating, to choose the
 * answers, and reads others afterwards, such as openedUrls or soundsPlayed, to see what was
 * called.
 */
#pragma once

#include "engine/app/Backend.h"

#include <string>
#include <vector>

namespace engine {

// A backend with no window, pixels or sound: for tests and for timing the
// engine's own work. Device calls are recorded so tests can look at them.
class NullBackend final : public Backend, private TextMeasurer, private Sound, private Device {
public:
    explicit NullBackend(int contentWidth = 675, int contentHeight = 1422, int pixelWidth = 1080,
                         int pixelHeight = 1920);

    const ContentMetrics& metrics() const override { return contentMetrics; }
    void pollEvents(InputSink&) override {}
    void render(const DisplayList&) override {}
    void setBackgroundColor(Color color) override { backgroundColor = color; }
    void present() override {}
    std::string saveScreenshot(const std::string&) override { return "no frames without a display"; }
    // Time stands still here and sleepMs returns at once, so a difference between two readings is
    // 0 and no run waits on the real clock.
    double wallClockMs() const override { return 0.0; }
    void sleepMs(double) override {}
    ImageSheetHandle loadSheet(const SheetInfo& info) override;
    // Unlike loadSheet, which returns a sheet object, this gives null, so callers must cope with
    // having no texture.
    std::shared_ptr<Texture> loadTexture(const std::string&) override { return nullptr; }
    // The interface is a private base, so outside code can reach it only through accessors like
    // this one.
    TextMeasurer& textMeasurer() override { return *this; }
    Sound& sound() override { return *this; }
    Device& device() override { return *this; }

    Color backgroundColor{0.0, 0.0, 0.0, 1.0};
    std::string locale = "en_US";
    std::string today = "27-12-2026";
    bool keptAwake = false;
    int vibrations = 0;
    std::vector<std::string> openedUrls;
    std::string clipboard;
    bool hasStoreRating = false;
    std::vector<std::string> storeRatings;  // the store of each rating pop-up shown
    double volume = 1.0;
    int soundsPlayed = 0;

private:
    Size measure(const TextStyle& style) override;

    void setMasterVolume(double value) override { volume = value; }
    double masterVolume() const override { return volume; }
    std::unique_ptr<SoundClip> load(const std::string& path) override;
    // Counts every request, whatever the volume; stopAll does not lower the count.
    void play(const SoundClip&) override { ++soundsPlayed; }
    void stopAll() override {}

    std::string platformName() const override { return "null"; }
    std::string localeIdentifier() const override { return locale; }
    int pixelWidth() const override { return pixelW; }
    int pixelHeight() const override { return pixelH; }
    void setStatusBarHidden(bool) override {}
    void setLowProfileBars() override {}
    void setKeepAwake(bool awake) override { keptAwake = awake; }
    bool isKeptAwake() const override { return keptAwake; }
    void vibrate() override { ++vibrations; }
    bool canOpenUrl(const std::string& url) const override;
    bool openUrl(const std::string& url) override;
    bool copyToClipboard(const std::string& text) override {
        clipboard = text;
        return true;
    }
    bool requestStoreRating(const std::string& storeName) override {
        // A request is recorded only when the test has turned ratings on; otherwise it returns
        // false and storeRatings stays as it was.
        if (hasStoreRating) storeRatings.push_back(storeName);
        return hasStoreRating;
    }
    std::string formatDate() const override { return today; }

    ContentMetrics contentMetrics;
    int pixelW;
    int pixelH;
};

}  // namespace engine
