#pragma once

#include <algorithm>

namespace engine {

// Components are fractions; values outside 0..1 are kept (the game adds to
// them) and clamped only when drawn.
struct Color {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double a = 1.0;

    static double clampUnit(double value) { return std::clamp(value, 0.0, 1.0); }
    Color clamped() const { return {clampUnit(r), clampUnit(g), clampUnit(b), clampUnit(a)}; }
    bool operator==(const Color&) const = default;
};

enum class GradientDirection { right, down };

// A fill: none, one color, or a two-color linear gradient across the shape.
struct Paint {
    enum class Kind { none, solid, gradient };
    Kind kind = Kind::solid;
    Color color;
    Color toColor;
    GradientDirection direction = GradientDirection::down;

    static Paint none() { return {Kind::none, {}, {}, GradientDirection::down}; }
    static Paint solid(Color c) { return {Kind::solid, c, c, GradientDirection::down}; }
    static Paint gradient(Color from, Color to, GradientDirection direction) { return {Kind::gradient, from, to, direction}; }
    bool operator==(const Paint&) const = default;
};

struct Stroke {
    double width = 0.0;
    Color color;
    bool operator==(const Stroke&) const = default;
};

}  // namespace engine
