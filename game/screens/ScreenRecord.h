#pragma once

#include "game/record/GameRecord.h"
#include "game/context/GlobalData.h"

namespace game {

// A screen's own copy of the saved record; the defaults when there is no
// store or no readable file.
GameRecord loadScreenRecord(const GlobalData& globalData);
void saveScreenRecord(const GlobalData& globalData, const GameRecord& record);

// Before a change that is saved whole: the copy becomes the record as stored
// (it stays as it is when nothing readable is stored), so the save changes
// only what the caller changes next and keeps what others saved meanwhile.
void reloadScreenRecord(const GlobalData& globalData, GameRecord& record);

}  // namespace game
