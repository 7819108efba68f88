/*
 * Checks the translation table and its lookup from several sides: exact bytes of chosen texts, the
 * full set of keys, the scripts each language is written in, and the fallbacks for unknown codes,
 * unknown keys and empty texts. Texts in a row are matched to languages by position alone, so the
 * order of languageCodes() underlies nearly every loop here. The script checks decode each text to
 * code points first and then test those against Unicode ranges. Fallbacks for empty texts run on a
 * small table of their own, since the real one must have no gaps.
 */
#include "game/texts/Translations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

// Positions in languageCodes() and so in each row's texts; they hold only while the order stays as
// LanguageCodesAreTheElevenInOrder expects.
constexpr std::size_t ar = 1, ja = 6, ru = 8, zhCn = 9, zhTw = 10;

// Texts that must be kept byte for byte, in the order of languageCodes().
const std::vector<TranslationRow> fixedTexts = {
    {"Tap to Match",
     {"Tap to Match", "انقر للموافقة", "Zum Kombinieren antippen", "Toca y Combina",
      "Trouvez la paire", "Tocca per abbinare", "タップしてマッチ", "Toque para igualar",
      "Нажмите, чтобы собрать", "点击配对", "點選以配對"}},
    {"Highest score",
     {"Highest score", "أعلى نتيجة", "Höchste Punktzahl", "Puntuación más alta", "Meilleur score",
      "Punteggio più alto", "最高スコア", "Maior pontuação", "Самый высокий балл", "最高分",
      "最高分"}},
    {"Game Over",
     {"Game Over", "انتهت اللعبة", "Game Over", "Game Over", "Partie terminée", "Game Over",
      "ゲームオーバー", "Fim do jogo", "Игра_oкончена", "游戏结束", "遊戲結束"}},
    {"Rate/Comment",
     {"Rate/Comment", "تقييم/ تعليق", "Bewerten/Kommentieren", "Valora/Opina",
      "Évaluer/Commenter", "Valuta/Commenta", "評価/コメント", "Classificar/Comentar",
      "Оценить/Коммент", "评分/评论", "評分／評論"}},
    {"Shop",
     {"Shop", "تسوق", "Einkaufen", "Tienda", "Boutique", "Negozio", "ショップ", "Comprar",
      "Магазин", "商店", "商店"}},
    {"More games",
     {"More games", "مزيد من الألعاب", "Mehr Spiele", "Más Juegos", "Plus de jeux",
      "Altri giochi", "他のゲーム", "Mais jogos", "Другие игры", "更多游戏", "更多遊戲"}},
    {"Credits",
     {"Credits", "التنويهات", "Credits", "Créditos", "Crédits", "Riconoscimenti", "クレジット",
      "Créditos", "Спасибо", "鸣谢", "特別感謝"}},
    {"Tap",
     {"Tap", "أنقر", "Antippen", "Toca", "Toucher", "Tocca", "タップ", "Toque", "Жмите", "点击",
      "輕觸"}},
};

// Every key a screen looks up, plus the entries no screen reads.
const std::vector<std::string_view> screenKeys = {
    "Tap to Match",                 // menuScreen
    "Highest score",                // scoreboardScreen
    "Tap",                          // tap hint of the play screens and tutorialScreen
    "Game Over", "Rate/Comment", "Shop", "More games", "Credits",  // looked up by no screen
    "5 life gems added",            // rewarded-video toast
    "consent-title", "Advertisement", "advertisement-para", "Measurement", "measurement-para",
    "agree-button",                 // consentPopUpScreen
    "CreditsScreen", "Emoji from", "credit-emoji", "credit-lettering", "credit-own-work",  // creditScreen
    "Revive",                       // gameOverScreen
    "Language",                     // languageSelectorScreen
    "My Account",                   // myAccountScreen
    "Scoreboard", "Reset", "Average score per game", "Play at least 5 games", "Total blipbashed",
    "Highest blipbashed", "Average blipbashed per game", "Average response time", "Life gems",
    "Most crushed",                 // scoreboardScreen
    "Settings",                     // settingsScreen
    "record-kept-aside",            // start-up's toast for a damaged record
};

