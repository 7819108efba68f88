#pragma once

#include "engine/services/AdClient.h"
#include "game/context/GameContext.h"

namespace game {

inline constexpr int rewardedVideoLifeGems = 5;

// The ad network's listener. A rewarded video played to its end adds the
// reward to the record as stored (the balance stops at int's largest value),
// saves it, shows a toast, marks the video as shown for this run and, when
// signed in, uploads the record; with no readable record the reward is
// reported as a lost save. Every other event is ignored.
void onAdEvent(GameContext& context, const engine::AdClient::Event& event);

}  // namespace game
