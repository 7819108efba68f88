#pragma once

#include "game/context/GameContext.h"
#include "game/record/GameRecord.h"

#include <string>

namespace game {

// "consentPopUpScreen" for a player who has counted a game but never agreed
// to the consent screen, else the splash "developedByScreen".
std::string chooseFirstScene(const GameRecord& record);

// Starts the ad client with `onAdEvent`, the rewarded-video type and the
// player's ad consent, once the consent screen has been agreed to.
void startAdClient(GameContext& context, const GameRecord& record);
// Starts analytics when the player allowed measurement.
void startAnalytics(GameContext& context, const GameRecord& record);

// Chooses the first scene, starts the clients the splash road allows and
// opens it, or `requestedScene` in its place when one is given.
void openFirstScene(GameContext& context, const GameRecord& record, const std::string& requestedScene);

}  // namespace game
