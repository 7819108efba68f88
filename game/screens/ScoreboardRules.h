#pragma once

#include "game/play/PlayScreenList.h"
#include "game/record/GameRecord.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A full arena as the scoreboard's level line and reset buttons show it.
struct ScoreboardArena {
    const PlayScreenConfig* screen;
    double columnOfVisible;

    std::string resetId() const;
};
// One column per full arena of the play-screen table, left to right in its order.
const std::vector<ScoreboardArena>& scoreboardArenas();
// What the columns' stars, levels and reset buttons are drawn at: 1 up to
// three columns, less when more of them share the width.
double columnScale();

// Puts the arena's saved game back to a new record's.
void resetArena(GameRecord& record, const ScoreboardArena& arena);

// The stars follow the columns' chain: an arena's star shows only when it and
// every arena to its left are completed. An arena whose star does not show blinks.
std::vector<bool> shownStars(const GameRecord& record);

// "12 / 19": the highest level reached over the arena's level count.
std::string levelLine(const GameRecord& record, const ScoreboardArena& arena);

inline constexpr int gamesForAverages = 5;
inline constexpr int gamesForMostCrushed = 20;

// Icons earned by a value: none below the first bound, then one more from each bound on.
int awardIconCount(std::span<const double, 4> bounds, double value);
// Icons earned by an average response time in ms: faster is better, but
// under 400 ms (or no game yet) earns none, as does anything over 1400.
int responseTimeIconCount(double averageMs);

// What a statistic row shows: its value and where its icons go, as
// fractions of the visible width.
struct StatReading {
    std::string value;
    std::span<const double> iconColumns;
};
struct StatRow {
    double bandOfVisible;
    std::string_view header;
    std::string_view iconFrame;
    double iconScale;
    bool needsAverages;  // shown from gamesForAverages games on
    bool isLongInGerman;  // its header is drawn a little smaller in German
    StatReading (*read)(const GameRecord& record);
};
const std::array<StatRow, 7>& statRows();

struct CrushedEmoji {
    int emojiNumber = 0;
    int count = 0;
    bool operator==(const CrushedEmoji&) const = default;
};
// The three emoji tapped right most often, most first; among equal counts
// the lower number first, so untapped places go to the lowest numbers left.
std::array<CrushedEmoji, 3> mostCrushed(const GameRecord& record);

// 999, then thousands as "K" up to 1000K, then millions as "M":
// 1500 -> "1.5K", 1000000 -> "1000K", 2500000 -> "2.5M".
std::string formatCrushedCount(int count);

}  // namespace game
