/*
 * Connects one play-screen configuration to the scene's life cycle, the saved record and the play
 * engine. The constructor loads three emoji sheets and the extras, create reads the record and
 * builds the engine, and show starts the game. On the way out hide stops the engine, and destroy
 * takes the game's changes and passes them to recordGame. quit does this for a full arena without
 * waiting for destroy. play is null until create has run, so show must come after it.
 */
#include "game/play/PlayScreen.h"

#include "game/SceneNames.h"
#include "game/image/EmojiSheets.h"
#include "game/image/PlayScreenExtrasSheet.h"
#include "game/play/BoardDealer.h"
#include "game/cloud/CloudSlot.h"
#include "game/cloud/UploadRecordToCloud.h"

#include <cassert>

namespace game {

PlayScreen::PlayScreen(GameContext& context, const PlayScreenConfig& config) : context(context), config(config) {
    engine::Backend& backend = context.engine.backend;
    backend.device().setLowProfileBars();
    const auto emoji = emojiSheets();
    for (std::size_t i = 0; i < 3; ++i) sheets.emoji[i] = backend.loadSheet(*emoji[i]);
    sheets.extras = backend.loadSheet(playScreenExtrasSheet());
}

void PlayScreen::create(const engine::SceneParams& params) {
    context.engine.backend.device().setKeepAwake(true);
    // With no store, or nothing loaded from it, the default record stays in place.
    if (engine::JsonStore* store = context.globalData.recordStore)
        if (std::optional<GameRecord> stored = GameRecord::load(*store)) record = std::move(*stored);
    sheets.shared = SharedSheets::from(params);
    // The last two emoji sheets come with the scene's parameters, so slots 3 and 4 cannot be
    // filled in the constructor.
    sheets.emoji[3] = sheets.shared.emoji4;
    sheets.emoji[4] = sheets.shared.emoji5;
    PlaySettings settings;
    settings.nightMode = record.get(keys::gameSettingsNightMode);
    settings.soundOn = record.get(keys::gameSettingsSoundOn);
    settings.firstTimePlay = record.get(keys::gameSettingsFirstTimePlay);
    settings.analyticsConsent = record.get(keys::consentDataGoogleAnalytics);
    if (config.resumeKeys) settings.savedEmojiCount = record.get(config.resumeKeys->lastTableSize);
    settings.lifeGems = record.get(keys::inGameAnalyticsTotalLifeGems);
    settings.highestScore = record.get(keys::inGameAnalyticsHighestScore);
    settings.averageReactionTime = record.get(keys::inGameAnalyticsAverageReactionTime);
    play = std::make_unique<PlayEngine>(context, config, *config.dealer, *config.arena->motions, view(), sheets, settings);
}

void PlayScreen::show(engine::Phase phase, const engine::SceneParams& params) {
    if (phase == engine::Phase::did) {
        if (record.get(keys::consentDataGoogleAnalytics))
            context.globalData.analytics->setCurrentScreen(std::string(config.sceneName));
        return;
    }
    // A screen without resume keys passes an empty saved, which leaves the configuration, the
    // dealer's first table size and the scene's parameters to choose the start.
    std::optional<SavedGame> saved;
    if (config.resumeKeys) saved = readSavedGame(record, *config.resumeKeys, config.totalLevels());
    const GameStart start =
        chooseGameStart(config, config.dealer->tableSizeOfFirstLevel(), saved, StartParams::from(params));
    context.engine.scenes.removeHidden();
    context.engine.scenes.removeScene(sceneNames::gameOverScreen);
    play->start(start, params.text("languagePref").value_or(context.currentLanguage),
                [this] { storeFirstTimeHintDone(); });
}

void PlayScreen::hide(engine::Phase phase) {
    if (!play) return;
    if (phase == engine::Phase::did) {
        play->removeSecondsText();
        return;
    }
    play->stop();
}

void PlayScreen::destroy() {
    context.engine.backend.device().setKeepAwake(false);
    if (!play) return;
    // The engine is stopped before its changes are taken, so that its timers do not alter them.
    // hide may have stopped it already, so stop must bear a second call.
    play->stop();
    recordGame(play->gameChanges());
    for (std::size_t i = 0; i < 3; ++i) sheets.emoji[i].reset();
}

// Only a full arena's game outlives the run. One still going is not over:
// it is counted when it ends, after the next entry has continued it.
void PlayScreen::quit() {
    if (!play || !config.isFullArena()) return;
    play->stop();
    GameChanges changes = play->gameChanges();
    if (!play->state().isEnding) {
        // The gems earned so far travel in a field of their own, because resetting countedGame
        // drops the game from the count.
        changes.countedGame.reset();
        changes.lifeGemsOfUncountedGame = play->state().currentPlayGemNumberEarned;
    }
    recordGame(changes);
}

void PlayScreen::pauseGame() {
    if (play) play->pauseGame();
}

void PlayScreen::resumeGame() {
    if (play) play->resumeGame();
}

std::optional<int> PlayScreen::currentTarget() const {
    // The engine's number may name an emoji that is no longer on the board; then there is no
    // target to report.
    if (!play || !play->board().contains(play->targetEmojiNumber())) return std::nullopt;
    return play->targetEmojiNumber();
}

void PlayScreen::recordGame(const GameChanges& changes) {
    EndOfGameServices services;
    services.store = context.globalData.recordStore;
    services.gameService = context.globalData.gameService;
    services.isSignedIn = isSignedIn(context, record);
    services.uploadRecordToCloud = [this](const GameRecord& saved) {
        // The upload gets its own copy, so later changes to the record do not reach it.
        game::uploadRecordToCloud(context, std::make_shared<GameRecord>(saved));
    };
    recordGameAtRemoval(config, changes, record, services);
}

// The stored record may have changed since create; only the flag is ours to write.
void PlayScreen::storeFirstTimeHintDone() {
    record.set(keys::gameSettingsFirstTimePlay, false);
    engine::JsonStore* store = context.globalData.recordStore;
    if (!store) return;
    // If nothing can be loaded, this screen's own copy, with the flag already cleared, is saved
    // instead.
    GameRecord stored = GameRecord::load(*store).value_or(record);
    stored.set(keys::gameSettingsFirstTimePlay, false);
    stored.save(*store);
}

engine::SceneManager::Factory playScreenFactory(GameContext& context, const PlayScreenConfig& config) {
    assert(config.dealer && config.arena && "a play screen's row names its dealer and arena");
    // Both are captured by reference and must outlive the factory and the screens it makes.
    return [&context, &config] { return std::make_unique<PlayScreen>(context, config); };
}

}  // namespace game
