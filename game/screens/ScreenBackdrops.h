#pragma once

#include "engine/app/Engine.h"
#include "game/screens/Backdrop.h"
#include "game/context/SharedSheets.h"

#include <optional>
#include <string>

namespace game {

// The screens around the game that stand on the shared backdrop.
enum class BackdropScreen {
    menu,
    gameOver,
    congrat,
    tutorial,
    scoreboard,
    settings,
    languageSelector,  // its screen moves the second half of the stars lower itself
    credit,
    myAccount,
};

struct ScreenBackdrop {
    BackdropDisc disc;
    std::optional<StarField> stars;
};

// The disc and star field of one screen; the palette follows the night
// mode except on the game-over and congratulation screens.
ScreenBackdrop screenBackdrop(BackdropScreen screen, const engine::ContentMetrics& metrics, bool isNightMode);

// Text over the menu's palette: dark by day, light at night.
engine::Color screenTextColor(bool isNightMode);

// Draws the disc first (below everything) and then the stars; returns the disc.
// The stars blink under ownTag.
engine::NodeHandle drawScreenBackdrop(engine::Engine& engine, engine::NodeHandle view, const SharedSheets& sheets,
                                      const ScreenBackdrop& backdrop, const std::string& ownTag = {});

}  // namespace game
