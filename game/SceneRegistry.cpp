#include "game/SceneRegistry.h"

#include "game/screens/PlaceholderScene.h"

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
    scenes.registerScene("developedByScreen", make<PlaceholderScene>(context));
    scenes.registerScene("consentPopUpScreen", make<PlaceholderScene>(context));
    scenes.registerScene("menuScreen", make<PlaceholderScene>(context));
    scenes.registerScene("settingsScreen", make<PlaceholderScene>(context));
    scenes.registerScene("myAccountScreen", make<PlaceholderScene>(context));
    scenes.registerScene("creditScreen", make<PlaceholderScene>(context));
    scenes.registerScene("languageSelectorScreen", make<PlaceholderScene>(context));
    scenes.registerScene("scoreboardScreen", make<PlaceholderScene>(context));
    scenes.registerScene("tutorialScreen", make<PlaceholderScene>(context));
    scenes.registerScene("overlayScreen", make<PlaceholderScene>(context));
    scenes.registerScene("gameOverScreen", make<PlaceholderScene>(context));
    scenes.registerScene("congratScreen", make<PlaceholderScene>(context));
    scenes.registerScene("congratsFastyScreen", make<PlaceholderScene>(context));
    scenes.registerScene("playScreenA", make<PlaceholderScene>(context));
    scenes.registerScene("playScreenA1", make<PlaceholderScene>(context));
    scenes.registerScene("playScreenA2", make<PlaceholderScene>(context));
    scenes.registerScene("playScreenA3", make<PlaceholderScene>(context));
    scenes.registerScene("playScreenB", make<PlaceholderScene>(context));
    scenes.registerScene("playScreenB1", make<PlaceholderScene>(context));
    scenes.registerScene("playScreenB2", make<PlaceholderScene>(context));
    scenes.registerScene("playScreenC", make<PlaceholderScene>(context));
    scenes.registerScene("playScreenC1", make<PlaceholderScene>(context));
}

}  // namespace game
