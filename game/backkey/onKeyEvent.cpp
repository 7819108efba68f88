/*
 * Routes the release of the back key through a lookup by scene name and then a switch on the
 * action found. Scene names are literals here and are matched by exact text, so a row takes effect
 * only if its spelling equals the name the scene manager reports. Scene changes and the pause
 * overlay start from the context's shared parameters, so language and sheets travel with them.
 */
#include "game/backkey/onKeyEvent.h"

#include "game/play/PlayScreenList.h"
#include "game/texts/detectLanguage.h"

#include <array>
#include <string_view>

namespace game {

namespace {

// Two of these end with nothing done by the game, but differ in the result: leaveToPlatform
// returns false, consume returns true.
enum class BackAction {
    leaveToPlatform,
    showPauseOverlay,
    goToScene,
    takeStoredLanguageThenGo,  // the language selector saved the player's pick
    consume,
};

struct BackRoute {
    std::string_view scene;
    BackAction action;
    std::string_view target;
    engine::SceneEffect effect;
};

// Times handed to the scene manager: 400 ms for entering a scene or opening the pause overlay, 100
// ms for closing an overlay on an unrouted scene.
constexpr double routeTimeMs = 400.0;
constexpr double overlayHideMs = 100.0;

using engine::SceneEffect;
// For example, "creditScreen" leads to "settingsScreen", and a second back from there leads to
// "menuScreen".
constexpr std::array<BackRoute, 12> backRoutes{{
    {"developedByScreen", BackAction::leaveToPlatform, "", SceneEffect::none},
    {"menuScreen", BackAction::leaveToPlatform, "", SceneEffect::none},
    {"tutorialScreen", BackAction::goToScene, "menuScreen", SceneEffect::fromTop},
    {"gameOverScreen", BackAction::goToScene, "menuScreen", SceneEffect::crossFade},
    {"settingsScreen", BackAction::goToScene, "menuScreen", SceneEffect::fromTop},
    {"myAccountScreen", BackAction::goToScene, "settingsScreen", SceneEffect::fromTop},
    {"consentPopUpScreen", BackAction::leaveToPlatform, "", SceneEffect::none},
    {"scoreboardScreen", BackAction::goToScene, "menuScreen", SceneEffect::fromTop},
    {"creditScreen", BackAction::goToScene, "settingsScreen", SceneEffect::fromTop},
    {"languageSelectorScreen", BackAction::takeStoredLanguageThenGo, "settingsScreen", SceneEffect::fromTop},
    {"congratsFastyScreen", BackAction::goToScene, "menuScreen", SceneEffect::fromTop},
    {"congratScreen", BackAction::consume, "", SceneEffect::none},
}};

// Every play screen pauses under the overlay.
constexpr BackRoute pauseRoute{"", BackAction::showPauseOverlay, "overlayScreen", SceneEffect::fromTop};

// Play screens are tested first and need no rows in the table. The scene field of pauseRoute is
// empty because nothing compares it.
const BackRoute* routeFor(std::string_view scene) {
    if (findPlayScreen(scene)) return &pauseRoute;
    for (const BackRoute& route : backRoutes)
        if (route.scene == scene) return &route;
    return nullptr;
}

// Reads the record from the store afresh, since the selector's pick reaches the router through the
// saved file.
void takeStoredLanguage(GameContext& context) {
    if (std::optional<GameRecord> stored = GameRecord::load(*context.globalData.recordStore))
        context.currentLanguage = checkedLanguage(stored->get(keys::gameSettingsLanguageUserPref));
}

}  // namespace

bool onKeyEvent(GameContext& context, const engine::KeyEvent& event) {
    if (event.name != "back" || event.phase != "up") return false;
    engine::SceneManager& scenes = context.engine.scenes;
    // Kept as an own string because it is used again below, as the overlay's "fromGameScreen"
    // value.
    const std::string current = scenes.currentSceneName();
    const BackRoute* route = routeFor(current);
    if (route == nullptr) {
        if (scenes.overlay() != nullptr) scenes.hideOverlay(SceneEffect::fromTop, overlayHideMs);
        return true;
    }
    switch (route->action) {
    case BackAction::leaveToPlatform:
        return false;
    // The braces give params a scope of its own, as C++ forbids jumping past its initialisation to
    // a later case label.
    case BackAction::showPauseOverlay: {
        engine::SceneParams params = context.sceneParams();
        params.set("fromGameScreen", current);
        scenes.showOverlay(std::string(route->target), route->effect, routeTimeMs, std::move(params));
        return true;
    }
    case BackAction::takeStoredLanguageThenGo:
        takeStoredLanguage(context);
        [[fallthrough]];
    case BackAction::goToScene:
        scenes.gotoScene(std::string(route->target), route->effect, routeTimeMs, context.sceneParams());
        return true;
    case BackAction::consume:
        return true;
    }
    // Each action returns inside the switch, so this only gives the function a result on every
    // path.
    return true;
}

}  // namespace game
