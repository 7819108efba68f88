#pragma once

#include "engine/app/Engine.h"

#include <array>
#include <cstddef>
#include <memory>

namespace engine {

enum class ScrollAxis : std::size_t { horizontal, vertical };

// The view scrolls along each axis whose content extent is larger than the
// view: sideways, up and down, or both.
struct ScrollViewLayout {
    double centreX = 0.0;
    double centreY = 0.0;
    double width = 0.0;
    double height = 0.0;
    double scrollWidth = 0.0;   // extent of the content along x
    double scrollHeight = 0.0;  // extent along y
};

// Drag the view, or fling it and it glides to a stop within its extent. A
// touch that does not drag reaches the control under it, so buttons inside
// still work. The content shows and takes touches only inside the view.
class ScrollView final {
public:
    ScrollView(Engine& engine, NodeHandle parent, const ScrollViewLayout& layout);

    NodeHandle node() const { return state->group; }
    // Children go here, at x from 0 to the larger of width and scrollWidth
    // and y from 0 to the larger of height and scrollHeight.
    NodeHandle content() const { return state->content; }
    // 0 at the start of the axis; grows as the content moves left or up.
    double scrollOffset(ScrollAxis axis) const;

private:
    using Pair = std::array<double, 2>;  // one value per axis, horizontal first
    struct Sample {
        double timeMs = 0.0;
        Pair at{};
    };
    struct State {
        explicit State(Engine& engine) : engine(engine) {}
        Engine& engine;
        NodeHandle group;
        NodeHandle content;
        Pair farEnd{};  // content position at the far end; 0 along an axis that does not scroll
        Pair touchStart{};
        Pair contentStart{};
        bool isDragging = false;
        NodeHandle focus;  // the control that took the touch
        Sample older;
        Sample newer;
        TweenHandle glide;
    };
    static bool onTouch(State& state, const TouchEvent& event);
    static void forward(State& state, const TouchEvent& event);
    static bool isDrag(const State& state, const Pair& at);
    static void moveContent(State& state, const Pair& at);
    static void glide(State& state);

    std::shared_ptr<State> state;
};

}  // namespace engine
