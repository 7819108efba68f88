#pragma once

#include "engine/null/NullServices.h"
#include "engine/store/JsonStore.h"
#include "game/play/GameStart.h"
#include "game/play/GameStatistics.h"

#include <functional>
#include <map>
#include <optional>

namespace game {

// Everything one game changes in the saved record. It is applied at removal
// to the record as stored then, so what other screens saved meanwhile stays.
struct GameChanges {
    std::map<int, int> correctTapsByEmoji;
    std::optional<SavedGame> resume;        // full arenas: always
    std::optional<GameResult> countedGame;  // counted games only
    // A game quit before it ended is counted later, but its gems are the
    // player's now: the continued game starts from the balance they make.
    int lifeGemsOfUncountedGame = 0;
};

void writeResumeKeys(GameRecord& record, const ResumeKeys& keys, const SavedGame& game);

void applyGameChanges(GameRecord& record, const PlayScreenConfig& config, const GameChanges& changes);

using RecordUploader = std::function<void(const GameRecord& record)>;

struct EndOfGameServices {
    engine::JsonStore* store = nullptr;
    engine::GameService* gameService = &engine::noGameService();
    bool isSignedIn = false;  // as the record read at create said
    RecordUploader uploadRecordToCloud;
};

// The removal's writes and, for a counted game of a screen that reports,
// the leaderboards, achievements and cloud upload. Returns the record as
// saved (or as it would have been, without a store).
GameRecord recordGameAtRemoval(const PlayScreenConfig& config, const GameChanges& changes,
                               const GameRecord& recordAtCreate, const EndOfGameServices& services);

}  // namespace game
