#include "game/record/RecordDefaults.h"

namespace game {
namespace {

template <typename T>
void writeDefault(GameRecord& record, const RecordKey<T>& key) {
    record.set(key, key.fallback);
}

void writeConsentDefaults(GameRecord& record, std::string_view today) {
    writeDefault(record, keys::consentPopUpShownOnce);
    writeDefault(record, keys::consentDataAppodeal);
    record.set(keys::consentDataAppodealDate, today);
    writeDefault(record, keys::consentDataGoogleAnalytics);
    record.set(keys::consentDataGoogleAnalyticsDate, today);
}

void writeSettingsDefaults(GameRecord& record, std::string_view version) {
    record.set(keys::gameSettingsVersion, version);
    writeDefault(record, keys::gameSettingsSoundOn);
    writeDefault(record, keys::gameSettingsNightMode);
    writeDefault(record, keys::gameSettingsLanguageOSRead);
    writeDefault(record, keys::gameSettingsFirstTimePlay);
    writeDefault(record, keys::gameSettingsLanguageUserPref);
    writeDefault(record, keys::gpgsDataUserPref);
    writeDefault(record, keys::gpgsDataFirstTime);
    writeDefault(record, keys::gpgsDataFirstCheck);
}

void writeStatisticsDefaults(GameRecord& record) {
    writeDefault(record, keys::inGameAnalyticsTotalGamePlayed);
    writeDefault(record, keys::inGameAnalyticsHighestScore);
    writeDefault(record, keys::inGameAnalyticsTotalEmojiSaved);
    writeDefault(record, keys::inGameAnalyticsHighestEmojiSaved);
    writeDefault(record, keys::inGameAnalyticsAverageReactionTime);
    writeDefault(record, keys::inGameAnalyticsTotalScore);
    writeDefault(record, keys::inGameAnalyticsTotalLifeGems);
}

void writeArenaRecordDefaults(GameRecord& record) {
    writeDefault(record, keys::inGameAnalyticsMaxLevelReachedA);
    writeDefault(record, keys::inGameAnalyticsMaxLevelReachedB);
    writeDefault(record, keys::inGameAnalyticsMaxLevelReachedC);
    writeDefault(record, keys::inGameAnalyticsMaxLevelReachedD);
    writeDefault(record, keys::inGameAnalyticsGameCompletedA);
    writeDefault(record, keys::inGameAnalyticsGameCompletedB);
    writeDefault(record, keys::inGameAnalyticsGameCompletedC);
    writeDefault(record, keys::inGameAnalyticsGameCompletedD);
}

}  // namespace

GameRecord buildDefaultRecord(std::string_view today, std::string_view version) {
    GameRecord record;
    writeDefault(record, keys::dbVersion);
    writeConsentDefaults(record, today);
    writeSettingsDefaults(record, version);
    writeStatisticsDefaults(record);
    writeArenaRecordDefaults(record);
    writeResumeDefaultsA(record);
    writeResumeDefaultsB(record);
    writeResumeDefaultsC(record);
    writeShortGameFlagDefaults(record);
    record.padCounters(keys::inGameAnalyticsBlipbashed);
    return record;
}

void writeResumeDefaultsA(GameRecord& record) {
    writeDefault(record, keys::inGameAnalyticsTimeLeftA);
    writeDefault(record, keys::inGameAnalyticsSecondIncrementAddedA);
    writeDefault(record, keys::inGameAnalyticsThirdIncrementAddedA);
    writeDefault(record, keys::inGameAnalyticsLastLevelA);
    writeDefault(record, keys::inGameAnalyticsLastScoreA);
    writeDefault(record, keys::inGameAnalyticsLastTableSizeA);
}

void writeResumeDefaultsB(GameRecord& record) {
    writeDefault(record, keys::inGameAnalyticsTimeLeftB);
    writeDefault(record, keys::inGameAnalyticsSecondIncrementAddedB);
    writeDefault(record, keys::inGameAnalyticsLastLevelB);
    writeDefault(record, keys::inGameAnalyticsLastScoreB);
    writeDefault(record, keys::inGameAnalyticsLastTableSizeB);
}

void writeResumeDefaultsC(GameRecord& record) {
    writeDefault(record, keys::inGameAnalyticsTimeLeftC);
    writeDefault(record, keys::inGameAnalyticsLastLevelC);
    writeDefault(record, keys::inGameAnalyticsLastScoreC);
    writeDefault(record, keys::inGameAnalyticsLastTableSizeC);
}

void writeShortGameFlagDefaults(GameRecord& record) {
    writeDefault(record, keys::inGameAnalyticsGameCompletedA1);
    writeDefault(record, keys::inGameAnalyticsGameCompletedA2);
    writeDefault(record, keys::inGameAnalyticsGameCompletedA3);
    writeDefault(record, keys::inGameAnalyticsGameCompletedB1);
    writeDefault(record, keys::inGameAnalyticsGameCompletedB2);
    writeDefault(record, keys::inGameAnalyticsGameCompletedC1);
}

}  // namespace game
