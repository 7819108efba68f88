#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// An advertising network that serves rewarded videos.
class AdClient {
public:
    virtual ~AdClient() = default;
    struct Event {
        std::string phase;  // "init", "loaded", "displayed", "playbackEnded", "closed", "failed"
        std::string type;   // "rewardedVideo"
    };
    using Listener = std::function<void(const Event& event)>;

    // The key is a secret of the build: never logged or shown.
    virtual void start(const std::string& appKey, const std::vector<std::string>& adTypes, bool hasUserConsent,
                       Listener listener) = 0;
    virtual bool isStarted() const = 0;
    virtual bool isLoaded(const std::string& adType) const = 0;
    virtual void show(const std::string& adType) = 0;
};

}  // namespace engine
