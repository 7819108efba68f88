/*
 * Decides when the rewarded-video button works: consent shown, video loaded, none shown yet.
 */
#include "game/screens/rewardedVideoRule.h"

namespace game {

bool isRewardedVideoButtonEnabled(bool consentShownOnce, bool isVideoLoaded, bool hasShownRewardedAd) {
    return consentShownOnce && isVideoLoaded && !hasShownRewardedAd;
}

}  // namespace game
