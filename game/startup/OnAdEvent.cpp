#include "game/startup/OnAdEvent.h"

#include "game/texts/Toast.h"
#include "game/texts/Translations.h"
#include "game/cloud/UploadRecordToCloud.h"

#include <memory>

namespace game {

void onAdEvent(GameContext& context, const engine::AdClient::Event& event) {
    if (event.phase != "playbackEnded" || event.type != "rewardedVideo") return;
    engine::JsonStore& store = *context.globalData.recordStore;
    // Saving a blank record over an unreadable one would lose the player's progress.
    std::optional<GameRecord> stored = GameRecord::load(store);
    if (!stored) return;
    auto record = std::make_shared<GameRecord>(std::move(*stored));
    record->set(keys::inGameAnalyticsTotalLifeGems,
                record->get(keys::inGameAnalyticsTotalLifeGems) + rewardedVideoLifeGems);
    record->save(store);
    if (context.globalData.toast != nullptr) {
        ToastOptions options;
        options.language = context.currentLanguage;
        context.globalData.toast->show(std::string(translate("5 life gems added", context.currentLanguage)), options);
    }
    context.globalData.shownRewardedAds = true;
    uploadRecordToCloud(context, record);
}

}  // namespace game
