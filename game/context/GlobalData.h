#pragma once

#include "engine/null/NullServices.h"
#include "engine/store/JsonStore.h"

#include <string>

namespace game {

class Toast;

// The table every module shares, filled once by start-up. The service
// clients are never null: one a platform lacks is a stand-in that does nothing.
struct GlobalData {
    engine::AdClient* adClient = &engine::noAdClient();
    Toast* toast = nullptr;
    engine::JsonStore* recordStore = nullptr;
    std::string snapshotFileName = "BlipbashGameData";
    std::string adAppKey;  // a secret of the build: never logged or shown
    bool shownRewardedAds = false;
    engine::Analytics* analytics = &engine::noAnalytics();
    engine::GameService* gameService = &engine::noGameService();
};

}  // namespace game
