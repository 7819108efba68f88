#pragma once

#include "game/context/GameContext.h"
#include "game/record/GameRecord.h"

#include <string>
#include <string_view>

namespace game {

// The game's language for a device locale identifier: "zh-cn" and "zh-tw"
// for those whole identifiers (either separator, any case), else the first
// two letters when they are one of the 11 codes, else "en".
std::string languageForLocale(std::string_view localeIdentifier);

// A code read from a saved record: kept when it is one of the 11, else "en".
std::string checkedLanguage(std::string_view storedCode);

// Reads the device locale once: sets the current language and the record's
// `gameSettingsLanguageUserPref`, and saves the record.
void detectLanguage(GameContext& context, GameRecord& record);

}  // namespace game
