#pragma once

#include "engine/app/Backend.h"
#include "engine/display/ImageSheet.h"
#include "engine/scene/SceneParams.h"

#include <string>

namespace game {

// The star, emoji-4 and emoji-5 sheets that start-up loads once and every
// scene change carries.
struct SharedSheets {
    const engine::SheetInfo* starInfo = nullptr;
    engine::ImageSheetHandle star;
    const engine::SheetInfo* emoji4Info = nullptr;
    engine::ImageSheetHandle emoji4;
    const engine::SheetInfo* emoji5Info = nullptr;
    engine::ImageSheetHandle emoji5;

    // Writes the six handles under their parameter names.
    void addTo(engine::SceneParams& params) const;
    // Reads them back; missing ones stay null.
    static SharedSheets from(const engine::SceneParams& params);
};

// Loads the three sheets through the backend, each beside its descriptor.
SharedSheets loadSharedSheets(engine::Backend& backend);

// The params every scene change starts from: `languagePref` and the six sheet handles.
engine::SceneParams baseSceneParams(const std::string& languagePref, const SharedSheets& sheets);

}  // namespace game
