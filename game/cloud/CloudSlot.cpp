/*
 * Holds the sign-in test and the slot opening that sync and upload share.
 */
#include "game/cloud/CloudSlot.h"

namespace game {

bool isSignedIn(const GameContext& context, const GameRecord& record) {
    // Reads the last stored sign-in result rather than asking the service for its present state.
    return context.globalData.gameService->exists() && record.get(keys::gpgsDataUserPref) == "logged in";
}

void openCloudSlot(GameContext& context, engine::GameService::SlotOpenListener listener) {
    context.globalData.gameService->openSlot(context.globalData.snapshotFileName, true,
                                             std::string(cloudConflictPolicy), std::move(listener));
}

}  // namespace game
