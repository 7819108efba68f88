/*
 * Decides how the shared backdrop looks on each screen and draws it. screenBackdrop turns a
 * screen, the metrics and the night mode into plain data, a gradient disc and perhaps a star
 * field, without touching the display. drawScreenBackdrop then puts that data on a view, so a
 * caller may also use the data alone, for instance to recolour a disc already drawn.
 */
#include "game/screens/ScreenBackdrops.h"

namespace game {

namespace {

using engine::Color;

// The two ends of the disc's gradient.
struct Palette {
    Color first;
    Color second;
};

constexpr Palette menuDay{{1.0, 1.0, 1.0, 1.0}, {0.7, 0.92, 0.95, 1.0}};
constexpr Palette menuNight{{0.13, 0.13, 0.13, 1.0}, {0.0, 0.38, 0.4, 1.0}};
constexpr Palette tutorialDay{{1.0, 1.0, 1.0, 1.0}, {1.0, 0.8, 0.74, 1.0}};
constexpr Palette tutorialNight{{0.13, 0.13, 0.13, 1.0}, {0.75, 0.21, 0.05, 1.0}};
constexpr Palette gameOverColors{{0.0, 0.0, 0.0, 1.0}, {0.3, 0.0, 0.2, 1.0}};
constexpr Palette congratColors{{0.0, 0.0, 0.0, 1.0}, {0.0, 0.4, 0.6, 1.0}};

// With a content height of 480 the radius is 528, so the disc is more than two content heights
// across.
constexpr double discRadiusOfContentHeight = 1.1;
constexpr double starBaseScale = 0.31;

// Sets place, size and colours only; the gradient's direction and the turn keep the defaults of
// BackdropDisc unless the caller changes them.
BackdropDisc discAt(double x, double y, const engine::ContentMetrics& metrics, Palette palette) {
    BackdropDisc disc;
    disc.centreX = x;
    disc.centreY = y;
    disc.radius = discRadiusOfContentHeight * metrics.contentHeight;
    disc.first = palette.first;
    disc.second = palette.second;
    return disc;
}

// Star x and y ranges are fractions of the content size.
StarField starsOver(int count, double xLow, double xHigh, double yLow, double yHigh,
                    const engine::ContentMetrics& metrics) {
    // Fractions below 0 or above 1 reach past the content: with a width of 320, -0.1 to 1.1 gives
    // x from -32 to 352.
    return StarField{count,
                     xLow * metrics.contentWidth,
                     xHigh * metrics.contentWidth,
                     yLow * metrics.contentHeight,
                     yHigh * metrics.contentHeight,
                     starBaseScale};
}

}  // namespace

ScreenBackdrop screenBackdrop(BackdropScreen screen, const engine::ContentMetrics& metrics, bool isNightMode) {
    const double visibleX = metrics.visibleX(0.4);
    const double visibleY = metrics.visibleY(0.4);
    // Chosen once for the screens that share the menu's colours; the tutorial has its own day and
    // night pair.
    const Palette menu = isNightMode ? menuNight : menuDay;
    switch (screen) {
    case BackdropScreen::menu:
        return {discAt(visibleX, visibleY, metrics, menu), starsOver(30, -0.1, 1.1, 0.1, 1.1, metrics)};
    case BackdropScreen::gameOver:
        return {discAt(visibleX, visibleY, metrics, gameOverColors), starsOver(24, -0.1, 1.1, -0.1, 1.1, metrics)};
    case BackdropScreen::congrat: {
        // This disc sits low in the middle, with a straight downward gradient in place of the
        // defaults, and has no stars.
        BackdropDisc disc = discAt(metrics.visibleX(0.5), metrics.visibleY(0.9), metrics, congratColors);
        disc.direction = engine::GradientDirection::down;
        disc.turn = 0.0;
        return {disc, std::nullopt};
    }
    case BackdropScreen::tutorial:
        return {discAt(visibleX, visibleY, metrics, isNightMode ? tutorialNight : tutorialDay),
                starsOver(29, -0.1, 1.1, 0.2, 1.1, metrics)};
    case BackdropScreen::scoreboard:
        // Placed by the content size instead of the visible area, so its centre can differ from
        // the menu's where the two areas differ.
        return {discAt(0.4 * metrics.contentWidth, 0.4 * metrics.contentHeight, metrics, menu), std::nullopt};
    case BackdropScreen::settings:
    case BackdropScreen::credit:
        return {discAt(visibleX, visibleY, metrics, menu), starsOver(30, -0.1, 1.1, -0.1, 1.1, metrics)};
    case BackdropScreen::languageSelector:
        return {discAt(visibleX, visibleY, metrics, menu), starsOver(24, -0.1, 1.1, -0.1, 0.3, metrics)};
    case BackdropScreen::myAccount:
        return {discAt(visibleX, visibleY, metrics, menu), starsOver(40, -0.1, 1.1, -0.1, 1.1, metrics)};
    }
    // Each enumerator returns above; this serves only a value outside the enumeration.
    return {discAt(visibleX, visibleY, metrics, menu), std::nullopt};
}

engine::Color screenTextColor(bool isNightMode) {
    return isNightMode ? engine::Color{0.85, 0.85, 0.85, 1.0} : engine::Color{0.25, 0.25, 0.25, 1.0};
}

engine::NodeHandle drawScreenBackdrop(engine::Engine& engine, engine::NodeHandle view, const SharedSheets& sheets,
                                      const ScreenBackdrop& backdrop, const std::string& ownTag) {
    const engine::NodeHandle disc = drawBackdropDisc(engine, view, backdrop.disc);
    if (backdrop.stars) drawStarField(engine, view, sheets, *backdrop.stars, ownTag);
    return disc;
}

}  // namespace game
