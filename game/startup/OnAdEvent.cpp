/*
 * Pays out the gems for a rewarded video that was played to its end. The record is loaded afresh
 * from the store, raised and saved before the toast, the shown flag and the upload, so the upload
 * carries the new balance.
 */
#include "game/startup/OnAdEvent.h"

#include "engine/core/Saturating.h"
#include "game/texts/Toast.h"
#include "game/texts/Translations.h"
#include "game/cloud/UploadRecordToCloud.h"

#include <memory>

namespace game {

void onAdEvent(GameContext& context, const engine::AdClient::Event& event) {
    if (event.phase != "playbackEnded" || event.type != "rewardedVideo") return;
    engine::JsonStore& store = *context.globalData.recordStore;
    // Saving a blank record over an unreadable one would lose the player's
    // progress: the reward is lost instead, and told.
    std::optional<GameRecord> stored = GameRecord::load(store);
    if (!stored) {
        // Returning here also skips the toast and the shown flag, so the video does not count as
        // shown.
        store.reportLostSave(GameRecord::fileName, std::string(GameRecord::unreadableReason));
        return;
    }
    // Shared ownership lets the upload hold the record beyond this call.
    auto record = std::make_shared<GameRecord>(std::move(*stored));
    record->set(keys::inGameAnalyticsTotalLifeGems,
                engine::saturatingAdd(record->get(keys::inGameAnalyticsTotalLifeGems), rewardedVideoLifeGems));
    record->save(store);
    // The toast may be absent, but the record store must be set, as it is used above without a
    // test.
    if (context.globalData.toast != nullptr) {
        ToastOptions options;
        options.language = context.currentLanguage;
        context.globalData.toast->show(std::string(translate("5 life gems added", context.currentLanguage)), options);
    }
    context.globalData.shownRewardedAds = true;
    uploadRecordToCloud(context, record);
}

}  // namespace game
