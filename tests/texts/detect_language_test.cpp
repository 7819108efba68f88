/*
 * Checks how a device locale becomes one of the game's language codes, and how that choice reaches
 * the context and the record. The first two groups call the pure functions directly; the last runs
 * the whole step over a real store.
 */
#include "game/texts/DetectLanguage.h"

#include "tests/support/StartupHarness.h"

#include <gtest/gtest.h>

namespace {

struct LocaleCase {
    const char* locale;
    const char* language;
};

class LanguageForLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageForLocaleTest, GivesOneOfTheElevenCodes) {
    EXPECT_EQ(game::languageForLocale(GetParam().locale), GetParam().language);
}

// Letter case and the choice of '_' or '-' do not matter: "JA_jp" gives "ja" and "ZH-TW" gives
// "zh-tw". Unlisted languages such as "nb_NO", and texts too short to hold a code such as "r",
// give "en".
INSTANTIATE_TEST_SUITE_P(Locales, LanguageForLocaleTest,
                         ::testing::Values(LocaleCase{"zh_CN", "zh-cn"}, LocaleCase{"ZH-TW", "zh-tw"},
                                           LocaleCase{"zh-cn", "zh-cn"}, LocaleCase{"zh_tw", "zh-tw"},
                                           // Only whole identifiers match the Chinese forms.
                                           LocaleCase{"zh-Hans-CN", "en"}, LocaleCase{"zh", "en"},
                                           LocaleCase{"pt_BR", "pt"}, LocaleCase{"en_GB", "en"},
                                           LocaleCase{"nb_NO", "en"}, LocaleCase{"", "en"},
                                           LocaleCase{"JA_jp", "ja"}, LocaleCase{"ar", "ar"},
                                           LocaleCase{"de-AT", "de"}, LocaleCase{"r", "en"}));

// Stricter than languageForLocale: "zh-TW" is not folded to lower case here, so it falls back to
// "en".
TEST(CheckedLanguageTest, KeepsOnlyTheElevenCodesAsSpelled) {
    EXPECT_EQ(game::checkedLanguage("de"), "de");
    EXPECT_EQ(game::checkedLanguage("zh-tw"), "zh-tw");
    EXPECT_EQ(game::checkedLanguage("zh-TW"), "en");
    EXPECT_EQ(game::checkedLanguage("klingon"), "en");
    EXPECT_EQ(game::checkedLanguage(""), "en");
}

TEST(DetectLanguageTest, SetsTheCurrentLanguageAndSavesItInTheRecord) {
    testing_support::StartupHarness harness;
    harness.backend.locale = "fr_CA";
    game::GameRecord record = harness.saveRecord();

    game::detectLanguage(harness.context, record);

    EXPECT_EQ(harness.context.currentLanguage, "fr");
    EXPECT_EQ(record.get(game::keys::gameSettingsLanguageUserPref), "fr");
    // Loads the record again from the store, so setting the value only in memory would not pass.
    EXPECT_EQ(harness.storedRecord().get(game::keys::gameSettingsLanguageUserPref), "fr");
}

}  // namespace
