#pragma once

#include "engine/display/NodeHandle.h"
#include "engine/input/KeyEvent.h"
#include "engine/local/PendingResults.h"
#include "engine/services/AdClient.h"
#include "engine/timer/Timers.h"

namespace engine {

class Engine;

// The ad network of a desktop. A rewarded video "loads" a moment after the
// start and after each showing; shown, it plays as a full-screen countdown on
// the top layer with a skip control. Played to the end it reports
// "playbackEnded", and its close control then reads "Close"; every showing
// ends with "closed".
class LocalAdClient final : public AdClient {
public:
    static constexpr const char* rewardedVideo = "rewardedVideo";
    static constexpr double startMs = 200.0;
    static constexpr double loadMs = 1000.0;
    static constexpr double openingMs = 100.0;
    static constexpr int videoSeconds = 5;

    explicit LocalAdClient(Engine& engine);
    ~LocalAdClient() override;
    LocalAdClient(const LocalAdClient&) = delete;
    LocalAdClient& operator=(const LocalAdClient&) = delete;

    void start(const std::string& appKey, const std::vector<std::string>& adTypes, bool hasUserConsent,
               Listener listener) override;
    bool isStarted() const override { return isRunning; }
    bool isLoaded(const std::string& adType) const override { return adType == rewardedVideo && isVideoLoaded; }
    void show(const std::string& adType) override;

    bool isPlaying() const;
    // Back skips or closes a video that is playing.
    bool handleKey(const KeyEvent& event);

private:
    void report(const std::string& phase, const std::string& type) const;
    void loadVideo();
    void openVideo();
    void tick(int secondsPlayed);
    void closeVideo();
    void setControlText(const std::string& text);

    Engine& engine;
    Listener listener;
    bool isRunning = false;
    bool servesVideos = false;
    bool isPersonalised = false;
    bool isVideoLoaded = false;
    bool isShowing = false;
    NodeHandle videoGroup;
    NodeHandle countdownText;
    NodeHandle controlText;
    TimerHandle countdown;
    PendingResults pending;
};

}  // namespace engine
