/*
 * Keeps the display tree in a pool of nodes linked by handles, where a parent lists its children
 * in drawing order and a child names its parent. The create functions take a node from allocate
 * and fill in what its kind needs. Removal has two stages: remove unlinks a subtree and marks it,
 * so that get no longer finds it, and sweep later releases the slots. Hit testing carries
 * transforms down the tree and undoes them to test the point in each node's own units.
 */
#include "engine/display/DisplayList.h"

#include "engine/display/TextEstimate.h"
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cassert>

namespace engine {

// The root has a null parent, which is where worldTransform stops climbing.
DisplayList::DisplayList() { rootHandle = allocate(NodeKind::group, {}); }

NodeHandle DisplayList::allocate(NodeKind kind, NodeHandle parent) {
    const NodeHandle handle = nodes.acquire();
    Node& node = *nodes.get(handle);
    node.kind = kind;
    node.self = handle;
    // With a null or removed parent the node is still created, but stays outside the tree until it
    // is inserted somewhere.
    if (Node* parentNode = get(parent)) {
        node.parent = parent;
        parentNode->children.push_back(handle);
    }
    return handle;
}

Node& DisplayList::allocateAt(NodeKind kind, NodeHandle parent, double x, double y) {
    Node& node = *get(allocate(kind, parent));
    node.x = x;
    node.y = y;
    return node;
}

Node* DisplayList::get(NodeHandle handle) {
    Node* node = nodes.get(handle);
    // Marked nodes keep their slots until sweep, so the flag has to be checked as well as the
    // handle.
    return node != nullptr && !node->isRemoved ? node : nullptr;
}

const Node* DisplayList::get(NodeHandle handle) const { return const_cast<DisplayList*>(this)->get(handle); }

NodeHandle DisplayList::createGroup(NodeHandle parent) { return allocate(NodeKind::group, parent); }

NodeHandle DisplayList::createImage(NodeHandle parent, ImageSheetHandle sheet, int frame) {
    NodeHandle handle = allocate(NodeKind::image, parent);
    Node& node = *get(handle);
    if (sheet && sheet->info && sheet->info->hasFrame(frame)) {
        const SheetFrame& rect = sheet->info->frame(frame);
        node.width = rect.width;
        node.height = rect.height;
    } else {
        // A missing sheet draws nothing; a bad frame number is a caller's mistake.
        assert((!sheet || !sheet->info) && "image frame outside its sheet");
        // With asserts compiled out, a bad number ends up as frame 0 and the node gets no size
        // from the sheet.
        frame = 0;
    }
    node.sheet = std::move(sheet);
    node.frame = frame;
    return handle;
}

NodeHandle DisplayList::createCircle(NodeHandle parent, double x, double y, double radius) {
    Node& node = allocateAt(NodeKind::circle, parent, x, y);
    node.radius = radius;
    return node.self;
}

NodeHandle DisplayList::createRect(NodeHandle parent, double x, double y, double width, double height) {
    Node& node = allocateAt(NodeKind::rect, parent, x, y);
    node.width = width;
    node.height = height;
    return node.self;
}

NodeHandle DisplayList::createRoundedRect(NodeHandle parent, double x, double y, double width, double height,
                                          double cornerRadius) {
    NodeHandle handle = createRect(parent, x, y, width, height);
    Node& node = *get(handle);
    node.kind = NodeKind::roundedRect;
    node.cornerRadius = cornerRadius;
    return handle;
}

NodeHandle DisplayList::createPolygon(NodeHandle parent, double x, double y, std::vector<Point> vertices) {
    Node& node = allocateAt(NodeKind::polygon, parent, x, y);
    // Vertices are kept around the centre of their bounding box, as the
    // polygon is positioned by that centre.
    if (!vertices.empty()) {
        auto [minX, maxX] = std::minmax_element(vertices.begin(), vertices.end(),
                                                [](Point p, Point q) { return p.x < q.x; });
        auto [minY, maxY] = std::minmax_element(vertices.begin(), vertices.end(),
                                                [](Point p, Point q) { return p.y < q.y; });
        // Centre and size are taken before the loop rewrites the vertices, because the iterators
        // point into them. Corners (0, 0), (10, 0), (0, 20) have their centre at (5, 10) and
        // become (-5, -10), (5, -10), (-5, 10).
        const double centerX = (minX->x + maxX->x) / 2.0;
        const double centerY = (minY->y + maxY->y) / 2.0;
        node.width = maxX->x - minX->x;
        node.height = maxY->y - minY->y;
        for (Point& vertex : vertices) vertex = {vertex.x - centerX, vertex.y - centerY};
    }
    node.points = std::move(vertices);
    return node.self;
}

NodeHandle DisplayList::createText(NodeHandle parent, TextStyle style, double x, double y) {
    Node& node = allocateAt(NodeKind::text, parent, x, y);
    node.text = std::move(style);
    measureText(node);
    return node.self;
}

NodeHandle DisplayList::createEmitter(NodeHandle parent, const EmitterParams& params, Random& random, double x,
                                      double y) {
    Node& node = allocateAt(NodeKind::emitter, parent, x, y);
    node.emitter = std::make_unique<ParticleEmitter>(params, random);
    // The node carries the emitter's own blend factors in place of the defaults.
    node.blendSource = params.blendFuncSource;
    node.blendDestination = params.blendFuncDestination;
    return node.self;
}

void DisplayList::setText(NodeHandle handle, const std::string& text) {
    Node* node = get(handle);
    // An unchanged string returns early and is not measured again.
    if (!node || node->kind != NodeKind::text || node->text.text == text) return;
    node->text.text = text;
    measureText(*node);
}

void DisplayList::setFontSize(NodeHandle handle, double fontSize) {
    Node* node = get(handle);
    if (!node || node->kind != NodeKind::text || node->text.fontSize == fontSize) return;
    node->text.fontSize = fontSize;
    measureText(*node);
}

void DisplayList::measureText(Node& node) {
    // Setting a measurer does not revisit existing texts: one sized by the estimate keeps that
    // size until its string or font size changes.
    const TextMeasurer::Size size = textMeasurer ? textMeasurer->measure(node.text) : estimateTextSize(node.text);
    node.width = size.width;
    node.height = size.height;
}

void DisplayList::detach(Node& node) {
    if (Node* parent = get(node.parent)) {
        auto& siblings = parent->children;
        // Erasing this way keeps the other siblings in order, and so keeps what is drawn on top of
        // what.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), node.self), siblings.end());
    }
    node.parent = {};
}

void DisplayList::markRemoved(NodeHandle handle) {
    Node* node = get(handle);
    // A node that is already marked no longer resolves, so each handle enters removedNodes once
    // and sweep releases its slot once.
    if (!node) return;
    for (NodeHandle child : node->children) markRemoved(child);
    node->isRemoved = true;
    node->onTouch = nullptr;
    node->onTap = nullptr;
    removedNodes.push_back(handle);
}

void DisplayList::remove(NodeHandle handle) {
    Node* node = get(handle);
    if (!node || handle == rootHandle) return;
    // Only the top of the subtree needs unlinking, as its parent lives on; the links below it join
    // nodes that are all marked.
    detach(*node);
    markRemoved(handle);
}

void DisplayList::insert(NodeHandle parent, NodeHandle child) {
    Node* parentNode = get(parent);
    Node* childNode = get(child);
    if (!parentNode || !childNode || parent == child) return;
    // Detaching first keeps the child in one list only, and lets a second insert under the same
    // parent raise it to the top. Its own x, y, scale and rotation stay as they are, so it moves
    // on screen if the new parent's transform differs.
    detach(*childNode);
    childNode->parent = parent;
    parentNode->children.push_back(child);
}

void DisplayList::insertAtBottom(NodeHandle parent, NodeHandle child) {
    Node* parentNode = get(parent);
    Node* childNode = get(child);
    if (!parentNode || !childNode || parent == child) return;
    detach(*childNode);
    childNode->parent = parent;
    // The first child is drawn first, so the front of the list lies beneath the other siblings.
    parentNode->children.insert(parentNode->children.begin(), child);
}

void DisplayList::sweep() {
    for (NodeHandle handle : removedNodes) nodes.release(handle);
    removedNodes.clear();
}

Affine DisplayList::worldTransform(NodeHandle handle) const {
    const Node* node = get(handle);
    if (!node) return {};
    Affine local = node->localTransform();
    if (node->parent.isNull()) return local;
    // The parent's transform is applied last: a node at (10, 0) in a group at (100, 50) with scale
    // 2 lands at (120, 50). A dead handle gives the identity.
    return worldTransform(node->parent).then(local);
}

std::optional<DisplayList::Box> DisplayList::localBounds(const Node& node) const {
    switch (node.kind) {
    case NodeKind::group:
    case NodeKind::emitter:
        // Without a box these are never hit themselves; a group's children are tested on their
        // own.
        return std::nullopt;
    case NodeKind::circle:
        return Box{-node.radius, -node.radius, node.radius, node.radius};
    case NodeKind::image: {
        double width = node.width;
        double height = node.height;
        // A trimmed frame's object spans its untrimmed box.
        if (node.sheet && node.sheet->info && node.sheet->info->hasFrame(node.frame)) {
            const SheetFrame& frame = node.sheet->info->frame(node.frame);
            if (frame.width > 0 && frame.height > 0) {
                // Keeps the node's resize factor: a frame trimmed from 50 to 40 wide and drawn at
                // 80 spans 80 * 50 / 40 = 100. The check above avoids dividing by zero.
                width = node.width * frame.untrimmedWidth() / frame.width;
                height = node.height * frame.untrimmedHeight() / frame.height;
            }
        }
        return Box{-node.anchorX * width, -node.anchorY * height, (1.0 - node.anchorX) * width,
                   (1.0 - node.anchorY) * height};
    }
    case NodeKind::polygon:
        // The anchor plays no part here, because createPolygon stores the vertices around the
        // box's centre.
        return Box{-node.width / 2.0, -node.height / 2.0, node.width / 2.0, node.height / 2.0};
    case NodeKind::rect:
    case NodeKind::roundedRect:
    case NodeKind::text:
        return Box{-node.anchorX * node.width, -node.anchorY * node.height, (1.0 - node.anchorX) * node.width,
                   (1.0 - node.anchorY) * node.height};
    }
    return std::nullopt;
}

// Circles and polygons are tested by their true outline. Other kinds use the box, so a rounded
// rect also takes touches in its cut-off corners.
static bool isInside(const Node& node, const DisplayList::Box& box, Point local) {
    if (node.kind == NodeKind::circle) return local.x * local.x + local.y * local.y <= node.radius * node.radius;
    if (node.kind == NodeKind::polygon && node.points.size() >= 3) {
        bool inside = false;
        for (std::size_t i = 0, j = node.points.size() - 1; i < node.points.size(); j = i++) {
            const Point& p = node.points[i];
            const Point& q = node.points[j];
            // Even-odd rule: each edge crossed on the way from the point towards larger x flips
            // the result, which also works for concave outlines. Comparing both ends with the same
            // > counts a shared corner consistently and skips level edges, whose height of 0 would
            // be the divisor.
            if ((p.y > local.y) != (q.y > local.y) && local.x < (q.x - p.x) * (local.y - p.y) / (q.y - p.y) + p.x)
                inside = !inside;
        }
        return inside;
    }
    return local.x >= box.left && local.x <= box.right && local.y >= box.top && local.y <= box.bottom;
}

// The frame starts at the node's origin whatever its anchor, unlike the box from localBounds. A
// transform squashed to nothing, such as scale 0, has no inverse and lets no touch in.
static bool isInsideClip(const Node& node, const Affine& transform, Point point) {
    if (!transform.isInvertible()) return false;
    const Point local = transform.applyInverse(point);
    return local.x >= 0.0 && local.x <= node.width && local.y >= 0.0 && local.y <= node.height;
}

void DisplayList::collectHits(NodeHandle handle, const Affine& parentTransform, Point point,
                              std::vector<NodeHandle>& hits) const {
    const Node* node = get(handle);
    if (!node) return;
    // Invisible groups hide their children from touches too; an invisible
    // leaf still takes touches when it asks to.
    const bool isShown = node->isVisible && node->alpha > 0.0;
    // Only isVisible stops the walk here: the children of a group with alpha 0 are still tested.
    if (node->kind == NodeKind::group && !node->isVisible) return;
    const Affine transform = parentTransform.then(node->localTransform());
    // A point outside the frame rules out the whole subtree, the clipping node included.
    if (node->clipsChildren && !isInsideClip(*node, transform, point)) return;
    // Children are drawn over their parent and later ones over earlier ones, so walking them
    // backwards before testing the node itself leaves hits ordered topmost first.
    for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
        collectHits(*child, transform, point, hits);
    if (!isShown && !node->isHitTestable) return;
    std::optional<Box> box = localBounds(*node);
    if (!box || !transform.isInvertible()) return;
    if (isInside(*node, *box, transform.applyInverse(point))) hits.push_back(handle);
}

std::vector<NodeHandle> DisplayList::hitTest(NodeHandle subtree, double x, double y) const {
    std::vector<NodeHandle> hits;
    const Node* node = get(subtree);
    if (!node) return hits;
    // Stops at the parent, since collectHits applies the subtree's own transform. The ancestors'
    // visibility and clipping are not consulted.
    Affine parentTransform = node->parent.isNull() ? Affine{} : worldTransform(node->parent);
    collectHits(subtree, parentTransform, {x, y}, hits);
    return hits;
}

std::size_t DisplayList::liveCount() const {
    std::size_t count = 0;
    nodes.forEach([&count](NodeHandle, const Node& node) {
        // Removed nodes stay in the pool until sweep and must be skipped. The root counts, so a
        // new list reports 1.
        if (!node.isRemoved) ++count;
    });
    return count;
}

}  // namespace engine
