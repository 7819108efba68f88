/*
 * Picks the opening scene from the saved record and, on the way to the splash, starts the ad and
 * analytics clients as far as the player's consents allow. The record is only read here.
 */
#include "game/startup/FirstScene.h"

#include "game/SceneNames.h"
#include "game/startup/OnAdEvent.h"

namespace game {

namespace {
constexpr double firstSceneTimeMs = 500.0;
}

std::string chooseFirstScene(const GameRecord& record) {
    // Both conditions are needed: a player with no counted game gets the splash even without
    // consent, and startAdClient then returns at once.
    if (!record.get(keys::consentPopUpShownOnce) && record.get(keys::inGameAnalyticsTotalGamePlayed) >= 1)
        return sceneNames::consentPopUpScreen;
    return sceneNames::developedByScreen;
}

void startAdClient(GameContext& context, const GameRecord& record) {
    if (!record.get(keys::consentPopUpShownOnce)) return;
    // The listener keeps a reference to context, which must therefore outlive the events.
    context.globalData.adClient->start(
        context.globalData.adAppKey, {"rewardedVideo"}, record.get(keys::consentDataAppodeal),
        [&context](const engine::AdClient::Event& event) { onAdEvent(context, event); });
}

void startAnalytics(GameContext& context, const GameRecord& record) {
    if (record.get(keys::consentDataGoogleAnalytics)) context.globalData.analytics->start();
}

void openFirstScene(GameContext& context, const GameRecord& record, const std::string& requestedScene) {
    const std::string chosen = chooseFirstScene(record);
    // The clients follow the scene the record chose, even if requestedScene is opened instead.
    if (chosen == sceneNames::developedByScreen) {
        startAdClient(context, record);
        startAnalytics(context, record);
    }
    const std::string& first = requestedScene.empty() ? chosen : requestedScene;
    context.engine.scenes.gotoScene(first, engine::SceneEffect::crossFade, firstSceneTimeMs, context.sceneParams());
}

}  // namespace game
