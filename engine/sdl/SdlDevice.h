#pragma once

#include "engine/device/Device.h"

#include <SDL2/SDL.h>

namespace engine {

// Device services on a desktop through SDL. Headless runs never launch
// anything outside the process.
class SdlDevice final : public Device {
public:
    SdlDevice(SDL_Renderer* renderer, bool headless);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    std::string platformName() const override;
    std::string localeIdentifier() const override;
    int pixelWidth() const override;
    int pixelHeight() const override;
    void setStatusBarHidden(bool) override {}
    void setLowProfileBars() override {}
    void setKeepAwake(bool awake) override;
    bool isKeptAwake() const override { return isAwake; }
    void vibrate() override;
    bool canOpenUrl(const std::string& url) const override;
    bool openUrl(const std::string& url) override;
    bool copyToClipboard(const std::string& text) override;
    // A desktop has no app store to rate in.
    bool requestStoreRating(const std::string&) override { return false; }
    std::string formatDate() const override;

private:
    SDL_Renderer* renderer;
    bool isHeadless;
    bool isAwake = false;
    SDL_Haptic* haptic = nullptr;
};

}  // namespace engine
