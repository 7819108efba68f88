#pragma once

#include "engine/display/Color.h"
#include "engine/display/Geometry.h"
#include "engine/display/ImageSheet.h"
#include "engine/display/NodeHandle.h"
#include "engine/display/TextStyle.h"
#include "engine/display/TouchEvent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ParticleEmitter;

enum class NodeKind { group, image, circle, rect, roundedRect, polygon, text, emitter };

// One display object. Kinds share one record so tweens, hit tests and the
// renderer treat every object alike; fields a kind doesn't use stay unset.
struct Node {
    NodeKind kind = NodeKind::group;
    NodeHandle self;
    NodeHandle parent;
    std::vector<NodeHandle> children;  // drawn in order, last on top

    double x = 0.0;
    double y = 0.0;
    double xScale = 1.0;
    double yScale = 1.0;
    double rotation = 0.0;  // degrees, clockwise on screen
    double alpha = 1.0;
    double anchorX = 0.5;
    double anchorY = 0.5;
    bool isVisible = true;
    bool isHitTestable = false;  // takes touches while invisible
    // Its children show and take touches only inside the box from (0, 0) to
    // (width, height) of its own coordinates: a scroll view's frame.
    bool clipsChildren = false;

    double width = 0.0;
    double height = 0.0;
    double radius = 0.0;
    double cornerRadius = 0.0;
    std::vector<Point> points;  // polygon vertices around its centre

    Paint fill = Paint::solid({});
    Stroke stroke;

    ImageSheetHandle sheet;
    int frame = 0;

    TextStyle text;
    std::unique_ptr<ParticleEmitter> emitter;
    int blendSource = 770;
    int blendDestination = 771;

    std::string name;
    std::string id;
    std::map<std::string, double> fields;  // the game's own per-object values

    TouchListener onTouch;
    TapListener onTap;

    bool isRemoved = false;

    Node();
    ~Node();
    Node(Node&&) noexcept;
    Node& operator=(Node&&) noexcept;

    Affine localTransform() const { return Affine::forNode(x, y, rotation, xScale, yScale); }
};

}  // namespace engine
