#pragma once

#include "engine/core/Random.h"
#include "engine/display/Color.h"
#include "game/play/EmojiPlacement.h"

#include <optional>
#include <vector>

namespace game {

// What the dealer needs to know about the game when a board is dealt.
struct DealRequest {
    int score = 0;
    int levelNumber = 1;
    int boardsDealt = 0;  // since the screen was shown
    int tableSize = 3;  // the current one, kept by a deal past the last level
    bool useSavedState = false;
    int savedEmojiCount = 0;  // emoji left when the saved game's scene was removed
    std::optional<int> reviveEmojiCount;
    bool isCountdownRunning = false;
    std::vector<bool> timeBonusAdded;  // per time bonus of the dealer, given yet
    bool nightMode = false;
};

struct TimeBonusGrant {
    int index = 0;  // which of the arena's bonuses, and so which flag
    int seconds = 0;
};

// One board's level and everything its deal changes, decided without a
// display. An empty deal (past a short game's last threshold) changes nothing
// and draws nothing.
struct LevelPlan {
    bool isEmptyDeal = false;
    bool isReported = true;  // the analytics event, empty deals included
    int layout = 0;
    int levelNumber = 1;
    int tableSize = 3;
    bool consumesSavedState = false;
    std::vector<int> boardNumberTable;
    std::optional<double> progressWidth;  // content units
    std::optional<engine::Color> farDiscColor;  // the gradient's second color
    std::optional<engine::Color> nearDiscColor;
    bool isReviveBoard = false;
    std::optional<int> reviveEmojiCount;
    std::optional<TimeBonusGrant> timeBonus;
    bool movesStars = false;
    int lifeGems = 0;
};

struct PlannedEmoji {
    int emojiNumber = 0;
    EmojiPlacement slot;
};

// An arena's rules for dealing boards: which level a score plays and how
// that level's layout places its emoji.
class BoardDealer {
public:
    virtual ~BoardDealer() = default;
    virtual int totalLevels() const = 0;
    virtual int tableSizeOfFirstLevel() const = 0;
    // The level a fresh game stands on before its first deal.
    virtual int levelBeforeFirstDeal() const { return 1; }
    // Whether a visit continues the saved game rather than dealing a fresh
    // one: a game with time left is picked up where it was left.
    virtual bool continuesSavedGame(int savedSecondsLeft, [[maybe_unused]] bool isRevive) const {
        return savedSecondsLeft > 1;
    }
    // Whether a target search that finds the board empty on that level
    // completes the game; boards are otherwise completed by their last taps.
    virtual bool completesOnEmptyBoard([[maybe_unused]] int levelNumber) const { return false; }
    // Whether a completed game stays saved as it ended, rather than the next
    // visit starting a new one.
    virtual bool keepsCompletedGame() const { return false; }
    // Draws the board's numbers; the slots are laid out by layBoard after
    // the level's other effects, in the order the deal makes them.
    virtual LevelPlan planLevel(const DealRequest& request, engine::Random& random, const LayoutArea& area) const = 0;
    virtual std::vector<PlannedEmoji> layBoard(const LevelPlan& plan, engine::Random& random,
                                               const LayoutArea& area) const = 0;
};

}  // namespace game
