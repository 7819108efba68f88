/*
 * Moves the dial's color toward red in steps: colorToRed sets the starting color and the step
 * sizes, then each minuteTransition call raises red until it is full and only after that lowers
 * green.
 */
#include "game/play/CountdownDial.h"

#include <cmath>

namespace game {

void CountdownDial::colorToRed(double red, double green, double blue, double ms) {
    finalValueOfRed = 1.0;
    finalValueOfGreen = 0.1;
    numOfTransitionDivision = static_cast<int>(std::lround(ms * stepsPerMs));
    color = {red, green, blue};
    // Avoids dividing by zero; with steps of 0 the color stays put.
    if (numOfTransitionDivision <= 0) {
        redValueSteps = greenValueSteps = 0.0;
        return;
    }
    // From red 0.4 over 120 divisions a step is 12 x 0.6 / 120 = 0.06, so red fills in about ten
    // calls.
    redValueSteps = std::abs(12.0 * (finalValueOfRed - red) / numOfTransitionDivision);
    greenValueSteps = std::abs(15.0 * (finalValueOfGreen - green) / numOfTransitionDivision);
}

void CountdownDial::minuteTransition() {
    if (color.r >= 0.0 && color.r < 1.0) {
        color.r += redValueSteps;
        return;
    }
    color.r = 1.0;
    if (color.g > 0.1)
        color.g -= greenValueSteps;
    else
        color.g = 0.1;
}

engine::Color CountdownDial::strokeFor(engine::Color fill, double alpha) {
    return {fill.r + 0.15, fill.g + 0.15, fill.b + 0.15, alpha};
}

}  // namespace game