// Expects well-formed UTF-8. The lead byte gives the length, and each following byte adds its low
// six bits; the bound on i + k stops a sequence cut off at the end from reading past the text.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shifted mask strips the length marker from the lead byte. For EF BC 8F the length is
        // 3, so EF & 0x0F gives 0xF, then 0x3FC, then 0xFF0F.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

bool hasAny(std::string_view text, const std::function<bool(char32_t)>& isWanted) {
    const std::u32string points = decodeUtf8(text);
    return std::any_of(points.begin(), points.end(), isWanted);
}

// Plain A to Z only; accented letters do not count.
bool isLatinLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }
bool isArabic(char32_t c) { return c >= 0x0600 && c <= 0x06FF; }
bool isCyrillic(char32_t c) { return c >= 0x0400 && c <= 0x04FF; }
// One range spans both hiragana and katakana.
bool isKana(char32_t c) { return c >= 0x3040 && c <= 0x30FF; }
// Japanese and both Chinese forms share this block, so a hit here does not tell the languages
// apart.
bool isHan(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

bool containsAnyOf(std::string_view text, std::u32string_view forbidden) {
    return hasAny(text, [&](char32_t c) { return forbidden.find(c) != std::u32string_view::npos; });
}

TEST(TranslationsTest, FixedTextsAreKeptByteForByte) {
    for (const TranslationRow& row : fixedTexts) {
        for (std::size_t i = 0; i < languageCount; ++i) {
            EXPECT_EQ(translate(row.key, languageCodes()[i]), row.texts[i])
                << row.key << " / " << languageCodes()[i];
        }
    }
}

TEST(TranslationsTest, OddTextsKeepTheirExactBytes) {
    // Latin small o (0x6F) after the underscore, not Cyrillic о.
    EXPECT_EQ(translate("Game Over", "ru"), "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0_o\xD0\xBA"
                                            "\xD0\xBE\xD0\xBD\xD1\x87\xD0\xB5\xD0\xBD\xD0\xB0");
    // Full-width slash U+FF0F.
    EXPECT_EQ(translate("Rate/Comment", "zh-tw"), "\xE8\xA9\x95\xE5\x88\x86\xEF\xBC\x8F"
                                                  "\xE8\xA9\x95\xE8\xAB\x96");
    // The Arabic text keeps a space after its slash, which the other languages in fixedTexts do
    // not have.
    EXPECT_NE(translate("Rate/Comment", "ar").find("/ "), std::string_view::npos);
    // Both Chinese forms share this text, so equal entries here are no copying slip.
    EXPECT_EQ(translate("Highest score", "zh-cn"), translate("Highest score", "zh-tw"));
}

TEST(TranslationsTest, TableHoldsExactlyTheScreenKeys) {
    std::set<std::string_view> tableKeys;
    for (const TranslationRow& row : translationTable()) {
        tableKeys.insert(row.key);
    }
    // Comparing whole sets catches a key missing from the table as well as one that no list names.
    // A set drops repeats, so the size check below is what finds a doubled key.
    const std::set<std::string_view> expected(screenKeys.begin(), screenKeys.end());
    EXPECT_EQ(tableKeys, expected);
    EXPECT_EQ(tableKeys.size(), translationTable().size()) << "a key appears twice";
}

TEST(TranslationsTest, EveryKeyHasATextInEveryLanguage) {
    for (const TranslationRow& row : translationTable()) {
        for (std::size_t i = 0; i < languageCount; ++i) {
            EXPECT_FALSE(row.texts[i].empty()) << row.key << " / " << languageCodes()[i];
            // An empty text would make translate fall back to another one, so this also shows that
            // the lookup returns the row's own entry.
            EXPECT_EQ(translate(row.key, languageCodes()[i]), row.texts[i])
                << row.key << " / " << languageCodes()[i];
        }
    }
}

TEST(TranslationsTest, TextsAreWrittenInTheirOwnScripts) {
    // The two lists pair up character by character, 戏 with 戲 and so on; 遊 at the end of the second
    // has no partner in the first. A new text that uses a character found in only one form is
    // checked only if that character is added here.
    const std::u32string_view simplifiedOnly =
        U"戏击设语账户记复时间数宝请为这让们个关选应显识别据广伙备后点对评论鸣谢结";
    const std::u32string_view traditionalOnly =
        U"戲擊設語帳戶記復時間數寶請為這讓們個關選應顯識別據廣夥備後點對評論鳴謝結遊";
    for (const TranslationRow& row : translationTable()) {
        const std::string_view key = row.key;
        EXPECT_TRUE(hasAny(row.texts[ar], isArabic)) << key;
        // Russian gets no such check because its "Game Over" text holds a Latin o that must stay.
        EXPECT_FALSE(hasAny(row.texts[ar], isLatinLetter)) << key;
        EXPECT_TRUE(hasAny(row.texts[ru], isCyrillic)) << key;
        // Either script will do, as a short Japanese text may be written in kana alone, like ショップ.
        EXPECT_TRUE(hasAny(row.texts[ja], [](char32_t c) { return isKana(c) || isHan(c); }))
            << key;
        for (const std::size_t chinese : {zhCn, zhTw}) {
            EXPECT_TRUE(hasAny(row.texts[chinese], isHan)) << key;
            // Kana in a Chinese text would mean that a Japanese one had slipped into the wrong
            // column.
            EXPECT_FALSE(hasAny(row.texts[chinese], isKana)) << key;
            EXPECT_FALSE(hasAny(row.texts[chinese], isLatinLetter)) << key;
        }
        EXPECT_FALSE(containsAnyOf(row.texts[zhTw], simplifiedOnly)) << key;
        EXPECT_FALSE(containsAnyOf(row.texts[zhCn], traditionalOnly)) << key;
    }
}

// A language added or moved here shifts the columns of every row, and the index constants at the
// top must move with it.
TEST(TranslationsTest, LanguageCodesAreTheElevenInOrder) {
    const std::array<std::string_view, languageCount> expected = {
        "en", "ar", "de", "es", "fr", "it", "ja", "pt", "ru", "zh-cn", "zh-tw"};
    EXPECT_EQ(languageCodes(), expected);
}

// Codes must match in case, separator and length: "zh-TW", "zh_tw", "zh" and "en " with its
// trailing space are all refused.
TEST(TranslationsTest, OnlyExactlySpelledCodesAreLanguageCodes) {
    const struct {
        std::string_view code;
        bool expected;
    } cases[] = {
        {"en", true},     {"zh-cn", true},  {"zh-tw", true}, {"ru", true},
        {"EN", false},    {"zh-TW", false}, {"zh_tw", false}, {"zh", false},
        {"pt-br", false}, {"", false},      {"en ", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isLanguageCode(c.code), c.expected) << '"' << c.code << '"';
    }
}

TEST(TranslationsTest, UnknownCodeFallsBackToEnglish) {
    for (const std::string_view code : {"xx", "zh-TW", "zh_TW", "DE", ""}) {
        // This key is spelled like its English text, so a fallback to the key would look the same;
        // the next check compares with the English result for a key of another form.
        EXPECT_EQ(translate("Highest score", code), "Highest score") << '"' << code << '"';
        EXPECT_EQ(translate("agree-button", code), translate("agree-button", "en"));
    }
}

// The code makes no difference once the key is unknown: a known language and an unknown one both
// give the key back.
TEST(TranslationsTest, UnknownKeyGivesTheKeyItself) {
    for (const std::string_view code : {"en", "de", "xx"}) {
        EXPECT_EQ(translate("No such key", code), "No such key");
        EXPECT_EQ(translate("tap", code), "tap") << "keys are case-sensitive";
    }
}

TEST(TranslationsTest, MissingTextFallsBackToEnglishThenToTheKey) {
    // Only the first three columns, en, ar and de, are filled in; the rest stay empty. "Alpha" in
    // ar is empty and takes the English text, "Beta" in ar finds English empty too and ends at the
    // key, and "Gamma" has no row at all.
    const std::array<TranslationRow, 2> rows = {{
        {"Alpha", {"Alpha en", "", "Alpha de"}},
        {"Beta", {"", "", "Beta de"}},
    }};
    const struct {
        std::string_view key, code, expected;
    } cases[] = {
        {"Alpha", "de", "Alpha de"}, {"Alpha", "ar", "Alpha en"}, {"Alpha", "xx", "Alpha en"},
        {"Beta", "de", "Beta de"},   {"Beta", "ar", "Beta"},      {"Gamma", "de", "Gamma"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translateWith(rows, c.key, c.code), c.expected) << c.key << " / " << c.code;
    }
}

}  // namespace
}  // namespace game
