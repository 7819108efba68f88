#pragma once

#include "engine/scene/SceneParams.h"
#include "game/play/PlayScreenConfig.h"
#include "game/record/GameRecord.h"

#include <optional>
#include <vector>

namespace game {

// A full arena's last game as its resume keys hold it.
struct SavedGame {
    int secondsLeft = 0;
    std::vector<bool> timeBonusAdded;
    int levelNumber = 1;
    int score = 0;
    int emojiLeft = 0;
};

// What the resume keys hold for a game not yet begun: each key's default.
SavedGame freshSavedGame(const ResumeKeys& keys);

// Reads the resume keys, clamping values a replaced record could hold.
SavedGame readSavedGame(const GameRecord& record, const ResumeKeys& keys, int totalLevels);

// What `show` "will" reads from the scene change.
struct StartParams {
    std::optional<double> overlayFrom;
    std::optional<double> scoreTo;
    std::optional<double> playTimeTo;
    std::optional<double> emojiTableFrom;

    static StartParams from(const engine::SceneParams& params);
};

// How a visit begins: the saved game, a fresh game or a revive.
struct GameStart {
    int score = 0;
    int levelNumber = 1;
    int tableSize = 3;
    int secondsLeft = 30;
    bool useSavedState = false;
    std::vector<bool> timeBonusAdded;
    std::optional<int> reviveEmojiCount;
    bool isRevive = false;
};

// saved is the arena's saved game, or nothing for a screen without resume keys.
GameStart chooseGameStart(const PlayScreenConfig& config, int firstTableSize, const std::optional<SavedGame>& saved,
                          const StartParams& params);

}  // namespace game
