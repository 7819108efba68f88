/*
 * Converts between language codes and selector rows by position in one table, so moving an entry
 * changes its row number. Both directions fall back to English, which therefore has to stay first.
 */
#include "game/texts/LanguageNames.h"

namespace game {

namespace {
constexpr std::array<LanguageName, 11> names{{
    {"English", "en"},
    {"العربية", "ar"},
    {"Deutsch", "de"},
    {"Español", "es"},
    {"Français", "fr"},
    {"Italiano", "it"},
    {"日本語", "ja"},
    {"Português", "pt"},
    {"Русский", "ru"},
    {"中文 (简体)", "zh-cn"},
    {"中文 (繁體)", "zh-tw"},
}};
}  // namespace

const std::array<LanguageName, 11>& languageNames() { return names; }

// "ja" sits at index 6 and so gives row 7.
int languageRow(std::string_view code) {
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k].code == code) return static_cast<int>(k) + 1;
    return 1;
}

std::string_view languageCodeOfRow(int row) {
    // Checked before the subtraction, since row 0 would otherwise become -1 and wrap to a huge
    // index.
    if (row < 1 || row > static_cast<int>(names.size())) return "en";
    return names[static_cast<std::size_t>(row - 1)].code;
}

}  // namespace game
