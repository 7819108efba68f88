#pragma once

#include <cmath>

namespace engine {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

    static Affine forNode(double x, double y, double rotationDegrees, double xScale, double yScale) {
        const double radians = rotationDegrees * M_PI / 180.0;
        const double cosine = std::cos(radians);
        const double sine = std::sin(radians);
        return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, x, y};
    }
    Affine then(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,
                a * inner.c + c * inner.d, b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool isInvertible() const { return std::abs(a * d - b * c) > 1e-12; }
    Point applyInverse(Point p) const {
        const double determinant = a * d - b * c;
        const double x = p.x - tx;
        const double y = p.y - ty;
        return {(d * x - c * y) / determinant, (-b * x + a * y) / determinant};
    }
    // Length a unit on the x axis gets, for sizing strokes and text textures.
    double scaleX() const { return std::hypot(a, b); }
    double scaleY() const { return std::hypot(c, d); }
};

}  // namespace engine
