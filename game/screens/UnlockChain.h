#pragma once

#include "game/play/PlayScreenList.h"
#include "game/record/GameRecord.h"

#include <array>

namespace game {

inline constexpr std::size_t playButtonCount = playScreens.size();

// Which play buttons are open, in strip order, as each screen's unlock and
// the record's count of games and completion flags say.
std::array<bool, playButtonCount> openPlayButtons(const GameRecord& record);

}  // namespace game
