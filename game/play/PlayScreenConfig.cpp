/*
 * Takes the level count from the dealer, which must not be null.
 */
#include "game/play/PlayScreenConfig.h"

#include "game/play/BoardDealer.h"

namespace game {

int PlayScreenConfig::totalLevels() const { return dealer->totalLevels(); }

}  // namespace game
