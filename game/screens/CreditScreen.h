#pragma once

#include "engine/scene/Scene.h"
#include "game/screens/ScreenParams.h"
#include "game/context/GameContext.h"

namespace game {

// `creditScreen` credits the emoji artwork, with a button to its maker's
// site, and names the sources of the rest of the art and the sounds. It
// builds itself when its scene is created, so every visit shows the
// language and palette of that moment.
class CreditScreen final : public engine::Scene {
public:
    explicit CreditScreen(GameContext& context);

    void create(const engine::SceneParams& params) override;

private:
    void addEmojiButton(engine::Color labelColor);
    void addSources(engine::Color color);

    GameContext& context;
    engine::ImageSheetHandle buttonSheet;
    ScreenParams passedOn;
};

}  // namespace game
