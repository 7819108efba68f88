#pragma once

#include "engine/scene/Scene.h"
#include "game/cloud/CloudSlot.h"
#include "game/screens/ScreenParams.h"
#include "game/context/GameContext.h"

#include <string>

namespace game {

struct SettingsButton;
struct SettingsSwitch;

// `settingsScreen`: the sound and night-mode switches, the cloud-save
// buttons, the ways to the language selector, the account and the credits,
// the store rating and the maker's pages, on a page that scrolls down to
// its row of social links. Built afresh on every visit.
class SettingsScreen final : public engine::Scene {
public:
    explicit SettingsScreen(GameContext& context);

    // will: removes the language selector and the other hidden scenes,
    // loads the record and builds the screen.
    void show(engine::Phase phase, const engine::SceneParams& params) override;

private:
    void build();
    void addButton(engine::NodeHandle page, const SettingsButton& button);
    void addSwitch(engine::NodeHandle page, const SettingsSwitch& entry);
    void press(const SettingsButton& button);
    void toggle(const SettingsSwitch& entry, bool isOn);
    void goTo(const std::string& scene);
    void rate();

    GameContext& context;
    engine::ImageSheetHandle buttonSheet;
    ScreenParams passedOn;
    SharedRecord record;
    engine::NodeHandle visit;
    engine::NodeHandle disc;
    engine::NodeHandle title;
    bool hasLeft = false;
};

}  // namespace game
