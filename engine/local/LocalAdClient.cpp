/*
 * Simulates a rewarded video advert with timers and display nodes. Starting schedules the init
 * report and the first load; showing uses up the loaded video and opens it after a delay; a
 * countdown plays it, and closing it reports the end and loads the next one. What happens reaches
 * the caller as events through the one listener given at the start.
 */
#include "engine/local/LocalAdClient.h"

#include "engine/app/Engine.h"
#include "engine/ui/ModalVeil.h"

#include <algorithm>

namespace engine {

namespace {
constexpr Color screenColor{0.02, 0.02, 0.04, 1.0};
constexpr Color textColor{1.0, 1.0, 1.0, 1.0};
constexpr Color controlColor{0.25, 0.25, 0.3, 1.0};
}  // namespace

LocalAdClient::LocalAdClient(Engine& engine) : engine(engine), pending(engine.timers) {}

// The countdown and the video's tap listener both hold `this`, so neither may outlive the client.
LocalAdClient::~LocalAdClient() {
    engine.timers.cancel(countdown);
    engine.displayList.remove(videoGroup);
}

void LocalAdClient::start(const std::string& appKey, const std::vector<std::string>& adTypes, bool hasUserConsent,
                          Listener eventListener) {
    // A second start is ignored whole, its listener and ad types included.
    if (isRunning) return;
    isRunning = true;
    listener = std::move(eventListener);
    isPersonalised = hasUserConsent;
    const bool hasKey = !appKey.empty();
    // Where this is false no video ever loads, so every show() ends in "failed".
    servesVideos = hasKey && std::find(adTypes.begin(), adTypes.end(), rewardedVideo) != adTypes.end();
    pending.after(startMs, [this, hasKey, adTypes] {
        report(hasKey ? "init" : "failed", "");
        if (!hasKey) return;
        for (const std::string& type : adTypes)
            if (type != rewardedVideo) report("failed", type);
        if (servesVideos) loadVideo();
    });
}

void LocalAdClient::show(const std::string& adType) {
    // A refusal takes the same delay as an opening, so the caller hears of it later and not from
    // inside show().
    if (!isLoaded(adType) || isShowing) {
        pending.after(openingMs, [this, adType] { report("failed", adType); });
        return;
    }
    // Both flags change now, before the video is open, so a second show() during the opening delay
    // is refused.
    isVideoLoaded = false;
    isShowing = true;
    // The video opens a moment later, so the tap that asked for it cannot reach it.
    pending.after(openingMs, [this] { openVideo(); });
}

bool LocalAdClient::isPlaying() const { return isShowing; }

bool LocalAdClient::handleKey(const KeyEvent& event) {
    // During the opening delay there is no group yet, so back is left to others although
    // isPlaying() is already true.
    if (!engine.displayList.isAlive(videoGroup) || event.name != "back") return false;
    // Both phases are consumed, but only the release closes, so one press acts once.
    if (event.phase == "up") closeVideo();
    return true;
}

void LocalAdClient::report(const std::string& phase, const std::string& type) const {
    if (listener) listener(Event{phase, type});
}

void LocalAdClient::loadVideo() {
    pending.after(loadMs, [this] {
        isVideoLoaded = true;
        report("loaded", rewardedVideo);
    });
}

void LocalAdClient::openVideo() {
    DisplayList& displayList = engine.displayList;
    const ContentMetrics& metrics = engine.metrics();
    videoGroup = displayList.createGroup(engine.topLayer());

    addModalVeil(displayList, videoGroup, metrics, screenColor);

    TextStyle title;
    title.text = isPersonalised ? "Personalised advert" : "Advert";
    title.fontSize = 44;
    title.color = textColor;
    displayList.createText(videoGroup, title, metrics.centerX(), metrics.visibleY(0.35));

    TextStyle seconds = title;
    seconds.text = std::to_string(videoSeconds);
    seconds.fontSize = 160;
    countdownText = displayList.createText(videoGroup, seconds, metrics.centerX(), metrics.visibleY(0.5));

    const double controlX = metrics.visibleX(1.0) - 110;
    const double controlY = metrics.visibleY(0.0) + 70;
    NodeHandle control = displayList.createRoundedRect(videoGroup, controlX, controlY, 180, 70, 20);
    displayList.get(control)->fill = Paint::solid(controlColor);
    displayList.get(control)->onTouch = [](const TouchEvent&) { return true; };
    displayList.get(control)->onTap = [this](const TapEvent&) {
        closeVideo();
        return true;
    };
    TextStyle label = title;
    label.text = "Skip";
    label.fontSize = 34;
    controlText = displayList.createText(videoGroup, label, controlX, controlY);

    report("displayed", rewardedVideo);
    countdown = engine.timers.start(1000.0, videoSeconds, [this](int count) { tick(count); });
}

void LocalAdClient::tick(int secondsPlayed) {
    // With five seconds the first tick shows 4 and the fourth shows 1; the fifth leaves 0 and
    // falls through to the reward.
    const int left = videoSeconds - secondsPlayed;
    if (left > 0) {
        engine.displayList.setText(countdownText, std::to_string(left));
        return;
    }
    if (Node* text = engine.displayList.get(countdownText)) text->text.fontSize = 60;
    engine.displayList.setText(countdownText, "Reward earned");
    setControlText("Close");
    report("playbackEnded", rewardedVideo);
}

void LocalAdClient::closeVideo() {
    // Cancelled first, so a video skipped early never gets to report "playbackEnded".
    engine.timers.cancel(countdown);
    engine.displayList.remove(videoGroup);
    videoGroup = {};
    isShowing = false;
    report("closed", rewardedVideo);
    // Loading starts after the report and takes a second, so a show() made from the "closed"
    // listener is refused.
    loadVideo();
}

void LocalAdClient::setControlText(const std::string& text) { engine.displayList.setText(controlText, text); }

}  // namespace engine
