#pragma once

#include "game/play/BoardDealer.h"
#include "game/play/arenaA/ArenaARules.h"

namespace game {

// Deals arena A's boards for one screen's run of layouts: the score picks
// the level, the level's layout gives the table size, discs, life gems and
// slots, and the screen's rules the thresholds, progress and time bonuses.
class ArenaADealer final : public BoardDealer {
public:
    explicit ArenaADealer(const ArenaARules& rules) : rules(rules) {}

    int tableSizeOfFirstLevel() const override;
    LevelPlan planLevel(const DealRequest& request, engine::Random& random, const LayoutArea& area) const override;
    std::vector<PlannedEmoji> layBoard(const LevelPlan& plan, engine::Random& random,
                                       const LayoutArea& area) const override;

private:
    const ArenaARules& rules;
};

}  // namespace game
