/*
 * Groups the handles that PlayEngine needs after the objects are made, to change, animate or
 * remove them.
 */
#pragma once

#include "engine/display/NodeHandle.h"

#include <vector>

namespace game {

// The display objects of a play screen that the engine reaches by name.
struct PlayView {
    engine::NodeHandle backgroundGroup;
    engine::NodeHandle starGroup;
    engine::NodeHandle farBackgroundCircle;
    engine::NodeHandle nearbackgroundCircle;
    engine::NodeHandle magnifyingGlass;
    engine::NodeHandle scoreText;
    engine::NodeHandle gemNumberText;
    engine::NodeHandle levelNumberText;
    engine::NodeHandle progressLevelBackgroundRect;
    engine::NodeHandle progressLevelRect;
    engine::NodeHandle gem;
    engine::NodeHandle glowRectWrong;
    // Not set by a wrong tap when the target is no longer on the board.
    engine::NodeHandle glowRectCorrect;
    // Put up by a wrong tap or a time-out; removed on the way to the game-over scene.
    engine::NodeHandle transparentRect;
    engine::NodeHandle circularTimerEmitter;
    engine::NodeHandle timerCircle;
    engine::NodeHandle secondsText;
    engine::NodeHandle targetEmojiImage;
    std::vector<engine::NodeHandle> backgroundStars;
};

}  // namespace game
