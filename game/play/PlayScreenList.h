#pragma once

#include "game/SceneNames.h"
#include "game/play/PlayScreenConfig.h"
#include "game/play/arenaA/PlayScreenConfigsA.h"
#include "game/play/arenaB/PlayScreenConfigsB.h"
#include "game/play/arenaC/PlayScreenConfigsC.h"

#include <array>
#include <string_view>

namespace game {

// One play screen of the game, as the screens around it know it.
struct PlayScreenEntry {
    std::string_view sceneName;
    int menuPlayTimeTo;  // the seconds the menu's play button hands over
    int replaySeconds;   // the seconds the game-over screen's replay hands over
    const PlayScreenConfig& config;
};

// Every play screen, in the order of the menu's strip of play buttons.
inline constexpr std::array<PlayScreenEntry, 9> playScreens{{
    {sceneNames::playScreenA1, 120, 30, playScreenA1Config},
    {sceneNames::playScreenA2, 120, 60, playScreenA2Config},
    {sceneNames::playScreenA3, 120, 80, playScreenA3Config},
    {sceneNames::playScreenA, 30, 30, playScreenAConfig},
    {sceneNames::playScreenB1, 120, 80, playScreenB1Config},
    {sceneNames::playScreenB2, 120, 85, playScreenB2Config},
    {sceneNames::playScreenB, 120, 120, playScreenBConfig},
    {sceneNames::playScreenC1, 300, 100, playScreenC1Config},
    {sceneNames::playScreenC, 300, 300, playScreenCConfig},
}};

inline const PlayScreenEntry* findPlayScreen(std::string_view sceneName) {
    for (const PlayScreenEntry& entry : playScreens)
        if (entry.sceneName == sceneName) return &entry;
    return nullptr;
}

}  // namespace game
