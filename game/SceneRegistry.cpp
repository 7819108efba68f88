/*
 * Ties scene names to the code that builds the scenes. Registration constructs no scene: it hands
 * the scene manager a factory for each name, and a scene comes into being when its factory is
 * called. Ordinary screens get theirs from one template, while play screens get theirs from a
 * table of configurations.
 */
#include "game/SceneRegistry.h"

#include "game/SceneNames.h"
#include "game/play/PlayScreen.h"
#include "game/play/PlayScreenList.h"
#include "game/screens/CongratScreen.h"
#include "game/screens/CongratsFastyScreen.h"
#include "game/screens/CreditScreen.h"
#include "game/screens/ConsentPopUpScreen.h"
#include "game/screens/DevelopedByScreen.h"
#include "game/screens/GameOverScreen.h"
#include "game/screens/LanguageSelectorScreen.h"
#include "game/screens/MenuScreen.h"
#include "game/screens/MyAccountScreen.h"
#include "game/screens/OverlayScreen.h"
#include "game/screens/ScoreboardScreen.h"
#include "game/screens/SettingsScreen.h"
#include "game/screens/TutorialScreen.h"

#include <memory>

namespace game {

namespace {
// The returned factory keeps a reference to the context, not a copy, so scenes built later see its
// current state, such as a changed language. The context must therefore outlive the scene
// manager's use of the factory.
template <typename SceneType> engine::SceneManager::Factory make(GameContext& context) {
    return [&context] { return std::make_unique<SceneType>(context); };
}
}  // namespace

// A screen missing here has no factory under its name, so a new ordinary screen needs a line here
// as well as its name constant.
void registerScenes(GameContext& context) {
    engine::SceneManager& scenes = context.engine.scenes;
    scenes.registerScene(sceneNames::developedByScreen, make<DevelopedByScreen>(context));
    scenes.registerScene(sceneNames::consentPopUpScreen, make<ConsentPopUpScreen>(context));
    scenes.registerScene(sceneNames::menuScreen, make<MenuScreen>(context));
    scenes.registerScene(sceneNames::settingsScreen, make<SettingsScreen>(context));
    scenes.registerScene(sceneNames::myAccountScreen, make<MyAccountScreen>(context));
    scenes.registerScene(sceneNames::creditScreen, make<CreditScreen>(context));
    scenes.registerScene(sceneNames::languageSelectorScreen, make<LanguageSelectorScreen>(context));
    scenes.registerScene(sceneNames::scoreboardScreen, make<ScoreboardScreen>(context));
    scenes.registerScene(sceneNames::tutorialScreen, make<TutorialScreen>(context));
    scenes.registerScene(sceneNames::overlayScreen, make<OverlayScreen>(context));
    scenes.registerScene(sceneNames::gameOverScreen, make<GameOverScreen>(context));
    scenes.registerScene(sceneNames::congratScreen, make<CongratScreen>(context));
    scenes.registerScene(sceneNames::congratsFastyScreen, make<CongratsFastyScreen>(context));
    // Play screens share one factory maker and differ by their configuration, so a new row in
    // playScreens is registered without a change here.
    for (const PlayScreenConfig& play : playScreens)
        scenes.registerScene(std::string(play.sceneName), playScreenFactory(context, play));
}

}  // namespace game
