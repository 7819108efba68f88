#pragma once

#include "game/record/GameRecord.h"
#include "game/startup/globalData.h"

namespace game {

// A screen's own copy of the saved record; the defaults when there is no
// store or no readable file.
GameRecord loadScreenRecord(const GlobalData& globalData);
void saveScreenRecord(const GlobalData& globalData, const GameRecord& record);

}  // namespace game
