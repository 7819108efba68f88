#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double dragSlop = 12.0;       // content units before a touch becomes a drag
constexpr double glideMs = 750.0;
constexpr double stillAfterMs = 100.0;  // a finger held this long before lifting does not fling
constexpr std::array<TweenProperty, 2> axisProperties{TweenProperty::x, TweenProperty::y};

// Hands the touch to one control as if it had hit it; true when the control took it.
bool deliver(const DisplayList& displayList, NodeHandle control, const TouchEvent& event) {
    const Node* node = displayList.get(control);
    if (!node || !node->onTouch) return false;
    TouchListener listener = node->onTouch;  // a copy: the listener may add or remove nodes
    TouchEvent targeted = event;
    targeted.target = control;
    return listener(targeted);
}

double& position(Node& node, std::size_t axis) { return axis == 0 ? node.x : node.y; }

}  // namespace

ScrollView::ScrollView(Engine& engine, NodeHandle parent, const ScrollViewLayout& layout)
    : state(std::make_shared<State>(engine)) {
    DisplayList& displayList = engine.displayList;
    state->group = displayList.createGroup(parent);
    Node& group = *displayList.get(state->group);
    group.x = layout.centreX - layout.width / 2.0;
    group.y = layout.centreY - layout.height / 2.0;
    group.width = layout.width;
    group.height = layout.height;
    group.clipsChildren = true;
    state->content = displayList.createGroup(state->group);
    state->farEnd = {std::min(0.0, layout.width - layout.scrollWidth),
                     std::min(0.0, layout.height - layout.scrollHeight)};

    // Above the content, so it sees every touch first and hands taps on.
    const NodeHandle catcher =
        displayList.createRect(state->group, layout.width / 2.0, layout.height / 2.0, layout.width, layout.height);
    Node& catcherNode = *displayList.get(catcher);
    catcherNode.isVisible = false;
    catcherNode.isHitTestable = true;
    catcherNode.onTouch = [held = state](const TouchEvent& event) { return onTouch(*held, event); };
}

double ScrollView::scrollOffset(ScrollAxis axis) const {
    Node* content = state->engine.displayList.get(state->content);
    return content ? -position(*content, static_cast<std::size_t>(axis)) : 0.0;
}

bool ScrollView::onTouch(State& state, const TouchEvent& event) {
    DisplayList& displayList = state.engine.displayList;
    Node* content = displayList.get(state.content);
    if (!content) return false;
    const double now = state.engine.clock.now();
    const Pair at{event.x, event.y};
    switch (event.phase) {
    case TouchPhase::began:
        state.engine.tweens.cancel(state.glide);
        state.touchStart = at;
        state.contentStart = {content->x, content->y};
        state.isDragging = false;
        state.older = state.newer = {now, at};
        state.focus = {};
        for (NodeHandle hit : displayList.hitTest(state.content, event.x, event.y)) {
            if (deliver(displayList, hit, event)) {
                state.focus = hit;
                break;
            }
        }
        return true;
    case TouchPhase::moved:
        if (now > state.newer.timeMs) state.older = state.newer;
        state.newer = {now, at};
        if (!state.isDragging && isDrag(state, at)) {
            state.isDragging = true;
            TouchEvent cancelled = event;
            cancelled.phase = TouchPhase::cancelled;
            forward(state, cancelled);
            state.focus = {};
        }
        if (state.isDragging)
            moveContent(state, at);
        else
            forward(state, event);
        return true;
    case TouchPhase::ended:
        if (state.isDragging) {
            // A lift usually repeats the last move's position; only a new one is a sample.
            if (at != state.newer.at && now > state.newer.timeMs) {
                state.older = state.newer;
                state.newer = {now, at};
            }
            moveContent(state, at);
            glide(state);
        } else {
            forward(state, event);
        }
        state.focus = {};
        return true;
    case TouchPhase::cancelled:
        forward(state, event);
        state.focus = {};
        return true;
    }
    return true;
}

void ScrollView::forward(State& state, const TouchEvent& event) {
    deliver(state.engine.displayList, state.focus, event);
}

// Along an axis the view does not scroll, a finger may wander without
// taking the touch from the control under it.
bool ScrollView::isDrag(const State& state, const Pair& at) {
    for (std::size_t axis = 0; axis < 2; ++axis)
        if (state.farEnd[axis] < 0.0 && std::abs(at[axis] - state.touchStart[axis]) > dragSlop) return true;
    return false;
}

void ScrollView::moveContent(State& state, const Pair& at) {
    Node* content = state.engine.displayList.get(state.content);
    if (!content) return;
    for (std::size_t axis = 0; axis < 2; ++axis)
        position(*content, axis) =
            std::clamp(state.contentStart[axis] + at[axis] - state.touchStart[axis], state.farEnd[axis], 0.0);
}

void ScrollView::glide(State& state) {
    Node* content = state.engine.displayList.get(state.content);
    const double span = state.newer.timeMs - state.older.timeMs;
    const bool isHeldStill = state.engine.clock.now() - state.newer.timeMs > stillAfterMs;
    if (!content || span <= 0.0 || isHeldStill) return;
    Tween tween;
    for (std::size_t axis = 0; axis < 2; ++axis) {
        // Units per ms. An out-cubic glide starts at three times its mean
        // speed: so the content leaves the finger at the speed it had.
        const double velocity = (state.newer.at[axis] - state.older.at[axis]) / span;
        tween.values.emplace_back(axisProperties[axis], std::clamp(position(*content, axis) + velocity * glideMs / 3.0,
                                                                   state.farEnd[axis], 0.0));
    }
    tween.time = glideMs;
    tween.easing = Easing::outCubic;
    state.glide = state.engine.tweens.to(state.content, std::move(tween));
}

}  // namespace engine
