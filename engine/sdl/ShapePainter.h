#pragma once

#include "engine/display/DisplayList.h"
#include "engine/sdl/EarClipper.h"
#include "engine/sdl/GeometryBuffer.h"

#include <array>
#include <vector>

namespace engine {

// Fills and strokes circles, rects, rounded rects and polygons with vertex
// colors: solid fills, linear gradients (exact per vertex) and centred
// strokes, every edge softened over one device pixel. An opaque fill's
// interior is drawn without blending, and as the target's rectangle when
// it holds the whole target.
class ShapePainter final {
public:
    explicit ShapePainter(SDL_Renderer* sdlRenderer) : renderer(sdlRenderer) {}

    // The device pixels drawn on, from the frame's top left corner.
    void setTarget(const DisplayList::Box& pixels) { target = pixels; }

    // `toPixels` maps the node's local units to device pixels.
    void drawCircle(const Node& node, const Affine& toPixels, double alpha);
    void drawRect(const Node& node, const DisplayList::Box& box, const Affine& toPixels, double alpha);
    void drawPolygon(const Node& node, const Affine& toPixels, double alpha);

private:
    void fillOutline(const Paint& paint, const DisplayList::Box& bounds, const Affine& toPixels, double alpha);
    void strokeOutline(const Stroke& stroke, const Affine& toPixels, double alpha);
    std::array<Point, 4> targetCorners() const;
    // Whether the fill's solid interior holds the whole target.
    bool isTargetInside();
    void fillTarget(const Paint& paint, const DisplayList::Box& bounds, const Affine& toPixels, double alpha);
    // The buffer's triangles up to index `end`, drawn over what is under them.
    void drawUnblended(std::size_t end);
    void addConvexFan();
    // The outline in device pixels, with its corners' outward miters.
    void toPixelOutline(const Affine& toPixels);

    SDL_Renderer* renderer;
    std::vector<Point> outline;
    std::vector<int> triangles;
    std::vector<Point> pixels;
    std::vector<Point> miters;
    std::vector<Point> interior;
    DisplayList::Box target;
    EarClipper earClipper;
    GeometryBuffer buffer;
};

}  // namespace engine
