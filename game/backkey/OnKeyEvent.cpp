/*
 * Turns a released back key into one action chosen by the current scene's name. The name is looked
 * up first among the play screens, which share one route, and then in a fixed table. The route
 * found says whether the platform gets the key, an overlay opens, another scene is entered or
 * nothing happens. The return value tells the caller whether the key was consumed.
 */
#include "game/backkey/OnKeyEvent.h"

#include "game/SceneNames.h"
#include "game/play/PlayScreenList.h"
#include "game/texts/DetectLanguage.h"

#include <array>
#include <string_view>

namespace game {

namespace {

enum class BackAction {
    leaveToPlatform,
    showPauseOverlay,
    goToScene,
    takeStoredLanguageThenGo,  // the language selector saved the player's pick
    consume,
};

// One row of the table. The views point at constants that live for the whole run, and target and
// effect matter just for the actions that open a scene or overlay.
struct BackRoute {
    std::string_view scene;
    BackAction action;
    std::string_view target;
    engine::SceneEffect effect;
};

constexpr double routeTimeMs = 400.0;
constexpr double overlayHideMs = 100.0;

using engine::SceneEffect;
// The size must match the number of rows: a spare element would be zero-filled, giving an empty
// scene name with leaveToPlatform.
constexpr std::array<BackRoute, 12> backRoutes{{
    {sceneNames::developedByScreen, BackAction::leaveToPlatform, "", SceneEffect::none},
    {sceneNames::menuScreen, BackAction::leaveToPlatform, "", SceneEffect::none},
    {sceneNames::tutorialScreen, BackAction::goToScene, sceneNames::menuScreen, SceneEffect::fromTop},
    {sceneNames::gameOverScreen, BackAction::goToScene, sceneNames::menuScreen, SceneEffect::crossFade},
    {sceneNames::settingsScreen, BackAction::goToScene, sceneNames::menuScreen, SceneEffect::fromTop},
    {sceneNames::myAccountScreen, BackAction::goToScene, sceneNames::settingsScreen, SceneEffect::fromTop},
    {sceneNames::consentPopUpScreen, BackAction::leaveToPlatform, "", SceneEffect::none},
    {sceneNames::scoreboardScreen, BackAction::goToScene, sceneNames::menuScreen, SceneEffect::fromTop},
    {sceneNames::creditScreen, BackAction::goToScene, sceneNames::settingsScreen, SceneEffect::fromTop},
    {sceneNames::languageSelectorScreen, BackAction::takeStoredLanguageThenGo, sceneNames::settingsScreen,
     SceneEffect::fromTop},
    {sceneNames::congratsFastyScreen, BackAction::goToScene, sceneNames::menuScreen, SceneEffect::fromTop},
    {sceneNames::congratScreen, BackAction::consume, "", SceneEffect::none},
}};

// Every play screen pauses under the overlay.
constexpr BackRoute pauseRoute{"", BackAction::showPauseOverlay, sceneNames::overlayScreen, SceneEffect::fromTop};

// The pointer refers to static data, so it stays valid after the call. Null means that the scene
// has no route, which the caller handles apart from consume.
const BackRoute* routeFor(std::string_view scene) {
    if (findPlayScreen(scene)) return &pauseRoute;
    for (const BackRoute& route : backRoutes)
        if (route.scene == scene) return &route;
    return nullptr;
}

// With no stored record the language in use stays as it is. A stored value passes through
// checkedLanguage before it is used.
void takeStoredLanguage(GameContext& context) {
    if (std::optional<GameRecord> stored = GameRecord::load(*context.globalData.recordStore))
        context.currentLanguage = checkedLanguage(stored->get(keys::gameSettingsLanguageUserPref));
}

}  // namespace

bool onKeyEvent(GameContext& context, const engine::KeyEvent& event) {
    // The press of the key also returns false, so one press and release acts once.
    if (event.name != "back" || event.phase != "up") return false;
    engine::SceneManager& scenes = context.engine.scenes;
    const std::string current = scenes.currentSceneName();
    const BackRoute* route = routeFor(current);
    // A scene without a route still consumes the key, and first closes an overlay if one is up.
    if (route == nullptr) {
        if (scenes.overlay() != nullptr) scenes.hideOverlay(SceneEffect::fromTop, overlayHideMs);
        return true;
    }
    switch (route->action) {
    case BackAction::leaveToPlatform:
        return false;
    case BackAction::showPauseOverlay: {
        engine::SceneParams params = context.sceneParams();
        // Tells the overlay which play screen it covers.
        params.set("fromGameScreen", current);
        scenes.showOverlay(std::string(route->target), route->effect, routeTimeMs, std::move(params));
        return true;
    }
    // The language must be taken before the fall-through, because sceneParams() below puts
    // currentLanguage into the parameters of the settings screen.
    case BackAction::takeStoredLanguageThenGo:
        takeStoredLanguage(context);
        [[fallthrough]];
    case BackAction::goToScene:
        scenes.gotoScene(std::string(route->target), route->effect, routeTimeMs, context.sceneParams());
        return true;
    case BackAction::consume:
        return true;
    }
    return true;
}

}  // namespace game
