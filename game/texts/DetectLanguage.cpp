/*
 * Turns the device locale into one of the game's language codes and stores the choice in both the
 * context and the record. Every path passes through checkedLanguage, so currentLanguage is set to
 * a code that Translations knows.
 */
#include "game/texts/DetectLanguage.h"

#include "game/texts/Translations.h"

#include <algorithm>
#include <cctype>

namespace game {

std::string languageForLocale(std::string_view localeIdentifier) {
    std::string lower(localeIdentifier);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string code;
    if (lower == "zh-cn" || lower == "zh_cn")
        code = "zh-cn";
    else if (lower == "zh-tw" || lower == "zh_tw")
        code = "zh-tw";
    else
        code = lower.substr(0, 2);
    // "pt-BR" is cut to "pt" and kept; "ko-KR" gives "ko", which is not a known code, so "en"
    // comes back. An empty locale also ends as "en".
    return checkedLanguage(code);
}

std::string checkedLanguage(std::string_view storedCode) {
    return isLanguageCode(storedCode) ? std::string(storedCode) : std::string("en");
}

void detectLanguage(GameContext& context, GameRecord& record) {
    context.currentLanguage = languageForLocale(context.engine.backend.device().localeIdentifier());
    record.set(keys::gameSettingsLanguageUserPref, context.currentLanguage);
    record.save(*context.globalData.recordStore);
}

}  // namespace game
