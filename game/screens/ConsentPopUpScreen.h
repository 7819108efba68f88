#pragma once

#include "engine/scene/Scene.h"
#include "game/screens/ScreenParams.h"
#include "game/context/GameContext.h"
#include "game/cloud/CloudSlot.h"

namespace game {

// `consentPopUpScreen` asks for two consents, to personalised adverts and
// to measurement, each with a switch: both on until the first agreement,
// the stored choices after it. Its only way on is the agree button, which
// stores both choices with today's date and goes to the menu.
class ConsentPopUpScreen final : public engine::Scene {
public:
    explicit ConsentPopUpScreen(GameContext& context);

    // will: removes the hidden scenes, loads the record, sets the background
    // color and builds the screen.
    void show(engine::Phase phase, const engine::SceneParams& params) override;

private:
    struct Section;
    void build();
    double addHeader(double top);
    double addSection(const Section& section, double top);
    void addAgreeButton(double lowestY);
    void addPolicyButtons();
    void agree();

    GameContext& context;
    engine::ImageSheetHandle consentSheet;
    ScreenParams passedOn;
    SharedRecord record;
    engine::NodeHandle visit;
    engine::NodeHandle page;  // inside the scroll view, placed in screen coordinates
    bool adToggle = true;
    bool measureToggle = true;
    bool hasLeft = false;
};

}  // namespace game
