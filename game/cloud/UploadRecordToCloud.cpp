/*
 * Opens the slot, then writes and saves the record in the callback, which shares ownership so the
 * record outlives the caller.
 */
#include "game/cloud/UploadRecordToCloud.h"

namespace game {

void uploadRecordToCloud(GameContext& context, SharedRecord record) {
    if (!record || !isSignedIn(context, *record)) return;
    openCloudSlot(context, [&context, record](const engine::GameService::SlotOpenResult& opened) {
        if (opened.isError) return;
        engine::GameService& service = *context.globalData.gameService;
        // Compact output; invalid UTF-8 is replaced, where the default handler would throw.
        service.writeSlot(opened.slotId, record->json().dump(-1, ' ', false, engine::Json::error_handler_t::replace));
        service.saveSlot(opened.slotId, std::string(cloudSaveDescription), std::string(cloudSaveCoverImage));
    });
}

}  // namespace game
