/*
 * Combines three conditions into one answer, keeping no state of its own.
 */
#include "game/screens/RewardedVideoRule.h"

namespace game {

bool isRewardedVideoButtonEnabled(bool consentShownOnce, bool isVideoLoaded, bool hasShownRewardedAd) {
    return consentShownOnce && isVideoLoaded && !hasShownRewardedAd;
}

}  // namespace game
