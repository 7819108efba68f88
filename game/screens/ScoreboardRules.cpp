/*
 * Works out what the scoreboard shows, without drawing anything: the arena columns, the stars, the
 * statistic rows with their icons, and the most crushed emoji. The columns are derived once from
 * the play-screen table and shared by the functions that deal with arenas. Each statistic row
 * carries a function that reads a record and returns the printed value with its icon places, so
 * the screen can treat the rows alike.
 */
#include "game/screens/ScoreboardRules.h"

#include "game/record/RecordDefaults.h"

#include <algorithm>
#include <cstdio>

namespace game {

namespace {

// Icon places on a row's value line, by the number of icons.
constexpr std::array<double, 1> oneIcon{0.2};
constexpr std::array<double, 2> twoIcons{0.2, 0.8};
constexpr std::array<double, 3> threeIcons{0.18, 0.33, 0.8};
constexpr std::array<double, 4> fourIcons{0.1, 0.2, 0.8, 0.9};
constexpr std::array<double, 2> lifeGemIcons{0.15, 0.85};

// Bounds rise from left to right; a highest score of 100 meets the first two and earns two icons.
constexpr std::array<double, 4> highestScoreBounds{50, 100, 250, 600};
constexpr std::array<double, 4> averageScoreBounds{50, 100, 250, 500};
constexpr std::array<double, 4> totalSavedBounds{20, 500, 2000, 7000};
constexpr std::array<double, 4> highestSavedBounds{20, 40, 80, 120};
constexpr std::array<double, 4> averageSavedBounds{10, 30, 60, 120};

// The spans point at the constants above, which live for the whole run, so a reading may be kept.
// No icons, or more than four, gives an empty span.
std::span<const double> iconColumns(int icons) {
    switch (icons) {
    case 1: return oneIcon;
    case 2: return twoIcons;
    case 3: return threeIcons;
    case 4: return fourIcons;
    default: return {};
    }
}

std::string printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// With no games played the average is 0 instead of a division by zero. The cast keeps the
// fraction: 5 over 2 games is 2.5.
double perGame(const GameRecord& record, const RecordKey<int>& total) {
    const int games = record.get(keys::inGameAnalyticsTotalGamePlayed);
    return games > 0 ? static_cast<double>(record.get(total)) / games : 0.0;
}

StatReading wholeWithAward(int value, std::span<const double, 4> bounds) {
    return {std::to_string(value), iconColumns(awardIconCount(bounds, value))};
}

// Bands are fractions of the visible height, so those above 1 lie below the first screenful. The
// lambdas capture nothing, as read is a plain function pointer.
const std::array<StatRow, 7> rows{{
    {0.65, "Highest score", "1f64c", 0.9, false, false,
     [](const GameRecord& r) { return wholeWithAward(r.get(keys::inGameAnalyticsHighestScore), highestScoreBounds); }},
    {0.81, "Average score per game", "1f44f", 0.9, true, false,
     [](const GameRecord& r) {
         const double average = perGame(r, keys::inGameAnalyticsTotalScore);
         return StatReading{printed("%.1f", average), iconColumns(awardIconCount(averageScoreBounds, average))};
     }},
    {0.96, "Total blipbashed", "1f917", 0.9, false, false,
     [](const GameRecord& r) { return wholeWithAward(r.get(keys::inGameAnalyticsTotalEmojiSaved), totalSavedBounds); }},
    {1.12, "Highest blipbashed", "270c", 0.9, false, false,
     [](const GameRecord& r) {
         return wholeWithAward(r.get(keys::inGameAnalyticsHighestEmojiSaved), highestSavedBounds);
     }},
    {1.29, "Average blipbashed per game", "1f918", 0.9, true, true,
     [](const GameRecord& r) {
         const double average = perGame(r, keys::inGameAnalyticsTotalEmojiSaved);
         // Icons go by the unrounded average: 29.6 prints as "30" but stays below the bound of 30
         // and earns one icon.
         return StatReading{printed("%.0f", average), iconColumns(awardIconCount(averageSavedBounds, average))};
     }},
    {1.45, "Average response time", "1f596", 0.9, false, false,
     [](const GameRecord& r) {
         const double averageMs = r.get(keys::inGameAnalyticsAverageReactionTime);
         return StatReading{printed("%.3f", averageMs / 1000.0), iconColumns(responseTimeIconCount(averageMs))};
     }},
    {1.61, "Life gems", "lifeGem", 0.85, false, false,
     [](const GameRecord& r) {
         return StatReading{std::to_string(r.get(keys::inGameAnalyticsTotalLifeGems)), lifeGemIcons};
     }},
}};

// The outer columns stand this far in from the edges; the others share the room between evenly.
constexpr double outerColumnOfVisible = 0.15;
// The columns' contents are drawn for columns this far apart, and shrink when closer.
constexpr double widestColumnStepOfVisible = 0.35;

// Three columns give 0.7 / 2 = 0.35, four give 0.7 / 3, about 0.233. The early return keeps the
// divisor from being zero.
double columnStep(std::size_t columns) {
    if (columns < 2) return widestColumnStepOfVisible;
    return (1.0 - 2.0 * outerColumnOfVisible) / static_cast<double>(columns - 1);
}

std::vector<ScoreboardArena> arenasOfTheTable() {
    std::vector<ScoreboardArena> found;
    for (const PlayScreenConfig& screen : playScreens)
        if (screen.isFullArena()) found.push_back({&screen, 0.5});
    // A single arena keeps the middle place, 0.5; three stand at 0.15, 0.5 and 0.85.
    for (std::size_t k = 0; k < found.size() && found.size() > 1; ++k)
        found[k].columnOfVisible = outerColumnOfVisible + columnStep(found.size()) * static_cast<double>(k);
    return found;
}

// Never changed once filled, so references to its elements can be held by the screen's button
// callbacks.
const std::vector<ScoreboardArena> arenas = arenasOfTheTable();

}  // namespace

std::string ScoreboardArena::resetId() const { return "resetArena" + std::string(screen->arena->label); }

const std::vector<ScoreboardArena>& scoreboardArenas() { return arenas; }

double columnScale() { return std::min(1.0, columnStep(arenas.size()) / widestColumnStepOfVisible); }

void resetArena(GameRecord& record, const ScoreboardArena& arena) {
    // Works on the record passed in; the caller has to save it afterwards.
    writeResumeDefaults(record, *arena.screen->resumeKeys);
}

std::vector<bool> shownStars(const GameRecord& record) {
    std::vector<bool> shown(arenas.size());
    bool isChainUnbroken = true;
    for (std::size_t k = 0; k < arenas.size(); ++k) {
        // Once one flag is false the rest stay false: completed, not completed, completed shows
        // only the first star.
        isChainUnbroken = isChainUnbroken && record.get(arenas[k].screen->completionFlagKey);
        shown[k] = isChainUnbroken;
    }
    return shown;
}

std::string levelLine(const GameRecord& record, const ScoreboardArena& arena) {
    return std::to_string(record.get(*arena.screen->maxLevelKey)) + " / " + std::to_string(arena.screen->totalLevels());
}

int awardIconCount(std::span<const double, 4> bounds, double value) {
    int icons = 0;
    for (double bound : bounds)
        if (value >= bound) ++icons;
    return icons;
}

int responseTimeIconCount(double averageMs) {
    // The upper bounds below are exclusive: 900 earns three icons, 1100 two and 1200 one, while
    // 1400 itself still earns one.
    if (averageMs < 400.0 || averageMs > 1400.0) return 0;
    if (averageMs < 900.0) return 4;
    if (averageMs < 1100.0) return 3;
    if (averageMs < 1200.0) return 2;
    return 1;
}

const std::array<StatRow, 7>& statRows() { return rows; }

// Makes one pass over all numbers for each place, skipping those taken. Counts of 4, 9 and 9 for
// numbers 1 to 3 give the order 2, 3, 1. The key must hold at least three numbers, so that every
// pick is set before it indexes isTaken.
std::array<CrushedEmoji, 3> mostCrushed(const GameRecord& record) {
    std::array<CrushedEmoji, 3> top{};
    std::array<bool, static_cast<std::size_t>(keys::inGameAnalyticsBlipbashed.length)> isTaken{};
    for (CrushedEmoji& pick : top) {
        pick = {};
        for (int number = 1; number <= keys::inGameAnalyticsBlipbashed.length; ++number) {
            if (isTaken[static_cast<std::size_t>(number - 1)]) continue;
            const int count = record.get(keys::inGameAnalyticsBlipbashed, number);
            // Strictly greater: among equal counts the lowest number stays.
            if (pick.emojiNumber == 0 || count > pick.count) pick = {number, count};
        }
        isTaken[static_cast<std::size_t>(pick.emojiNumber - 1)] = true;
    }
    return top;
}

std::string formatCrushedCount(int count) {
    if (count < 1000) return std::to_string(count);
    const bool isMillions = count > 1000000;
    // %.14g drops trailing zeros but does not round to a few digits: 1000 gives "1K" and 12345
    // gives "12.345K".
    return printed("%.14g", count / (isMillions ? 1000000.0 : 1000.0)) + (isMillions ? "M" : "K");
}

}  // namespace game
