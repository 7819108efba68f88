#pragma once

#include "engine/app/Engine.h"
#include "game/screens/UnlockChain.h"

#include <array>
#include <functional>

namespace game {

struct MenuSheets {
    engine::ImageSheetHandle mainMenu;
    engine::ImageSheetHandle playButtons;
};

// The menu's strip of play buttons, one per play screen: a sideways scroll
// view centred on the screen, 1.2 visible widths wide and 0.4 high, scrolling
// over 2.9 visible widths. The short games stand lower than the full arenas. Every
// button starts at scale 0.001 and alpha 0 and then scales in, to alpha 1
// when open and 0.5 when locked; a locked button ignores touches.
void buildPlayStrip(
    engine::Engine& engine, engine::NodeHandle parent, const MenuSheets& sheets,
    const std::array<bool, playButtonCount>& isOpen, const std::function<void(const PlayScreenConfig&)>& onPlay);

}  // namespace game
