#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double dragSlop = 12.0;       // content units before a touch becomes a drag
constexpr double glideMs = 750.0;
constexpr double stillAfterMs = 100.0;  // a finger held this long before lifting does not fling
}  // namespace

ScrollView::ScrollView(Engine& engine, NodeHandle parent, const ScrollViewLayout& layout)
    : state(std::make_shared<State>(engine)) {
    DisplayList& displayList = engine.displayList;
    state->group = displayList.createGroup(parent);
    Node& group = *displayList.get(state->group);
    group.x = layout.centreX - layout.width / 2.0;
    group.y = layout.centreY - layout.height / 2.0;
    state->content = displayList.createGroup(state->group);
    state->minX = std::min(0.0, layout.width - layout.scrollWidth);

    // Above the content, so it sees every touch first and hands taps on.
    const NodeHandle catcher =
        displayList.createRect(state->group, layout.width / 2.0, layout.height / 2.0, layout.width, layout.height);
    Node& catcherNode = *displayList.get(catcher);
    catcherNode.isVisible = false;
    catcherNode.isHitTestable = true;
    catcherNode.onTouch = [held = state](const TouchEvent& event) { return onTouch(*held, event); };
}

double ScrollView::scrollOffset() const {
    const Node* content = state->engine.displayList.get(state->content);
    return content ? -content->x : 0.0;
}

bool ScrollView::onTouch(State& state, const TouchEvent& event) {
    DisplayList& displayList = state.engine.displayList;
    Node* content = displayList.get(state.content);
    if (!content) return false;
    const double now = state.engine.clock.now();
    switch (event.phase) {
    case TouchPhase::began:
        state.engine.tweens.cancel(state.glide);
        state.touchStartX = event.x;
        state.contentStartX = content->x;
        state.isDragging = false;
        state.older = state.newer = {now, event.x};
        state.focus = {};
        for (NodeHandle hit : displayList.hitTest(state.content, event.x, event.y)) {
            const Node* node = displayList.get(hit);
            if (!node || !node->onTouch) continue;
            TouchListener listener = node->onTouch;
            TouchEvent targeted = event;
            targeted.target = hit;
            if (listener(targeted)) {
                state.focus = hit;
                break;
            }
        }
        return true;
    case TouchPhase::moved:
        if (now > state.newer.timeMs) state.older = state.newer;
        state.newer = {now, event.x};
        if (!state.isDragging && std::abs(event.x - state.touchStartX) > dragSlop) {
            state.isDragging = true;
            TouchEvent cancelled = event;
            cancelled.phase = TouchPhase::cancelled;
            forward(state, cancelled);
            state.focus = {};
        }
        if (state.isDragging)
            moveContent(state, state.contentStartX + event.x - state.touchStartX);
        else
            forward(state, event);
        return true;
    case TouchPhase::ended:
        if (state.isDragging) {
            // A lift usually repeats the last move's position; only a new one is a sample.
            if (event.x != state.newer.x && now > state.newer.timeMs) {
                state.older = state.newer;
                state.newer = {now, event.x};
            }
            moveContent(state, state.contentStartX + event.x - state.touchStartX);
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
    const Node* node = state.engine.displayList.get(state.focus);
    if (!node || !node->onTouch) return;
    TouchListener listener = node->onTouch;
    TouchEvent targeted = event;
    targeted.target = state.focus;
    listener(targeted);
}

void ScrollView::moveContent(State& state, double x) {
    if (Node* content = state.engine.displayList.get(state.content)) content->x = std::clamp(x, state.minX, 0.0);
}

void ScrollView::glide(State& state) {
    const Node* content = state.engine.displayList.get(state.content);
    const double span = state.newer.timeMs - state.older.timeMs;
    const bool isHeldStill = state.engine.clock.now() - state.newer.timeMs > stillAfterMs;
    if (!content || span <= 0.0 || isHeldStill) return;
    const double velocity = (state.newer.x - state.older.x) / span;  // units per ms
    // An out-cubic glide starts at three times its mean speed: so the
    // content leaves the finger at the speed it had.
    const double target = std::clamp(content->x + velocity * glideMs / 3.0, state.minX, 0.0);
    Tween tween;
    tween.values = {{TweenProperty::x, target}};
    tween.time = glideMs;
    tween.easing = Easing::outCubic;
    state.glide = state.engine.tweens.to(state.content, std::move(tween));
}

}  // namespace engine
