#include "game/startup/fillGlobalData.h"

namespace game {

void fillGlobalData(GlobalData& globalData, const ServiceClients& clients, const std::string& adAppKey) {
    globalData.adClient = clients.adClient;
    globalData.toast = clients.toast;
    globalData.recordStore = clients.recordStore;
    globalData.snapshotFileName = "BlipbashGameData";
    globalData.adAppKey = adAppKey;
    globalData.shownRewardedAds = false;
    globalData.analytics = clients.analytics;
    if (clients.gameService != nullptr) globalData.gameService = clients.gameService;
}

}  // namespace game
