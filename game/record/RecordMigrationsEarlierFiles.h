#pragma once

#include "engine/store/JsonStore.h"
#include "game/record/GameRecord.h"

namespace game {

// When "gameSettings.json" decodes, copies the earlier version's values from it
// and, where they decode, from "gpgsData.json" and "inGameAnalytics.json".
// Only values of the receiving key's type are taken. True when it fired.
bool absorbEarlierFiles(GameRecord& record, const engine::JsonStore& store);

// Deletes the three earlier files, whichever exist.
void deleteEarlierFiles(engine::JsonStore& store);

// Keys of earlier formats, met only by the migrations.
namespace earlierKeys {
inline constexpr RecordKey<int> inGameAnalyticsMaxLevelReached{"inGameAnalyticsMaxLevelReached", 0};
inline constexpr RecordKey<bool> inGameAnalyticsGameCompleted{"inGameAnalyticsGameCompleted", false};
inline constexpr RecordKey<bool> consentDataAppodealConsentPopUpShownOnce{"consentDataAppodealConsentPopUpShownOnce",
                                                                          false};
}  // namespace earlierKeys

}  // namespace game
