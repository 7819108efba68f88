/*
 * Loads the run-long image sheets and carries them between scenes inside the scene parameters.
 * Each sheet travels as a pair, the image handle and a pointer to its descriptor.
 */
#include "game/context/SharedSheets.h"

#include "game/image/Emoji4Sheet.h"
#include "game/image/Emoji5Sheet.h"
#include "game/image/StarSheet.h"

namespace game {

// These names must match those read in from(): a name changed on one side alone would come back as
// null there.
void SharedSheets::addTo(engine::SceneParams& params) const {
    params.set("starSheetInfoFrom", starInfo)
        .set("starImageSheetFrom", star)
        .set("emojiSheetInfo4From", emoji4Info)
        .set("emojiImageSheet4From", emoji4)
        .set("emojiSheetInfo5From", emoji5Info)
        .set("emojiImageSheet5From", emoji5);
}

SharedSheets SharedSheets::from(const engine::SceneParams& params) {
    SharedSheets sheets;
    sheets.starInfo = params.sheetInfo("starSheetInfoFrom");
    sheets.star = params.sheet("starImageSheetFrom");
    sheets.emoji4Info = params.sheetInfo("emojiSheetInfo4From");
    sheets.emoji4 = params.sheet("emojiImageSheet4From");
    sheets.emoji5Info = params.sheetInfo("emojiSheetInfo5From");
    sheets.emoji5 = params.sheet("emojiImageSheet5From");
    return sheets;
}

SharedSheets loadSharedSheets(engine::Backend& backend) {
    SharedSheets sheets;
    // Only the address is kept, so the descriptor must outlive every scene that uses it.
    sheets.starInfo = &starSheet();
    sheets.star = backend.loadSheet(starSheet());
    sheets.emoji4Info = &emoji4Sheet();
    sheets.emoji4 = backend.loadSheet(emoji4Sheet());
    sheets.emoji5Info = &emoji5Sheet();
    sheets.emoji5 = backend.loadSheet(emoji5Sheet());
    return sheets;
}

// Builds a new object on each call, so a caller can add its own entries, as the back key does with
// "fromGameScreen", without affecting other scene changes.
engine::SceneParams baseSceneParams(const std::string& languagePref, const SharedSheets& sheets) {
    engine::SceneParams params;
    params.set("languagePref", languagePref);
    sheets.addTo(params);
    return params;
}

}  // namespace game
