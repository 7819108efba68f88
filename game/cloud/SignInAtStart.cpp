/*
 * Starts a sign-in suited to the stored record and handles its result later, through the listener,
 * on a freshly loaded record.
 */
#include "game/cloud/SignInAtStart.h"

#include "game/cloud/OnSignInResult.h"
#include "game/cloud/SyncRecordWithCloud.h"

#include <memory>

namespace game {

void signInAtStart(GameContext& context, GameRecord& record) {
    engine::GameService& service = *context.globalData.gameService;
    if (!service.exists()) return;
    // Captures the context but not the record, whose lifetime may end before the result arrives.
    auto listener = [&context](const nlohmann::json& result) { onStartupSignInResult(context, result); };
    if (record.get(keys::gpgsDataFirstTime)) {
        service.signIn(true, listener);
        // Cleared and saved without waiting for the result, so later launches take the silent
        // branch or none.
        record.set(keys::gpgsDataFirstTime, false);
        record.save(*context.globalData.recordStore);
    } else if (record.get(keys::gpgsDataUserPref) == "logged in") {
        service.signIn(false, listener);
    }
}

void onStartupSignInResult(GameContext& context, const nlohmann::json& result) {
    // Start-up's own copy is long gone: the record as stored now takes the result.
    std::optional<GameRecord> stored = GameRecord::load(*context.globalData.recordStore);
    // With no stored record there is nothing to update, so the result is dropped.
    if (!stored) return;
    if (onSignInResult(context, *stored, result) == SignInOutcome::loggedIn)
        syncRecordWithCloud(context, std::make_shared<GameRecord>(std::move(*stored)));
}

}  // namespace game
