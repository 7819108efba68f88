#include "game/play/GameServiceIds.h"

#include "BuildSettings.h"

namespace game {

std::string leaderboardId(Leaderboard board) {
    switch (board) {
    case Leaderboard::bestScore: return settings::leaderboardHighestScore;
    case Leaderboard::totalEmojiSaved: return settings::leaderboardTotalEmojiSaved;
    case Leaderboard::bestEmojiSaved: return settings::leaderboardHighestEmojiSaved;
    case Leaderboard::averageReactionTime: return settings::leaderboardAverageReactionTime;
    case Leaderboard::averageEmojiSaved: return settings::leaderboardAverageEmojiSavedPerGame;
    case Leaderboard::averageScore: return settings::leaderboardAverageScorePerGame;
    }
    return {};
}

std::string achievementId(Achievement achievement) {
    using enum Achievement;
    switch (achievement) {
    case gamesPlayedFirst: return settings::achievementPlayedElevenGames;
    case gamesPlayedSecond: return settings::achievementPlayedFiftyOneGames;
    case levelFiveReached: return settings::achievementLevel5Reached;
    case levelSevenReached: return settings::achievementLevel7Reached;
    case levelElevenReached: return settings::achievementLevel11Reached;
    case levelFourteenReached: return settings::achievementLevel14Reached;
    case arenaACompleted: return settings::achievementArenaACompleted;
    case arenaBCompleted: return settings::achievementArenaBCompleted;
    case arenaCCompleted: return settings::achievementArenaCCompleted;
    case emojiSavedFirst: return settings::achievementEmojiSaved1;
    case emojiSavedSecond: return settings::achievementEmojiSaved2;
    case emojiSavedThird: return settings::achievementEmojiSaved3;
    case emojiSavedFourth: return settings::achievementEmojiSaved4;
    case lifeGemsFirst: return settings::achievementLifeGemsEarned1;
    case lifeGemsSecond: return settings::achievementLifeGemsEarned2;
    case lifeGemsThird: return settings::achievementLifeGemsEarned3;
    case lifeGemsFourth: return settings::achievementLifeGemsEarned4;
    case lifeGemsFifth: return settings::achievementLifeGemsEarned5;
    }
    return {};
}

}  // namespace game
