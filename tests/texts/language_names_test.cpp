/*
 * Pins the language selector's row order and its two lookups, code to row and row to code. Rows
 * count from 1 while the lists behind them count from 0, and both lookups fall back to English.
 */
#include "game/texts/LanguageNames.h"
#include "game/texts/Translations.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct RowCase {
    std::string_view code;
    int row;
};

class LanguageRowOfCode : public ::testing::TestWithParam<RowCase> {};

TEST_P(LanguageRowOfCode, IsTheSelectorsRowAndAnUnknownCodeStartsAtEnglish) {
    EXPECT_EQ(game::languageRow(GetParam().code), GetParam().row);
}

// Matching is exact: "EN" and "zh" are unknown codes and give row 1, just as "nl" does.
INSTANTIATE_TEST_SUITE_P(Codes, LanguageRowOfCode,
                         ::testing::Values(RowCase{"en", 1}, RowCase{"ar", 2}, RowCase{"de", 3}, RowCase{"es", 4},
                                           RowCase{"fr", 5}, RowCase{"it", 6}, RowCase{"ja", 7}, RowCase{"pt", 8},
                                           RowCase{"ru", 9}, RowCase{"zh-cn", 10}, RowCase{"zh-tw", 11},
                                           RowCase{"nl", 1}, RowCase{"EN", 1}, RowCase{"zh", 1}, RowCase{"", 1}));

class LanguageCodeOfRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(LanguageCodeOfRow, IsTheRowsCodeAndARowOutsideTheElevenGivesEnglish) {
    EXPECT_EQ(game::languageCodeOfRow(GetParam().row), GetParam().code);
}

// Rows 0 and 12 lie just outside the valid range 1 to 11, and -3 covers negative input.
INSTANTIATE_TEST_SUITE_P(Rows, LanguageCodeOfRow,
                         ::testing::Values(RowCase{"en", 1}, RowCase{"ja", 7}, RowCase{"zh-tw", 11}, RowCase{"en", 0},
                                           RowCase{"en", 12}, RowCase{"en", -3}));

TEST(LanguageNames, EachGameLanguageIsListedOnceByItsNameInItsOwnScript) {
    const auto& names = game::languageNames();
    ASSERT_EQ(names.size(), game::languageCodes().size());
    // Both lists must keep the same order, or a row would show one language's name and select
    // another.
    for (std::size_t k = 0; k < names.size(); ++k) EXPECT_EQ(names[k].code, game::languageCodes()[k]);
    // Indexes are one less than the rows: names[1] is row 2, Arabic, and names[10] is row 11.
    EXPECT_EQ(names[1].label, "العربية");
    EXPECT_EQ(names[6].label, "日本語");
    EXPECT_EQ(names[9].label, "中文 (简体)");
    EXPECT_EQ(names[10].label, "中文 (繁體)");
}

}  // namespace
