#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// The "scoreboardButton" sprite sheet and its "@2x" twin.
const engine::SheetInfo& scoreboardButtonSheet();
const engine::SheetInfo& scoreboardButtonSheet2x();

}  // namespace game
