/*
 * Decides which keys a saved record has to hold and what fills the ones it lacks. The visit
 * functions hand each key, with its type, to a callable, and the three writers are those
 * callables: one writes what it visits, one only absent keys, one absent or unusable keys.
 * Building a record and completing one walk the same full list, so a key left out of it reaches
 * neither.
 */
#include "game/record/RecordDefaults.h"

#include "game/play/PlayScreenList.h"
#include "game/texts/Translations.h"

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>

namespace game {
namespace {

// Visit needs an overloaded or templated call operator, because a group can mix keys of different
// types and so cannot be walked as a plain array.
template <typename Visit>
void visitConsentKeys(Visit&& visit) {
    visit(keys::consentPopUpShownOnce);
    visit(keys::consentDataAppodeal);
    visit(keys::consentDataAppodealDate);
    visit(keys::consentDataGoogleAnalytics);
    visit(keys::consentDataGoogleAnalyticsDate);
}

template <typename Visit>
void visitSettingsKeys(Visit&& visit) {
    visit(keys::gameSettingsVersion);
    visit(keys::gameSettingsSoundOn);
    visit(keys::gameSettingsNightMode);
    visit(keys::gameSettingsLanguageOSRead);
    visit(keys::gameSettingsFirstTimePlay);
    visit(keys::gameSettingsLanguageUserPref);
    visit(keys::gpgsDataUserPref);
    visit(keys::gpgsDataFirstTime);
    visit(keys::gpgsDataFirstCheck);
}

template <typename Visit>
void visitStatisticsKeys(Visit&& visit) {
    visit(keys::inGameAnalyticsTotalGamePlayed);
    visit(keys::inGameAnalyticsHighestScore);
    visit(keys::inGameAnalyticsTotalEmojiSaved);
    visit(keys::inGameAnalyticsHighestEmojiSaved);
    visit(keys::inGameAnalyticsAverageReactionTime);
    visit(keys::inGameAnalyticsTotalScore);
    visit(keys::inGameAnalyticsTotalLifeGems);
}

template <typename Visit>
void visitArenaRecordKeys(Visit&& visit) {
    visit(keys::inGameAnalyticsMaxLevelReachedA);
    visit(keys::inGameAnalyticsMaxLevelReachedB);
    visit(keys::inGameAnalyticsMaxLevelReachedC);
    visit(keys::inGameAnalyticsMaxLevelReachedD);
    visit(keys::inGameAnalyticsGameCompletedA);
    visit(keys::inGameAnalyticsGameCompletedB);
    visit(keys::inGameAnalyticsGameCompletedC);
    visit(keys::inGameAnalyticsGameCompletedD);
}

template <typename Visit>
void visitResumeKeys(const ResumeKeys& keys, Visit&& visit) {
    visit(keys.timeLeft);
    // An arena without time bonuses has no flags here, so the loop does nothing: arena C yields
    // four keys in all.
    for (const RecordKey<bool>& bonusAdded : keys.timeBonusAdded) visit(bonusAdded);
    visit(keys.lastLevel);
    visit(keys.lastScore);
    visit(keys.lastTableSize);
}

// The full arenas' resume keys, arena by arena in the play-screen table's order.
template <typename Visit>
void visitEveryResumeKey(Visit&& visit) {
    // visit is passed on as an lvalue, not forwarded, because the same callable is used again for
    // the next arena.
    for (const PlayScreenConfig& screen : playScreens)
        if (screen.resumeKeys) visitResumeKeys(*screen.resumeKeys, visit);
}

// The short games' completion flags, in the play-screen table's order.
template <typename Visit>
void visitShortGameFlagKeys(Visit&& visit) {
    for (const PlayScreenConfig& screen : playScreens)
        if (!screen.isFullArena()) visit(screen.completionFlagKey);
}

// The 52 keys in the order a new record is built.
template <typename Visit>
void visitEveryKey(Visit&& visit) {
    // The fixed groups give 1 + 5 + 9 + 7 + 8 = 30 keys; the 15 resume keys, the 6 short-game
    // flags and the counter list bring that to 52.
    visit(keys::dbVersion);
    visitConsentKeys(visit);
    visitSettingsKeys(visit);
    visitStatisticsKeys(visit);
    visitArenaRecordKeys(visit);
    visitEveryResumeKey(visit);
    visitShortGameFlagKeys(visit);
    visit(keys::inGameAnalyticsBlipbashed);
}

// What a new record holds for a key: its fallback, except that both consent
// dates are today and the version is the running one.
struct NewRecordValues {
    // Both members are views, so the caller's texts must live until the visit is over.
    std::string_view today;
    std::string_view version;

    template <typename T>
    T operator()(const RecordKey<T>& key) const {
        return key.fallback;
    }
    // For text keys this plain overload wins over the template. Keys of one type differ only in
    // their contents, so the special ones are recognized by name.
    std::string_view operator()(const RecordKey<std::string_view>& key) const {
        if (key.name == keys::consentDataAppodealDate.name || key.name == keys::consentDataGoogleAnalyticsDate.name)
            return today;
        if (key.name == keys::gameSettingsVersion.name) return version;
        return key.fallback;
    }
};

struct DefaultWriter {
    // A reference, so the const call operator can still change the caller's record.
    GameRecord& record;
    NewRecordValues values;

