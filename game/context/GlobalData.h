#pragma once

#include "engine/services/AdClient.h"
#include "engine/services/Analytics.h"
#include "engine/services/GameService.h"
#include "engine/store/JsonStore.h"

#include <string>

namespace game {

class Toast;

// The table every module shares, filled once by start-up. Clients that a
// platform lacks stay null; callers check before every use.
struct GlobalData {
    engine::AdClient* adClient = nullptr;
    Toast* toast = nullptr;
    engine::JsonStore* recordStore = nullptr;
    std::string snapshotFileName = "BlipbashGameData";
    std::string adAppKey;  // a secret of the build: never logged or shown
    bool shownRewardedAds = false;
    engine::Analytics* analytics = nullptr;
    engine::GameService* gameService = nullptr;
};

}  // namespace game
