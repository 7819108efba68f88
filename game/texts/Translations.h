#pragma once

#include "game/texts/TranslationTable.h"

#include <array>
#include <span>
#include <string_view>

namespace game {

// "en", "ar", "de", "es", "fr", "it", "ja", "pt", "ru", "zh-cn", "zh-tw", in that order.
const std::array<std::string_view, languageCount>& languageCodes();

// True only for one of the 11 codes, spelled exactly (lower case, hyphen).
bool isLanguageCode(std::string_view code);

// The game's text for key in languageCode. An unknown code, or a key without
// a text in that code, gives the English text; an unknown key gives the key,
// so a label is never drawn empty.
std::string_view translate(std::string_view key, std::string_view languageCode);

// translate() over the given rows, which must be sorted by key.
std::string_view translateWith(std::span<const TranslationRow> rows, std::string_view key,
                               std::string_view languageCode);

}  // namespace game
