#pragma once

#include <string_view>
#include <vector>

#include "engine/store/JsonStore.h"
#include "game/record/GameRecord.h"
#include "game/record/KeepAside.h"

namespace game {

// Copies the earlier version's values from each of "gameSettings.json",
// "gpgsData.json" and "inGameAnalytics.json" that holds a JSON object; only
// values of the receiving key's type are taken. One that exists but holds no
// object is kept aside as "<name>.unreadable-<today>" and onKeptAside told.
// Gives the names of the files copied, to delete once a save holds their values.
std::vector<std::string_view> absorbEarlierFiles(GameRecord& record, engine::JsonStore& store, std::string_view today,
                                                 const KeptAsideListener& onKeptAside);

// A current record wins over the earlier files: each that exists is kept
// aside as "<name>.unmerged-<today>" and nothing of it is copied.
void keepEarlierFilesAside(engine::JsonStore& store, std::string_view today);

void deleteEarlierFiles(engine::JsonStore& store, const std::vector<std::string_view>& names);

// Keys of earlier formats, met only by the migrations.
namespace earlierKeys {
inline constexpr RecordKey<int> inGameAnalyticsMaxLevelReached{"inGameAnalyticsMaxLevelReached", 0};
inline constexpr RecordKey<bool> inGameAnalyticsGameCompleted{"inGameAnalyticsGameCompleted", false};
inline constexpr RecordKey<bool> consentDataAppodealConsentPopUpShownOnce{"consentDataAppodealConsentPopUpShownOnce",
                                                                          false};
}  // namespace earlierKeys

}  // namespace game
