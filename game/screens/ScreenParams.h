#pragma once

#include "engine/scene/SceneParams.h"
#include "game/context/SharedSheets.h"

#include <string>

namespace game {

// What every screen passes on unchanged: the language and the six sheet handles.
struct ScreenParams {
    std::string languagePref = "en";
    SharedSheets sheets;

    static ScreenParams from(const engine::SceneParams& params);
    // The start of every scene change the screen makes.
    engine::SceneParams sceneParams() const { return baseSceneParams(languagePref, sheets); }
};

// A whole-number key of the params; `fallback` when absent.
int wholeNumberParam(const engine::SceneParams& params, const std::string& key, int fallback = 0);

}  // namespace game
