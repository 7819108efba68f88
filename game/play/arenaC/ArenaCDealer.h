#pragma once

#include "game/play/BoardDealer.h"
#include "game/play/arenaC/ArenaCLevels.h"

namespace game {

// Deals arena C's boards: the same 5 by 5 grid on every level, one level
// more with every board, the two disc themes in turn.
class ArenaCDealer final : public BoardDealer {
public:
    explicit ArenaCDealer(const arenaC::ArenaCLevels& levels) : levels(levels) {}

    int tableSizeOfFirstLevel() const override;
    LevelPlan planLevel(const DealRequest& request, engine::Random& random, const LayoutArea& area) const override;
    std::vector<PlannedEmoji> layBoard(const LevelPlan& plan, engine::Random& random,
                                       const LayoutArea& area) const override;

private:
    const arenaC::ArenaCLevels& levels;
};

}  // namespace game
