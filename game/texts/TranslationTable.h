#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace game {

inline constexpr std::size_t languageCount = 11;

// One key's texts, one per language in the order of languageCodes().
// An empty text means the key has no text in that language.
struct TranslationRow {
    std::string_view key;
    std::array<std::string_view, languageCount> texts;
};

// The game's screen texts, sorted by key.
std::span<const TranslationRow> translationTable();

}  // namespace game
