/*
 * Picks the backdrop disc colors of arena C: both hues have a dark night shade and a pale day
 * shade, and the deal's flag decides which disc gets which hue.
 */
#include "game/play/arenaC/ArenaCThemes.h"

namespace game::arenaC {
namespace {

engine::Color yellowDisc(bool nightMode) {
    return nightMode ? engine::Color{0.51, 0.47, 0.1} : engine::Color{0.94, 0.96, 0.76};
}

}  // namespace

engine::Color blueDisc(bool nightMode) {
    return nightMode ? engine::Color{0.1, 0.14, 0.49} : engine::Color{0.7, 0.9, 0.99};
}

DiscTheme themeOfDeal(bool backgroundAlternate, bool nightMode) {
    if (backgroundAlternate) return {yellowDisc(nightMode), blueDisc(nightMode)};
    return {blueDisc(nightMode), yellowDisc(nightMode)};
}

}  // namespace game::arenaC
