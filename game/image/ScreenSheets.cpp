/*
 * Gathers the descriptors of the separate sheets into two lists of pointers, base sheets in one
 * and twins in the other. Both lists keep the same order, so an index found in one is valid in the
 * other.
 */
#include "game/image/ScreenSheets.h"

#include "game/image/CongratScreenSheet.h"
#include "game/image/ConsentSheet.h"
#include "game/image/CreditButtonsSheet.h"
#include "game/image/DevelopedBySplashSheet.h"
#include "game/image/FirstGamePlaySheet.h"
#include "game/image/GameOverScreenSheet.h"
#include "game/image/MainMenuSheet.h"
#include "game/image/OverlayButtonsSheet.h"
#include "game/image/PickerWheelSheet.h"
#include "game/image/PlayButtonsSheet.h"
#include "game/image/PlayScreenExtrasSheet.h"
#include "game/image/ScoreboardButtonSheet.h"
#include "game/image/SettingsButtonSheet.h"
#include "game/image/StarSheet.h"

#include <array>

namespace game {

std::span<const engine::SheetInfo* const> screenSheets() {
    // The array is static because the returned span only points at it; a plain local would be gone
    // once the call ended. Its length is written by hand: too many entries fail to compile, but
    // too few would leave null pointers at the end.
    static const std::array<const engine::SheetInfo*, 14> sheets{
    &congratScreenSheet(),
    &consentSheet(),
    &creditButtonsSheet(),
    &developedBySplashSheet(),
    &firstGamePlaySheet(),
    &gameOverScreenSheet(),
    &mainMenuSheet(),
    &overlayButtonsSheet(),
    &pickerWheelSheet(),
    &playButtonsSheet(),
    &playScreenExtrasSheet(),
    &scoreboardButtonSheet(),
    &settingsButtonSheet(),
    &starSheet(),
    };
    return sheets;
}

std::span<const engine::SheetInfo* const> screenSheetTwins() {
    // Entry k must be the twin of entry k in screenSheets, so a sheet is added at the same place
    // in both: mainMenu is at index 6 in each.
    static const std::array<const engine::SheetInfo*, 14> twins{
    &congratScreenSheet2x(),
    &consentSheet2x(),
    &creditButtonsSheet2x(),
    &developedBySplashSheet2x(),
    &firstGamePlaySheet2x(),
    &gameOverScreenSheet2x(),
    &mainMenuSheet2x(),
    &overlayButtonsSheet2x(),
    &pickerWheelSheet2x(),
    &playButtonsSheet2x(),
    &playScreenExtrasSheet2x(),
    &scoreboardButtonSheet2x(),
    &settingsButtonSheet2x(),
    &starSheet2x(),
    };
    return twins;
}

}  // namespace game
