/*
 * Lists the keys of the saved record as compile-time constants, each scalar key pairing a JSON
 * name with a fallback. The template argument works as a type tag: it selects the readValue
 * overload that decodes a stored value and the GameRecord setter that accepts a new one. The names
 * are what the file holds, so after renaming one, readers no longer find the value saved under the
 * old name and get the fallback.
 */
#pragma once

#include <string_view>

#include "GameVersion.h"

namespace game {

// One key of the saved record: its name and the value a reader gets when the
// key is missing or holds the wrong type. T is int, double, bool or
// std::string_view (a text key).
template <typename T>
struct RecordKey {
    // A view, not a copy: the text must outlive the key, as the string literals below do.
    std::string_view name;
    // For a text key this is a view as well, from which a reader gets an owned string.
    T fallback;
};

// A list of whole-number counters addressed by number 1..length.
struct CounterListKey {
    std::string_view name;
    // Raising this leaves stored lists too short until fitCounters pads them; lowering it drops
    // the counts past the new end the next time a list is fitted.
    int length;
};

// The keys of "gameData.json", in the order a new record is built.
namespace keys {

// A record that lacks this key reads as 1, the same value a newly built record is given.
inline constexpr RecordKey<int> dbVersion{"dbVersion", 1};
// The consent flags fall back to false, so a lost or mistyped value is never read as a yes.
inline constexpr RecordKey<bool> consentPopUpShownOnce{"consentPopUpShownOnce", false};
inline constexpr RecordKey<bool> consentDataAppodeal{"consentDataAppodeal", false};
// A new record holds its build date here; "" only when the key is lost.
inline constexpr RecordKey<std::string_view> consentDataAppodealDate{"consentDataAppodealDate", ""};
inline constexpr RecordKey<bool> consentDataGoogleAnalytics{"consentDataGoogleAnalytics", false};
inline constexpr RecordKey<std::string_view> consentDataGoogleAnalyticsDate{"consentDataGoogleAnalyticsDate", ""};

// The fallback is the constant from GameVersion.h, whereas a new record gets the version passed to
// buildDefaultRecord.
inline constexpr RecordKey<std::string_view> gameSettingsVersion{"gameSettingsVersion", settings::gameVersion};
inline constexpr RecordKey<bool> gameSettingsSoundOn{"gameSettingsSoundOn", true};
inline constexpr RecordKey<bool> gameSettingsNightMode{"gameSettingsNightMode", false};
inline constexpr RecordKey<bool> gameSettingsLanguageOSRead{"gameSettingsLanguageOSRead", false};
inline constexpr RecordKey<bool> gameSettingsFirstTimePlay{"gameSettingsFirstTimePlay", true};
// Completing a record also replaces a text here that isLanguageCode rejects, though a plain get
// returns any stored string.
inline constexpr RecordKey<std::string_view> gameSettingsLanguageUserPref{"gameSettingsLanguageUserPref", "en"};

inline constexpr RecordKey<std::string_view> gpgsDataUserPref{"gpgsDataUserPref", "logged out"};
inline constexpr RecordKey<bool> gpgsDataFirstTime{"gpgsDataFirstTime", true};
inline constexpr RecordKey<bool> gpgsDataFirstCheck{"gpgsDataFirstCheck", true};

// The names of these statistics, and of the highest levels below them, are repeated in
// countKeyNames in RecordDefaults.cpp. That list is what makes completion replace a negative
// value; get alone would return it as stored.
inline constexpr RecordKey<int> inGameAnalyticsTotalGamePlayed{"inGameAnalyticsTotalGamePlayed", 0};
inline constexpr RecordKey<int> inGameAnalyticsHighestScore{"inGameAnalyticsHighestScore", 0};
inline constexpr RecordKey<int> inGameAnalyticsTotalEmojiSaved{"inGameAnalyticsTotalEmojiSaved", 0};
inline constexpr RecordKey<int> inGameAnalyticsHighestEmojiSaved{"inGameAnalyticsHighestEmojiSaved", 0};
// The setter takes exactly a double, so passing 0 instead of 0.0 does not compile. Reading is
// looser: a stored integer 2 comes back as 2.0.
inline constexpr RecordKey<double> inGameAnalyticsAverageReactionTime{"inGameAnalyticsAverageReactionTime", 0.0};
inline constexpr RecordKey<int> inGameAnalyticsTotalScore{"inGameAnalyticsTotalScore", 0};
// The other statistics start at 0; this one starts at 20, and a lost or mistyped value reads as 20
// too.
inline constexpr RecordKey<int> inGameAnalyticsTotalLifeGems{"inGameAnalyticsTotalLifeGems", 20};

inline constexpr RecordKey<int> inGameAnalyticsMaxLevelReachedA{"inGameAnalyticsMaxLevelReachedA", 0};
inline constexpr RecordKey<int> inGameAnalyticsMaxLevelReachedB{"inGameAnalyticsMaxLevelReachedB", 0};
inline constexpr RecordKey<int> inGameAnalyticsMaxLevelReachedC{"inGameAnalyticsMaxLevelReachedC", 0};
inline constexpr RecordKey<int> inGameAnalyticsMaxLevelReachedD{"inGameAnalyticsMaxLevelReachedD", 0};
inline constexpr RecordKey<bool> inGameAnalyticsGameCompletedA{"inGameAnalyticsGameCompletedA", false};
inline constexpr RecordKey<bool> inGameAnalyticsGameCompletedB{"inGameAnalyticsGameCompletedB", false};
inline constexpr RecordKey<bool> inGameAnalyticsGameCompletedC{"inGameAnalyticsGameCompletedC", false};
inline constexpr RecordKey<bool> inGameAnalyticsGameCompletedD{"inGameAnalyticsGameCompletedD", false};

// Fallbacks differ by arena: for A, B and C the time left is 30, 120 and 300 and the table size 3,
// 12 and 26. A new record gets these keys through the ResumeKeys of the playScreens rows, so a key
// added here must also be named there.
inline constexpr RecordKey<int> inGameAnalyticsTimeLeftA{"inGameAnalyticsTimeLeftA", 30};
inline constexpr RecordKey<bool> inGameAnalyticsSecondIncrementAddedA{"inGameAnalyticsSecondIncrementAddedA", false};
inline constexpr RecordKey<bool> inGameAnalyticsThirdIncrementAddedA{"inGameAnalyticsThirdIncrementAddedA", false};
inline constexpr RecordKey<int> inGameAnalyticsLastLevelA{"inGameAnalyticsLastLevelA", 1};
inline constexpr RecordKey<int> inGameAnalyticsLastScoreA{"inGameAnalyticsLastScoreA", 0};
inline constexpr RecordKey<int> inGameAnalyticsLastTableSizeA{"inGameAnalyticsLastTableSizeA", 3};

inline constexpr RecordKey<int> inGameAnalyticsTimeLeftB{"inGameAnalyticsTimeLeftB", 120};
inline constexpr RecordKey<bool> inGameAnalyticsSecondIncrementAddedB{"inGameAnalyticsSecondIncrementAddedB", false};
inline constexpr RecordKey<int> inGameAnalyticsLastLevelB{"inGameAnalyticsLastLevelB", 1};
inline constexpr RecordKey<int> inGameAnalyticsLastScoreB{"inGameAnalyticsLastScoreB", 0};
inline constexpr RecordKey<int> inGameAnalyticsLastTableSizeB{"inGameAnalyticsLastTableSizeB", 12};

inline constexpr RecordKey<int> inGameAnalyticsTimeLeftC{"inGameAnalyticsTimeLeftC", 300};
inline constexpr RecordKey<int> inGameAnalyticsLastLevelC{"inGameAnalyticsLastLevelC", 1};
inline constexpr RecordKey<int> inGameAnalyticsLastScoreC{"inGameAnalyticsLastScoreC", 0};
inline constexpr RecordKey<int> inGameAnalyticsLastTableSizeC{"inGameAnalyticsLastTableSizeC", 26};

// These flags reach a new record only through playScreens rows that are not full arenas, so a flag
// declared here without such a row is not written by default.
inline constexpr RecordKey<bool> inGameAnalyticsGameCompletedA1{"inGameAnalyticsGameCompletedA1", false};
inline constexpr RecordKey<bool> inGameAnalyticsGameCompletedA2{"inGameAnalyticsGameCompletedA2", false};
inline constexpr RecordKey<bool> inGameAnalyticsGameCompletedA3{"inGameAnalyticsGameCompletedA3", false};
inline constexpr RecordKey<bool> inGameAnalyticsGameCompletedB1{"inGameAnalyticsGameCompletedB1", false};
inline constexpr RecordKey<bool> inGameAnalyticsGameCompletedB2{"inGameAnalyticsGameCompletedB2", false};
inline constexpr RecordKey<bool> inGameAnalyticsGameCompletedC1{"inGameAnalyticsGameCompletedC1", false};

// Element n-1 counts the correct taps on emoji number n.
inline constexpr CounterListKey inGameAnalyticsBlipbashed{"inGameAnalyticsBlipbashed", 240};

}  // namespace keys
}  // namespace game
