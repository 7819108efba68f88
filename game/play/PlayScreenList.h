/*
 * Builds the table of play screens at compile time, checks its unlock chain, and looks rows up by
 * scene name. Each row points at an arena and a dealer, and the fields it leaves out keep
 * PlayScreenConfig's defaults. The rows that set resumeKeys are the full arenas; they have no
 * unlock entry, so they are neither open from the start nor tied to another screen. The lookups
 * give pointers or references into the table itself, which lasts for the whole program, so callers
 * may keep them.
 */
#pragma once

#include "game/SceneNames.h"
#include "game/play/PlayScreenConfig.h"
#include "game/play/arenaA/ArenaAScreens.h"
#include "game/play/arenaB/ArenaBScreens.h"
#include "game/play/arenaC/ArenaCScreens.h"

#include <array>
#include <cassert>
#include <string_view>

namespace game {

// Every play screen, in the order of the menu's strip of play buttons. A
// short game keeps no game between visits and reports nothing to the game
// service; a full arena does both.
inline constexpr auto playScreens = std::to_array<PlayScreenConfig>({
    {.sceneName = sceneNames::playScreenA1, .arena = &arenaA::arena, .dealer = &arenaA::shortGameA1Dealer,
     .startingSeconds = 30, .menuPlayTimeTo = 120, .unlock = {.isOpenFromStart = true},
     .completionFlagKey = keys::inGameAnalyticsGameCompletedA1, .firstTimeHint = true},
    {.sceneName = sceneNames::playScreenA2, .arena = &arenaA::arena, .dealer = &arenaA::shortGameA2Dealer,
     .startingSeconds = 60, .menuPlayTimeTo = 120, .unlock = {.after = sceneNames::playScreenA1},
     .completionFlagKey = keys::inGameAnalyticsGameCompletedA2, .savesUncountedGames = true},
    {.sceneName = sceneNames::playScreenA3, .arena = &arenaA::arena, .dealer = &arenaA::shortGameA3Dealer,
     .startingSeconds = 80, .menuPlayTimeTo = 120, .unlock = {.after = sceneNames::playScreenA2},
     .completionFlagKey = keys::inGameAnalyticsGameCompletedA3, .firstTimeHint = true},
    {.sceneName = sceneNames::playScreenA, .arena = &arenaA::arena, .dealer = &arenaA::fullGameDealer,
     .startingSeconds = 30, .menuPlayTimeTo = 30, .completionFlagKey = keys::inGameAnalyticsGameCompletedA,
     .resumeKeys = &arenaA::resumeKeys, .maxLevelKey = &keys::inGameAnalyticsMaxLevelReachedA,
     .achievements = arenaA::achievements, .firstTimeHint = true},
    {.sceneName = sceneNames::playScreenB1, .arena = &arenaB::arena, .dealer = &arenaB::shortGameB1Dealer,
     .startingSeconds = 80, .menuPlayTimeTo = 120, .unlock = {.after = sceneNames::playScreenA3},
     .completionFlagKey = keys::inGameAnalyticsGameCompletedB1},
    {.sceneName = sceneNames::playScreenB2, .arena = &arenaB::arena, .dealer = &arenaB::shortGameB2Dealer,
     .startingSeconds = 85, .menuPlayTimeTo = 120, .unlock = {.after = sceneNames::playScreenB1},
     .completionFlagKey = keys::inGameAnalyticsGameCompletedB2},
    {.sceneName = sceneNames::playScreenB, .arena = &arenaB::arena, .dealer = &arenaB::fullGameDealer,
     .startingSeconds = 120, .menuPlayTimeTo = 120, .completionFlagKey = keys::inGameAnalyticsGameCompletedB,
     .resumeKeys = &arenaB::resumeKeys, .maxLevelKey = &keys::inGameAnalyticsMaxLevelReachedB,
     .achievements = arenaB::achievements},
    {.sceneName = sceneNames::playScreenC1, .arena = &arenaC::arena, .dealer = &arenaC::shortGameC1Dealer,
     .startingSeconds = 100, .menuPlayTimeTo = 300, .unlock = {.after = sceneNames::playScreenB2},
     .completionFlagKey = keys::inGameAnalyticsGameCompletedC1},
    {.sceneName = sceneNames::playScreenC, .arena = &arenaC::arena, .dealer = &arenaC::fullGameDealer,
     .startingSeconds = 300, .menuPlayTimeTo = 300, .completionFlagKey = keys::inGameAnalyticsGameCompletedC,
     .resumeKeys = &arenaC::resumeKeys, .maxLevelKey = &keys::inGameAnalyticsMaxLevelReachedC,
     .achievements = arenaC::achievements},
});

// A screen unlocks after one to its left on the strip, so the chain has no loop.
constexpr bool unlocksAfterAnEarlierScreen() {
    // Each row's after name is searched for among the rows before it. B1 at index 4 names A3 at
    // index 2 and passes; naming C1 at index 7, or itself, would fail.
    for (std::size_t k = 0; k < playScreens.size(); ++k) {
        const std::string_view after = playScreens[k].unlock.after;
        // An empty name has nothing to wait for and passes whatever the search finds.
        bool isEarlier = after.empty();
        for (std::size_t j = 0; j < k; ++j) isEarlier = isEarlier || playScreens[j].sceneName == after;
        if (!isEarlier) return false;
    }
    return true;
}
// Reordering or renaming rows so that a screen comes before the one it unlocks after stops the
// build here.
static_assert(unlocksAfterAnEarlierScreen());

// Names are compared by content, and null means that the table has no such screen.
constexpr const PlayScreenConfig* findPlayScreen(std::string_view sceneName) {
    for (const PlayScreenConfig& screen : playScreens)
        if (screen.sceneName == sceneName) return &screen;
    return nullptr;
}

// A screen the code names; a name outside the table is a mistake.
constexpr const PlayScreenConfig& playScreenNamed(std::string_view sceneName) {
    const PlayScreenConfig* screen = findPlayScreen(sceneName);
    // In a constant expression an unknown name does not compile. At run time the assert works only
    // in builds without NDEBUG, so the name must be one from the table.
    assert(screen != nullptr);
    return *screen;
}

}  // namespace game