    template <typename T>
    void operator()(const RecordKey<T>& key) const {
        // values returns exactly the key's type, which the setters of GameRecord demand.
        record.set(key, values(key));
    }
    // A new record has no list yet, so fitting it writes key.length zeros.
    void operator()(const CounterListKey& key) const { record.fitCounters(key); }
};

// Leaves a stored value alone even when it has the wrong type; only an absent key or JSON null is
// filled. There is no overload for counter lists, so this writer cannot be used with
// visitEveryKey.
struct MissingKeyWriter {
    GameRecord& record;

    template <typename T>
    void operator()(const RecordKey<T>& key) const {
        if (!record.has(key.name)) record.set(key, key.fallback);
    }
};

// A counter, a score, a level or a time below 0 is no value at all.
constexpr std::array<std::string_view, 11> countKeyNames{
    keys::inGameAnalyticsTotalGamePlayed.name,     keys::inGameAnalyticsHighestScore.name,
    keys::inGameAnalyticsTotalEmojiSaved.name,     keys::inGameAnalyticsHighestEmojiSaved.name,
    keys::inGameAnalyticsAverageReactionTime.name, keys::inGameAnalyticsTotalScore.name,
    keys::inGameAnalyticsTotalLifeGems.name,       keys::inGameAnalyticsMaxLevelReachedA.name,
    keys::inGameAnalyticsMaxLevelReachedB.name,    keys::inGameAnalyticsMaxLevelReachedC.name,
    keys::inGameAnalyticsMaxLevelReachedD.name,
};

bool isCount(std::string_view name) {
    return std::find(countKeyNames.begin(), countKeyNames.end(), name) != countKeyNames.end();
}

// Stricter than what GameRecord::get accepts: besides the type it checks the language code and the
// sign of counts.
template <typename T>
bool isUsable(const GameRecord& record, const RecordKey<T>& key) {
    const engine::Json* stored = record.find(key.name);
    if (stored == nullptr) return false;
    const std::optional<RecordValue<T>> value = readValue(*stored, key);
    if (!value) return false;
    // if constexpr is needed here, as the other branches would not compile for a text value.
    if constexpr (std::is_same_v<T, std::string_view>) {
        return key.name != keys::gameSettingsLanguageUserPref.name || isLanguageCode(*value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return true;
    } else {
        // A stored -5 is refused for inGameAnalyticsTotalScore but accepted for a number whose key
        // is not in countKeyNames.
        return *value >= 0 || !isCount(key.name);
    }
}

// Gives each key that is missing or unusable the gap source's value, or a new
// record's value when the gap source has none either.
struct GapFiller {
    GameRecord& record;
    const GameRecord& gapSource;
    NewRecordValues values;

    template <typename T>
    void operator()(const RecordKey<T>& key) const {
        // The record's own value wins, then the gap source's, then a new record's. If
        // inGameAnalyticsTotalLifeGems holds a text, a gap source with 35 makes it 35, and one
        // without a usable value makes it 20.
        if (isUsable(record, key)) return;
        if (isUsable(gapSource, key))
            record.set(key, gapSource.get(key));
        else
            record.set(key, values(key));
    }
    // Counter lists are repaired element by element, so one bad count does not cost the others.
    void operator()(const CounterListKey& key) const { record.fitCounters(key, gapSource); }
};

}  // namespace

GameRecord buildDefaultRecord(std::string_view today, std::string_view version) {
    // Built on purpose, once the stored file is known to be missing or kept
    // aside: not a reader's fallback.
    GameRecord record(engine::Json::object());
    // The inner braces build the NewRecordValues that supplies the dates and the version.
    visitEveryKey(DefaultWriter{record, {today, version}});
    return record;
}

bool completeRecord(GameRecord& record, const GameRecord& gapSource, std::string_view today,
                    std::string_view version) {
    // A full copy is compared at the end because fitCounters rewrites the list even when nothing
    // was wrong with it, so the act of writing says nothing about change. prepareRecord uses the
    // result to decide whether to save.
    const engine::Json before = record.json();
    visitEveryKey(GapFiller{record, gapSource, {today, version}});
    return record.json() != before;
}

// Overwrites whatever the resume keys held, unlike fillResumeKeys. The empty dates and version are
// not used, since resume keys are numbers and flags and only text keys read them.
void writeResumeDefaults(GameRecord& record, const ResumeKeys& keys) { visitResumeKeys(keys, DefaultWriter{record, {}}); }

// These three add absent keys of one group each and keep every stored value, so running them again
// changes nothing.
void fillArenaRecords(GameRecord& record) { visitArenaRecordKeys(MissingKeyWriter{record}); }
void fillResumeKeys(GameRecord& record) { visitEveryResumeKey(MissingKeyWriter{record}); }
void fillShortGameFlags(GameRecord& record) { visitShortGameFlagKeys(MissingKeyWriter{record}); }

}  // namespace game
