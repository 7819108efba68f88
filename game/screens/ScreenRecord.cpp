/*
 * Moves the whole game record between the record store and a caller's copy. Without a store the
 * screens still work: loading gives defaults, and changes last only as long as the copy.
 */
#include "game/screens/ScreenRecord.h"

namespace game {

GameRecord loadScreenRecord(const GlobalData& globalData) {
    if (globalData.recordStore == nullptr) return GameRecord{};
    return GameRecord::load(*globalData.recordStore).value_or(GameRecord{});
}

void saveScreenRecord(const GlobalData& globalData, const GameRecord& record) {
    if (globalData.recordStore != nullptr) record.save(*globalData.recordStore);
}

void reloadScreenRecord(const GlobalData& globalData, GameRecord& record) {
    if (globalData.recordStore == nullptr) return;
    if (std::optional<GameRecord> stored = GameRecord::load(*globalData.recordStore)) record = std::move(*stored);
}

}  // namespace game
