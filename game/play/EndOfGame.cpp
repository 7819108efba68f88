/*
 * Writes a finished or abandoned game into the saved record and then reports it.
 * recordGameAtRemoval reloads the record, lets applyGameChanges put the game's changes on top,
 * saves, and only then turns to the leaderboards, achievements and cloud. The reports read totals
 * from the record, so they must follow the statistics.
 */
#include "game/play/EndOfGame.h"

#include "engine/core/Saturating.h"
#include "game/play/GameServiceReports.h"

namespace game {
void writeResumeKeys(GameRecord& record, const ResumeKeys& keys, const SavedGame& game) {
    record.set(keys.timeLeft, game.secondsLeft);
    // The loop follows the keys, not the game's flags, so that each key is overwritten: with three
    // keys and the flags {true}, it stores true, false, false.
    for (std::size_t i = 0; i < keys.timeBonusAdded.size(); ++i)
        record.set(keys.timeBonusAdded[i], i < game.timeBonusAdded.size() && game.timeBonusAdded[i]);
    record.set(keys.lastLevel, game.levelNumber);
    record.set(keys.lastScore, game.score);
    record.set(keys.lastTableSize, game.emojiLeft);
}

// The tap counts are added to the stored ones, while the resume keys replace what was there.
void applyGameChanges(GameRecord& record, const PlayScreenConfig& config, const GameChanges& changes) {
    for (const auto& [emojiNumber, taps] : changes.correctTapsByEmoji)
        record.set(keys::inGameAnalyticsBlipbashed, emojiNumber,
                   engine::saturatingAdd(record.get(keys::inGameAnalyticsBlipbashed, emojiNumber), taps));
    if (config.resumeKeys && changes.resume) writeResumeKeys(record, *config.resumeKeys, *changes.resume);
    if (changes.countedGame) saveGameStatistics(record, *changes.countedGame, config);
    // A counted game's gems are added by saveGameStatistics, so this amount must stay 0 for such a
    // game or they would count twice.
    if (changes.lifeGemsOfUncountedGame > 0)
        record.set(keys::inGameAnalyticsTotalLifeGems, engine::saturatingAdd(record.get(keys::inGameAnalyticsTotalLifeGems),
                                                                               changes.lifeGemsOfUncountedGame));
}

GameRecord recordGameAtRemoval(const PlayScreenConfig& config, const GameChanges& changes,
                               const GameRecord& recordAtCreate, const EndOfGameServices& services) {
    std::optional<GameRecord> stored;
    if (services.store) stored = GameRecord::load(*services.store);
    // The record from the screen's creation serves only when there is no store or nothing could be
    // loaded from it.
    GameRecord record = stored ? std::move(*stored) : recordAtCreate;
    // Correct taps alone cause a save only on a screen that saves uncounted games.
    const bool writesSomething = (config.resumeKeys && changes.resume) || changes.countedGame ||
                                 (config.savesUncountedGames && !changes.correctTapsByEmoji.empty());
    if (!writesSomething) return record;
    applyGameChanges(record, config, changes);
    if (services.store) record.save(*services.store);
    // The save is already done here, so a player who is not signed in loses only the reports.
    if (!changes.countedGame || !config.reportsToGameService() || !services.isSignedIn)
        return record;
    submitLeaderboardScores(*services.gameService, record);
    reportAchievements(*services.gameService, config, record, *changes.countedGame);
    if (services.uploadRecordToCloud) services.uploadRecordToCloud(record);
    return record;
}

}  // namespace game
