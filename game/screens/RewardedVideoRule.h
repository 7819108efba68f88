#pragma once

namespace game {

// The menu's rewarded-video button works once the consent screen has been
// agreed to, while a video is loaded, and until a reward is earned this run.
bool isRewardedVideoButtonEnabled(bool consentShownOnce, bool isVideoLoaded, bool hasShownRewardedAd);

}  // namespace game
