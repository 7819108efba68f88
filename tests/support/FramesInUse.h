#pragma once

#include "engine/display/SheetInfo.h"

#include <string>
#include <vector>

namespace testing_support {

// A frame a screen showed, or showed while one of its buttons was held.
struct FrameInUse {
    std::string scene;
    const engine::SheetInfo* sheet;
    int frame;
};

// Every frame the game shows, found once per run by visiting each scene of
// a game started on the null backend with a record where everything is
// open, the most-crushed row is due and the player is signed in.
const std::vector<FrameInUse>& framesInUse();

}  // namespace testing_support
