#pragma once

#include "game/startup/globalData.h"

#include <string>

namespace game {

// The clients start-up hands every module. `gameService` is null where the
// platform has no online game service.
struct ServiceClients {
    engine::AdClient* adClient = nullptr;
    Toast* toast = nullptr;
    engine::JsonStore* recordStore = nullptr;
    engine::Analytics* analytics = nullptr;
    engine::GameService* gameService = nullptr;
};

// Hands the clients and the ad key to a fresh shared table; the rest keeps
// the table's own defaults.
void fillGlobalData(GlobalData& globalData, const ServiceClients& clients, const std::string& adAppKey);

}  // namespace game
