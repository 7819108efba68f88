#pragma once

#include "engine/display/Color.h"

namespace game {

// The countdown dial's radii and color steps. The color walks from green
// to red in steps of 250 ms while the step count assumes 25 a second, so it
// changes over the first part of the dial time and then holds.
struct CountdownDial {
    static constexpr double stepPeriodMs = 250.0;
    static constexpr double stepsPerMs = 0.025;

    double minorRadiusOfCircle = 0.0;
    double majorRadiusOfCircle = 0.0;
    double rValueInGreenState = 0.3;
    double gValueInGreenState = 1.0;
    double bValueInGreenState = 0.1;
    double transitionTiming = 0.0;
    double finalValueOfRed = 1.0;
    double finalValueOfGreen = 0.1;
    int numOfTransitionDivision = 0;
    double redValueSteps = 0.0;
    double greenValueSteps = 0.0;
    engine::Color color{0.3, 1.0, 0.1};

    // Prepares the steps of a dial of ms milliseconds from the given color.
    // A dial of 0 ms has no steps and computes none.
    void colorToRed(double red, double green, double blue, double ms);
    // One color step.
    void minuteTransition();
    // The color every dial starts from.
    engine::Color greenColor() const { return {rValueInGreenState, gValueInGreenState, bValueInGreenState}; }
    // The stroke around a fill: each component of the fill plus 0.15.
    static engine::Color strokeFor(engine::Color fill, double alpha);
};

}  // namespace game
