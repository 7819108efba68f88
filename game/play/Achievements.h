/*
 * Gives each achievement a compile-time constant, so that tables and reports pass a typed value
 * instead of a bare string. The type is a thin wrapper around a view of the identifier, and the
 * constants can be used in other constant expressions, as the rows in AchievementRows.h do.
 */
#pragma once

#include <string_view>

namespace game {

// An achievement of the game service, known there by its identifier.
struct Achievement {
    // A view owns no text: it must refer to characters that outlive it, as the string literals
    // below do.
    std::string_view id;

    // Compares the identifier's characters, not their address.
    bool operator==(const Achievement&) const = default;
};

// Every achievement the game reports, each with its identifier.
namespace achievement {

// Its row in AchievementRows.h carries 12, one more than the eleven named here; the second carries
// 52 for fifty-one.
inline constexpr Achievement gamesPlayedFirst{"achievement.playedElevenGames"};
inline constexpr Achievement gamesPlayedSecond{"achievement.playedFiftyOneGames"};
// The level rows carry the same number as the identifier: 5, 7, 11 and 14.
inline constexpr Achievement levelFiveReached{"achievement.level5Reached"};
inline constexpr Achievement levelSevenReached{"achievement.level7Reached"};
inline constexpr Achievement levelElevenReached{"achievement.level11Reached"};
inline constexpr Achievement levelFourteenReached{"achievement.level14Reached"};
inline constexpr Achievement arenaACompleted{"achievement.arenaACompleted"};
inline constexpr Achievement arenaBCompleted{"achievement.arenaBCompleted"};
inline constexpr Achievement arenaCCompleted{"achievement.arenaCCompleted"};
inline constexpr Achievement emojiSavedFirst{"achievement.emojiSaved1"};
inline constexpr Achievement emojiSavedSecond{"achievement.emojiSaved2"};
inline constexpr Achievement emojiSavedThird{"achievement.emojiSaved3"};
inline constexpr Achievement emojiSavedFourth{"achievement.emojiSaved4"};
inline constexpr Achievement lifeGemsFirst{"achievement.lifeGemsEarned1"};
inline constexpr Achievement lifeGemsSecond{"achievement.lifeGemsEarned2"};
inline constexpr Achievement lifeGemsThird{"achievement.lifeGemsEarned3"};
inline constexpr Achievement lifeGemsFourth{"achievement.lifeGemsEarned4"};
inline constexpr Achievement lifeGemsFifth{"achievement.lifeGemsEarned5"};
// Stepped by the life gems a revive costs.
inline constexpr Achievement lifeGemsSpentFirst{"achievement.lifeGemsSpent1"};
inline constexpr Achievement lifeGemsSpentSecond{"achievement.lifeGemsSpent2"};
inline constexpr Achievement lifeGemsSpentThird{"achievement.lifeGemsSpent3"};

}  // namespace achievement
}  // namespace game
