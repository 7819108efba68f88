#include "game/SceneRegistry.h"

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
template <typename SceneType> engine::SceneManager::Factory make(GameContext& context) {
    return [&context] { return std::make_unique<SceneType>(context); };
}
}  // namespace

void registerScenes(GameContext& context) {
    engine::SceneManager& scenes = context.engine.scenes;
    // One line per scene.
    scenes.registerScene("developedByScreen", make<DevelopedByScreen>(context));
    scenes.registerScene("consentPopUpScreen", make<ConsentPopUpScreen>(context));
    scenes.registerScene("menuScreen", make<MenuScreen>(context));
    scenes.registerScene("settingsScreen", make<SettingsScreen>(context));
    scenes.registerScene("myAccountScreen", make<MyAccountScreen>(context));
    scenes.registerScene("creditScreen", make<CreditScreen>(context));
    scenes.registerScene("languageSelectorScreen", make<LanguageSelectorScreen>(context));
    scenes.registerScene("scoreboardScreen", make<ScoreboardScreen>(context));
    scenes.registerScene("tutorialScreen", make<TutorialScreen>(context));
    scenes.registerScene("overlayScreen", make<OverlayScreen>(context));
    scenes.registerScene("gameOverScreen", make<GameOverScreen>(context));
    scenes.registerScene("congratScreen", make<CongratScreen>(context));
    scenes.registerScene("congratsFastyScreen", make<CongratsFastyScreen>(context));
    for (const PlayScreenEntry& play : playScreens)
        scenes.registerScene(std::string(play.sceneName), playScreenFactory(context, play.config));
}

}  // namespace game
