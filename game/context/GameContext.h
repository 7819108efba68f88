#pragma once

#include "GameVersion.h"
#include "engine/app/Engine.h"
#include "game/context/SharedSheets.h"
#include "game/context/GlobalData.h"

#include <string>

namespace game {

// What start-up hands every scene: the engine's services, the shared
// table, the run-long sheets and the language in use.
struct GameContext {
    engine::Engine& engine;
    GlobalData& globalData;
    SharedSheets sheets;
    std::string currentLanguage = "en";
    std::string runningVersion = settings::gameVersion;

    engine::SceneParams sceneParams() const { return baseSceneParams(currentLanguage, sheets); }
};

}  // namespace game
