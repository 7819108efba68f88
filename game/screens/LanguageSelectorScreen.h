#pragma once

#include "engine/scene/Scene.h"
#include "game/screens/ScreenParams.h"
#include "game/context/GameContext.h"

#include <string>

namespace game {

// `languageSelectorScreen`: the 11 languages on a picker wheel. A choice is
// saved at once and renames the header; the rest of the game takes the new
// language when the back key leaves for the settings.
class LanguageSelectorScreen final : public engine::Scene {
public:
    explicit LanguageSelectorScreen(GameContext& context);

    // will: removes the hidden scenes, loads the record and builds the
    // screen with the wheel on the language it was opened in.
    void show(engine::Phase phase, const engine::SceneParams& params) override;

private:
    void drawBackdrop(bool isNightMode);
    void choose(int row);

    GameContext& context;
    engine::ImageSheetHandle pickerSheet;
    ScreenParams passedOn;
    std::string workingCode;
    engine::NodeHandle visit;
    engine::NodeHandle header;
};

}  // namespace game
