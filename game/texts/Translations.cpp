/*
 * Looks up a text in two steps: a binary search finds the row of the key, then the position of the
 * language code picks the column. The code list and the columns of the translation table must
 * therefore keep the same order. An empty text falls back to the English column and then to the
 * key. The result is a view, and when it is the key it points into the caller's own string, which
 * must live as long as the result is used.
 */
#include "game/texts/Translations.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

constexpr std::array<std::string_view, languageCount> codes = {
    "en", "ar", "de", "es", "fr", "it", "ja", "pt", "ru", "zh-cn", "zh-tw",
};

// Must stay the position of "en" in the list above, since both fallbacks read this column.
constexpr std::size_t englishIndex = 0;

std::optional<std::size_t> findLanguageIndex(std::string_view code) {
    const auto found = std::find(codes.begin(), codes.end(), code);
    if (found == codes.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - codes.begin());
}

// lower_bound gives the first row whose key is not less than the wanted one, which need not be a
// match. Looking for "Tap t" lands on "Tap to Match", and only the equality test below rejects it.
const TranslationRow* findRow(std::span<const TranslationRow> rows, std::string_view key) {
    const auto found = std::lower_bound(rows.begin(), rows.end(), key,
                                        [](const TranslationRow& row, std::string_view wanted) {
                                            return row.key < wanted;
                                        });
    // The end test comes first because a key beyond the last row leaves nothing to dereference.
    if (found == rows.end() || found->key != key) {
        return nullptr;
    }
    return &*found;
}

}  // namespace

const std::array<std::string_view, languageCount>& languageCodes() {
    return codes;
}

bool isLanguageCode(std::string_view code) {
    return findLanguageIndex(code).has_value();
}

std::string_view translate(std::string_view key, std::string_view languageCode) {
    return translateWith(translationTable(), key, languageCode);
}

std::string_view translateWith(std::span<const TranslationRow> rows, std::string_view key,
                               std::string_view languageCode) {
    const TranslationRow* row = findRow(rows, key);
    if (row == nullptr) {
        return key;
    }
    // An unknown code becomes column 0 here, so it takes the same path as "en" from this point on.
    const std::size_t index = findLanguageIndex(languageCode).value_or(englishIndex);
    if (!row->texts[index].empty()) {
        return row->texts[index];
    }
    if (!row->texts[englishIndex].empty()) {
        return row->texts[englishIndex];
    }
    return key;
}

}  // namespace game
