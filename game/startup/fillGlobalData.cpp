/*
 * Copies pointers, not the clients behind them, so those must outlive the table's use of them; a
 * null gameService passes through unchanged.
 */
#include "game/startup/fillGlobalData.h"

namespace game {

void fillGlobalData(GlobalData& globalData, const ServiceClients& clients, const std::string& adAppKey) {
    globalData.adClient = clients.adClient;
    globalData.toast = clients.toast;
    globalData.recordStore = clients.recordStore;
    globalData.adAppKey = adAppKey;
    globalData.analytics = clients.analytics;
    globalData.gameService = clients.gameService;
}

}  // namespace game
