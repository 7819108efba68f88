/*
 * Runs the settings screen's upload and download buttons and stores what their sign-in brings
 * back. The sign-in result arrives through a callback, apart from the steps that follow the press.
 */
#include "game/screens/SettingsCloudButtons.h"

#include "game/cloud/OnSignInResult.h"
#include "game/cloud/SyncRecordWithCloud.h"
#include "game/cloud/UploadRecordToCloud.h"

namespace game {

namespace {
constexpr const char* slotListTitle = "Blipbash";
}

void pressCloudButton(GameContext& context, const SharedRecord& record, CloudButton button) {
    engine::GameService& service = *context.globalData.gameService;
    if (!service.exists() || !record) return;
    if (!isSignedIn(context, *record)) {
        // The callback shares ownership of the record, so the copy outlives the screen if the
        // result comes late.
        service.signIn(true, [&context, record](const nlohmann::json& result) {
            onSettingsSignInResult(context, *record, result);
        });
    }
    if (button == CloudButton::upload)
        uploadRecordToCloud(context, record);
    else
        syncRecordWithCloud(context, record);
    service.reloadSlots();
    service.showSlots(slotListTitle, false, button == CloudButton::download);
}

void onSettingsSignInResult(GameContext& context, GameRecord& screenCopy, const nlohmann::json& result) {
    std::optional<GameRecord> stored = GameRecord::load(*context.globalData.recordStore);
    if (!stored) stored = screenCopy;
    if (onSignInResult(context, *stored, result) == SignInOutcome::failed) return;
    // Only the sign-in state is copied over; other values in the screen's copy stay as they are.
    screenCopy.set(keys::gpgsDataUserPref, stored->get(keys::gpgsDataUserPref));
}

}  // namespace game
