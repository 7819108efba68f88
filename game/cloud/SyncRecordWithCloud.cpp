/*
 * Saves locally first, then opens the slot and settles the two copies by their count of games
 * played. The slot's contents are parsed into a kind, and that kind decides between a toast,
 * taking the cloud's record and uploading the local one.
 */
#include "game/cloud/SyncRecordWithCloud.h"

#include "game/texts/Toast.h"
#include "game/cloud/CloudRecord.h"
#include "game/cloud/UploadRecordToCloud.h"

#include <string>

namespace game {

namespace {

void showNotice(GameContext& context, const std::string& text) {
    if (context.globalData.toast != nullptr) context.globalData.toast->show(text);
}

// The record is passed by reference so that a winning cloud copy also reaches whoever shares it.
void settleWithCloud(GameContext& context, GameRecord& callerRecord, std::string_view contents) {
    engine::JsonStore& store = *context.globalData.recordStore;
    // Another screen may have saved since the sync began: compare against the file as it is now.
    const std::optional<GameRecord> stored = GameRecord::load(store);
    // Falls back to the caller's copy when the file cannot be loaded; local then refers to
    // callerRecord itself.
    const GameRecord& local = stored ? *stored : callerRecord;
    CloudContents cloud =
        readCloudContents(contents, local, context.engine.backend.device().formatDate(), context.runningVersion);
    switch (cloud.kind) {
    case CloudContents::Kind::undecodable:
        showNotice(context, "Decoding failed." + std::to_string(cloud.error.position) + ": " + cloud.error.message);
        return;
    case CloudContents::Kind::notARecord:
        showNotice(context, "Cloud save not recognised.");
        return;
    case CloudContents::Kind::record:
        // Strictly fewer, so a tie keeps the local side: 12 local against 15 in the cloud takes
        // the cloud's record, while 12 against 12 uploads.
        if (local.get(keys::inGameAnalyticsTotalGamePlayed) < cloud.record.get(keys::inGameAnalyticsTotalGamePlayed)) {
            callerRecord = std::move(cloud.record);
            callerRecord.save(store);
            return;
        }
        break;
    case CloudContents::Kind::empty:
        break;
    }
    // Uploads a copy, because the upload finishes in a later callback and stored ends with this
    // function.
    uploadRecordToCloud(context, std::make_shared<GameRecord>(local));
}

}  // namespace

void syncRecordWithCloud(GameContext& context, SharedRecord record) {
    if (!record) return;
    // Comes before the sign-in test, so progress is kept on the device even when no sync follows.
    record->save(*context.globalData.recordStore);
    if (!isSignedIn(context, *record)) return;
    openCloudSlot(context, [&context, record](const engine::GameService::SlotOpenResult& opened) {
        if (opened.isError) return;
        settleWithCloud(context, *record, context.globalData.gameService->readSlot(opened.slotId));
    });
}

}  // namespace game
