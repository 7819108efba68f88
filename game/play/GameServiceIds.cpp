/*
 * Maps each leaderboard to the identifier set in the build settings.
 */
#include "game/play/GameServiceIds.h"

#include "BuildSettings.h"

namespace game {

std::string leaderboardId(Leaderboard board) {
    // There is no default case, so a compiler can warn when a new board has no identifier here.
    switch (board) {
    case Leaderboard::bestScore: return settings::leaderboardHighestScore;
    case Leaderboard::totalEmojiSaved: return settings::leaderboardTotalEmojiSaved;
    case Leaderboard::bestEmojiSaved: return settings::leaderboardHighestEmojiSaved;
    case Leaderboard::averageReactionTime: return settings::leaderboardAverageReactionTime;
    case Leaderboard::averageEmojiSaved: return settings::leaderboardAverageEmojiSavedPerGame;
    case Leaderboard::averageScore: return settings::leaderboardAverageScorePerGame;
    }
    // Reached only by a value that is no enumerator; the identifier is then empty.
    return {};
}

}  // namespace game
