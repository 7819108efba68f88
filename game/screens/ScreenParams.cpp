/*
 * Reads values out of scene params, with defaults for absent keys.
 */
#include "game/screens/ScreenParams.h"

#include <cmath>

namespace game {

ScreenParams ScreenParams::from(const engine::SceneParams& params) {
    return {params.text("languagePref").value_or("en"), SharedSheets::from(params)};
}

int wholeNumberParam(const engine::SceneParams& params, const std::string& key, int fallback) {
    const std::optional<double> value = params.number(key);
    // Rounds instead of cutting off: 2.9999 gives 3, and -2.5 gives -3.
    return value ? static_cast<int>(std::lround(*value)) : fallback;
}

}  // namespace game
