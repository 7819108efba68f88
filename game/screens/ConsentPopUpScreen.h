#pragma once

#include "engine/scene/Scene.h"
#include "game/screens/ScreenParams.h"
#include "game/context/GameContext.h"
#include "game/cloud/CloudSlot.h"

#include <array>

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
    static const std::array<Section, 2>& sections();
    void build();
    // Header and both sections; returns where the agree button may start.
    double layOutTexts(double paragraphFontSize);
    // The paragraph size at which both paragraphs are `excess` shorter in all.
    double fittingParagraphSize(double excess) const;
    engine::TextStyle paragraphStyle(const Section& section, double size) const;
    double addHeader(double top);
    double addSection(const Section& section, double paragraphFontSize, double top);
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
