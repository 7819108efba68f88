#pragma once

#include "engine/display/Color.h"

namespace game {

// The play screens' colors by palette (night mode or day).
inline engine::Color backdropBaseColor(bool nightMode) {
    return nightMode ? engine::Color{0.13, 0.13, 0.13} : engine::Color{1.0, 1.0, 1.0};
}

// Score, life-gem count, level text, progress bar and the hint's text.
inline engine::Color hudColor(bool nightMode) {
    return nightMode ? engine::Color{1.0, 0.93, 0.7} : engine::Color{1.0, 0.44, 0.0};
}

inline engine::Color bestScoreColor(bool nightMode) {
    return nightMode ? engine::Color{0.96, 0.96, 0.96} : engine::Color{0.15, 0.2, 0.22};
}

inline constexpr engine::Color wrongTapDiscFrom{0.7, 0.1, 0.1};
inline constexpr engine::Color wrongTapDiscTo{1.0, 0.2, 0.2};

}  // namespace game
