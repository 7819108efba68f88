/*
 * Declares arena A's version of the layout catalogue, through which a dealer gets a layout's
 * facts, disc colors and slots without knowing the arena.
 */
#pragma once

#include "game/play/LayoutCatalogue.h"

namespace game {

// Arena A's 19 layouts.
class ArenaACatalogue final : public LayoutCatalogue {
public:
    LayoutFacts facts(int layout) const override;
    std::optional<engine::Color> farDisc(int layout, bool nightMode) const override;
    std::optional<engine::Color> nearDisc(int layout, bool nightMode) const override;
    std::vector<EmojiPlacement> normalBoard(int layout, const LayoutArea& area, engine::Random& random) const override;
    std::vector<EmojiPlacement> reviveBoard(int layout, const LayoutArea& area, engine::Random& random,
                                            int emojiLeft) const override;
};

// ScoreBandDealer keeps only a reference to its catalogue, so it needs an object like this one
// that outlives it.
extern const ArenaACatalogue arenaACatalogue;

}  // namespace game
