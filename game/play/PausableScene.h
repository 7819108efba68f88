#pragma once

#include "engine/scene/Scene.h"

namespace game {

// A scene the pause overlay can freeze and restart.
class PausableScene : public engine::Scene {
public:
    virtual void pauseGame() = 0;
    virtual void resumeGame() = 0;
};

}  // namespace game
