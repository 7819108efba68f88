#include "game/record/RecordMigrationsEarlierFiles.h"

#include <array>
#include <string>
#include <string_view>

namespace game {
namespace {

constexpr std::array<std::string_view, 3> earlierFiles{"gameSettings.json", "gpgsData.json", "inGameAnalytics.json"};

const engine::Json* member(const engine::Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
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
    record.setIfValid(earlierKeys::inGameAnalyticsMaxLevelReached, member(from, "maxLevelReached"));
    record.setIfValid(earlierKeys::inGameAnalyticsGameCompleted, member(from, "gameCompleted"));
}

}  // namespace

bool absorbEarlierFiles(GameRecord& record, const engine::JsonStore& store) {
    engine::LoadResult settings = store.load(earlierFiles[0]);
    if (!settings.isDecoded()) return false;
    copySettings(settings.value, record);
    if (engine::LoadResult gameService = store.load(earlierFiles[1]); gameService.isDecoded()) {
        copyGameService(gameService.value, record);
    }
    if (engine::LoadResult statistics = store.load(earlierFiles[2]); statistics.isDecoded()) {
        copyStatistics(statistics.value, record);
    }
    return true;
}

void deleteEarlierFiles(engine::JsonStore& store) {
    for (std::string_view name : earlierFiles) store.remove(name);
}

}  // namespace game
