#pragma once

#include <string>

namespace engine {

// What the game asks of the device it runs on. Desktop backends make the
// phone-only parts (status bar, low-profile bars) harmless no-ops.
class Device {
public:
    virtual ~Device() = default;
    virtual std::string platformName() const = 0;
    virtual std::string localeIdentifier() const = 0;  // e.g. "en_GB"; "" when unknown
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual void setStatusBarHidden(bool hidden) = 0;
    virtual void setLowProfileBars() = 0;
    virtual void setKeepAwake(bool awake) = 0;
    virtual bool isKeptAwake() const = 0;
    virtual void vibrate() = 0;
    virtual bool canOpenUrl(const std::string& url) const = 0;
    virtual bool openUrl(const std::string& url) = 0;
    virtual bool copyToClipboard(const std::string& text) = 0;
    // The app store's own pop-up for rating this game; false where the
    // device has no such store.
    virtual bool requestStoreRating(const std::string& storeName) = 0;
    // Today's local date as "%d-%m-%Y".
    virtual std::string formatDate() const = 0;
};

}  // namespace engine
