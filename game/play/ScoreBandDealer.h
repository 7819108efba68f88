#pragma once

#include "game/play/BoardDealer.h"
#include "game/play/LayoutCatalogue.h"
#include "game/play/ScoreBandRules.h"

namespace game {

// Deals the boards of a screen whose score picks its level: the level's
// layout gives the table size, discs, life gems and slots, and the screen's
// rules the thresholds, progress, time bonuses and star moves.
class ScoreBandDealer final : public BoardDealer {
public:
    ScoreBandDealer(const ScoreBandRules& rules, const LayoutCatalogue& catalogue)
        : rules(rules), catalogue(catalogue) {}

    int totalLevels() const override;
    int tableSizeOfFirstLevel() const override;
    LevelPlan planLevel(const DealRequest& request, engine::Random& random, const LayoutArea& area) const override;
    std::vector<PlannedEmoji> layBoard(const LevelPlan& plan, engine::Random& random,
                                       const LayoutArea& area) const override;

private:
    bool movesStars(int level) const;

    const ScoreBandRules& rules;
    const LayoutCatalogue& catalogue;
};

}  // namespace game
