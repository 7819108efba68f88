#pragma once

#include "engine/scene/Scene.h"
#include "game/startup/GameContext.h"

namespace game {

// Stands in for a screen that is not built yet: shows its name, so every
// road through the game still arrives somewhere.
class PlaceholderScene final : public engine::Scene {
public:
    explicit PlaceholderScene(GameContext& context) : context(context) {}
    void create(const engine::SceneParams& params) override;

private:
    GameContext& context;
};

}  // namespace game
