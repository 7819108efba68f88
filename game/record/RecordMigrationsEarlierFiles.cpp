/*
 * Moves the values of three separate JSON files into one GameRecord. A table pairs each file name
 * with the function that copies its members, so absorbing and setting aside walk the same three
 * files. Absorbing only reads the copied files and returns their names; deleting is a separate
 * call that takes those names, so the caller can save the record in between and lose nothing if
 * the save fails.
 */
#include "game/record/RecordMigrationsEarlierFiles.h"

#include <array>
#include <string>

namespace game {
namespace {

// Gives null when the member is absent. The pointer leads into `object`, so it is good only while
// that object lives and stays unchanged.
const engine::Json* member(const engine::Json& object, std::string_view name) {
    auto found = object.find(std::string(name));
    return found == object.end() ? nullptr : &*found;
}

void copySettings(const engine::Json& from, GameRecord& record) {
    record.setIfValid(keys::gameSettingsVersion, member(from, "version"));
    record.setIfValid(keys::gameSettingsSoundOn, member(from, "soundOn"));
    record.setIfValid(keys::gameSettingsNightMode, member(from, "nightMode"));
    record.setIfValid(keys::gameSettingsLanguageOSRead, member(from, "languageOSRead"));
    record.setIfValid(keys::gameSettingsFirstTimePlay, member(from, "firstTimePlay"));
    record.setIfValid(keys::gameSettingsLanguageUserPref, member(from, "languageUserPref"));
}

void copyGameService(const engine::Json& from, GameRecord& record) {
    record.setIfValid(keys::gpgsDataUserPref, member(from, "userPref"));
    record.setIfValid(keys::gpgsDataFirstTime, member(from, "firstTime"));
    record.setIfValid(keys::gpgsDataFirstCheck, member(from, "firstCheck"));
}

void copyStatistics(const engine::Json& from, GameRecord& record) {
    record.setIfValid(keys::inGameAnalyticsTotalGamePlayed, member(from, "totalGamePlayed"));
    record.setIfValid(keys::inGameAnalyticsHighestScore, member(from, "highestScore"));
    record.setIfValid(keys::inGameAnalyticsTotalEmojiSaved, member(from, "totalEmojiSaved"));
    record.setIfValid(keys::inGameAnalyticsHighestEmojiSaved, member(from, "highestEmojiSaved"));
    record.setIfValid(keys::inGameAnalyticsAverageReactionTime, member(from, "averageReactionTime"));
    record.setIfValid(keys::inGameAnalyticsTotalScore, member(from, "totalScore"));
    record.setIfValid(keys::inGameAnalyticsTotalLifeGems, member(from, "totalLifeGems"));
    // These two go under the earlier keys, not the current ones: splitArenaRecords later moves
    // them to arena A and erases them. Absorbing therefore has to come before applyMigrations.
    record.setIfValid(earlierKeys::inGameAnalyticsMaxLevelReached, member(from, "maxLevelReached"));
    record.setIfValid(earlierKeys::inGameAnalyticsGameCompleted, member(from, "gameCompleted"));
}

struct EarlierFile {
    std::string_view name;
    void (*copy)(const engine::Json& from, GameRecord& record);
};

// A further file needs only a row here and a copy function. The names are literals, so the views
// handed out by absorbEarlierFiles stay valid after it returns.
constexpr std::array<EarlierFile, 3> earlierFiles{{
    {"gameSettings.json", copySettings},
    {"gpgsData.json", copyGameService},
    {"inGameAnalytics.json", copyStatistics},
}};

}  // namespace

std::vector<std::string_view> absorbEarlierFiles(GameRecord& record, engine::JsonStore& store, std::string_view today,
                                                 const KeptAsideListener& onKeptAside) {
    std::vector<std::string_view> absorbed;
    for (const EarlierFile& file : earlierFiles) {
        engine::LoadResult loaded = store.load(file.name);
        // Decoding alone is not enough: a file holding a list such as [1, 2] decodes but has no
        // members to copy, so it goes to the branch below and is kept aside. A missing file is
        // passed over silently.
        if (loaded.isDecoded() && loaded.value.is_object()) {
            file.copy(loaded.value, record);
            absorbed.push_back(file.name);
        } else if (!loaded.isMissing()) {
            keepUnreadableAside(store, file.name, loaded, today, onKeptAside);
        }
    }
    return absorbed;
}

void keepEarlierFilesAside(engine::JsonStore& store, std::string_view today) {
    for (const EarlierFile& file : earlierFiles) {
        if (store.exists(file.name)) engine::keepAside(store, file.name, "unmerged", today);
    }
}

void deleteEarlierFiles(engine::JsonStore& store, const std::vector<std::string_view>& names) {
    for (std::string_view name : names) store.remove(name);
}

}  // namespace game
