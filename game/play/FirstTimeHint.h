#pragma once

#include "engine/app/Engine.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

// The pulsing hand and "Tap" beside the target for a player's first three
// targets. Runs while the record's first-time flag is true; the third
// correct tap under it calls `finish`, which stores the flag false.
class FirstTimeHint final {
public:
    struct Hooks {
        std::function<std::optional<engine::Point>()> targetPosition;
        std::function<void()> finish;
    };

    FirstTimeHint(engine::Engine& engine, engine::NodeHandle view, std::string sceneName, std::string language,
                  bool nightMode, Hooks hooks);
    FirstTimeHint(const FirstTimeHint&) = delete;
    FirstTimeHint& operator=(const FirstTimeHint&) = delete;

    void start();
    // The hint step of a correct tap; nothing once the hint has run its course.
    void onCorrectTap();

    void pause();
    void resume();
    void cancel();

private:
    void startTimer();
    void firstTimePlayFunc();
    void removeFirstTimeTutorialHand();
    void fitBackingToTheWord();
    void placeBesideTarget(double targetY);
    // The lowest content y the node covers.
    double lowestEdge(engine::NodeHandle handle) const;

    engine::Engine& engine;
    engine::NodeHandle view;
    std::string sceneName;
    std::string language;
    bool nightMode;
    Hooks hooks;
    bool isActive = true;
    bool hasDrawn = false;
    int firstTimeTapCount = 0;
    engine::TimerHandle firstTimeHandTimer;
    engine::NodeHandle firstTimeHand;
    engine::NodeHandle firstTimeTapText;
    engine::NodeHandle firstTimeTapBacking;
};

}  // namespace game
