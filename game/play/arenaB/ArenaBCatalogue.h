#pragma once

#include "game/play/LayoutCatalogue.h"

namespace game {

// Arena B's 15 layouts, each paying 2 life gems a normal board and each with
// a revive board.
class ArenaBCatalogue final : public LayoutCatalogue {
public:
    LayoutFacts facts(int layout) const override;
    std::optional<engine::Color> farDisc(int layout, bool nightMode) const override;
    std::optional<engine::Color> nearDisc(int layout, bool nightMode) const override;
    std::vector<EmojiPlacement> normalBoard(int layout, const LayoutArea& area, engine::Random& random) const override;
    std::vector<EmojiPlacement> reviveBoard(int layout, const LayoutArea& area, engine::Random& random,
                                            int emojiLeft) const override;
};

extern const ArenaBCatalogue arenaBCatalogue;

// The backdrop's pink and green, by day and by night.
engine::Color arenaBPink(bool nightMode);
engine::Color arenaBGreen(bool nightMode);

}  // namespace game
