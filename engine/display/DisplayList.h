#pragma once

#include "engine/core/GenerationalPool.h"
#include "engine/display/Node.h"

#include <optional>
#include <vector>

namespace engine {

class Random;
struct EmitterParams;

// Owns every display node. Nodes are addressed by handle; removal marks a
// node and its subtree and the slots are reused only after `sweep`, so a
// callback can remove objects while a walk is under way.
class DisplayList final {
public:
    DisplayList();
    DisplayList(const DisplayList&) = delete;
    DisplayList& operator=(const DisplayList&) = delete;

    NodeHandle root() const { return rootHandle; }

    NodeHandle createGroup(NodeHandle parent);
    // Drawn at the frame's size in content units unless resized.
    NodeHandle createImage(NodeHandle parent, ImageSheetHandle sheet, int frame);
    NodeHandle createCircle(NodeHandle parent, double x, double y, double radius);
    NodeHandle createRect(NodeHandle parent, double x, double y, double width, double height);
    NodeHandle createRoundedRect(NodeHandle parent, double x, double y, double width, double height, double cornerRadius);
    NodeHandle createPolygon(NodeHandle parent, double x, double y, std::vector<Point> vertices);
    NodeHandle createText(NodeHandle parent, TextStyle style, double x, double y);
    NodeHandle createEmitter(NodeHandle parent, const EmitterParams& params, Random& random, double x, double y);

    Node* get(NodeHandle handle);
    const Node* get(NodeHandle handle) const;
    bool isAlive(NodeHandle handle) const { return get(handle) != nullptr; }

    // Changes a text's string, or its size, and measures it again.
    void setText(NodeHandle handle, const std::string& text);
    void setFontSize(NodeHandle handle, double fontSize);
    void setTextMeasurer(TextMeasurer* measurer) { textMeasurer = measurer; }

    void remove(NodeHandle handle);
    void insert(NodeHandle parent, NodeHandle child);  // moves to the top of parent
    void insertAtBottom(NodeHandle parent, NodeHandle child);

    // Frees the slots of removed nodes; call after the step's callbacks.
    void sweep();

    // Content transform of a node, parents included.
    Affine worldTransform(NodeHandle handle) const;
    // The box a node's local geometry covers, before its transform.
    struct Box {
        double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    };
    std::optional<Box> localBounds(const Node& node) const;
    // Nodes under a content point, topmost first, inside `subtree`.
    std::vector<NodeHandle> hitTest(NodeHandle subtree, double x, double y) const;

    std::size_t liveCount() const;

private:
    NodeHandle allocate(NodeKind kind, NodeHandle parent);
    Node& allocateAt(NodeKind kind, NodeHandle parent, double x, double y);
    void detach(Node& node);
    void markRemoved(NodeHandle handle);
    void measureText(Node& node);
    void collectHits(NodeHandle handle, const Affine& parentTransform, Point point, std::vector<NodeHandle>& hits) const;

    GenerationalPool<Node, NodeHandle> nodes;
    std::vector<NodeHandle> removedNodes;
    NodeHandle rootHandle;
    TextMeasurer* textMeasurer = nullptr;
};

}  // namespace engine
