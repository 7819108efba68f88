/*
 * Works out the state in which a visit to a play screen begins. chooseGameStart sets up a fresh
 * game, lays the saved game over it if the dealer agrees, and finally lays a revive's values over
 * both. Saved values and scene parameters are brought into range on the way, so later code can
 * rely on them.
 */
#include "game/play/GameStart.h"

#include "game/play/BoardDealer.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Params are numbers on the wire; anything not finite reads as absent.
std::optional<int> wholeNumber(std::optional<double> value) {
    // The test for finite values comes first because NaN would pass through the clamp unchanged.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    // The clamp comes before the cast, since converting a double outside int's range is undefined.
    // So 2.9 gives 2, -2.9 gives -2 and 5e12 gives 1000000000.
    return static_cast<int>(std::clamp(std::trunc(*value), -1.0e9, 1.0e9));
}

}  // namespace

SavedGame freshSavedGame(const ResumeKeys& keys) {
    // The values follow the order of SavedGame's members, so a change of that order must be
    // repeated here.
    SavedGame fresh{keys.timeLeft.fallback, {}, keys.lastLevel.fallback, keys.lastScore.fallback,
                    keys.lastTableSize.fallback};
    for (const RecordKey<bool>& key : keys.timeBonusAdded) fresh.timeBonusAdded.push_back(key.fallback);
    return fresh;
}

SavedGame readSavedGame(const GameRecord& record, const ResumeKeys& keys, int totalLevels) {
    SavedGame saved;
    saved.secondsLeft = std::max(record.get(keys.timeLeft), 0);
    for (const RecordKey<bool>& key : keys.timeBonusAdded) saved.timeBonusAdded.push_back(record.get(key));
    // std::clamp needs an upper bound no smaller than the lower one; the inner max ensures it, so
    // with 0 levels the result is level 1.
    saved.levelNumber = std::clamp(record.get(keys.lastLevel), 1, std::max(totalLevels, 1));
    saved.score = std::max(record.get(keys.lastScore), 0);
    saved.emojiLeft = std::max(record.get(keys.lastTableSize), 0);
    return saved;
}

StartParams StartParams::from(const engine::SceneParams& params) {
    return {params.number("overlayFrom"), params.number("scoreTo"), params.number("playTimeTo"),
            params.number("emojiTableFrom")};
}

GameStart chooseGameStart(const PlayScreenConfig& config, int firstTableSize, const std::optional<SavedGame>& saved,
                          const StartParams& params) {
    GameStart start;
    start.levelNumber = config.dealer->levelBeforeFirstDeal();
    start.tableSize = firstTableSize;
    start.secondsLeft = config.startingSeconds;
    // One false flag for each key, so that a fresh game's list matches the keys in length.
    if (config.resumeKeys) start.timeBonusAdded.assign(config.resumeKeys->timeBonusAdded.size(), false);
    // An overlay replay ignores scoreTo and so cannot become a revive. An absent overlayFrom
    // compares unequal to 1.
    const bool isOverlayReplay = wholeNumber(params.overlayFrom) == 1;
    const int scoreTo = isOverlayReplay ? 0 : wholeNumber(params.scoreTo).value_or(0);
    // The dealer has the last word on the saved game and is also told whether this is a revive.
    if (saved && config.dealer->continuesSavedGame(saved->secondsLeft, scoreTo > 0)) {
        start.score = saved->score;
        start.levelNumber = saved->levelNumber;
        start.tableSize = saved->emojiLeft;
        start.secondsLeft = saved->secondsLeft;
        start.timeBonusAdded = saved->timeBonusAdded;
        start.useSavedState = true;
    }
    // A revive replaces the score and time but keeps the level, table size and bonus flags chosen
    // above. With a saved game at level 6 and score 35 that the dealer continues, a scoreTo of 40
    // and playTimeTo of 10 start level 6 with score 40 and 10 seconds.
    if (scoreTo <= 0) return start;
    start.isRevive = true;
    start.score = scoreTo;
    start.secondsLeft = std::max(wholeNumber(params.playTimeTo).value_or(0), 0);
    // An absent count stays empty, which differs from a count of 0; a negative one becomes 0.
    if (std::optional<int> emojiLeft = wholeNumber(params.emojiTableFrom))
        start.reviveEmojiCount = std::max(*emojiLeft, 0);
    return start;
}

}  // namespace game
