#pragma once

#include "engine/app/Engine.h"

#include <memory>

namespace engine {

struct ScrollViewLayout {
    double centreX = 0.0;
    double centreY = 0.0;
    double width = 0.0;
    double height = 0.0;
    double scrollWidth = 0.0;   // extent of the content along x
    double scrollHeight = 0.0;  // extent along y; above height, it also scrolls vertically
};

// A view that scrolls its content sideways, and up and down when its
// content is taller than the view: drag it, or fling it and it glides to a
// stop within its extent. A touch that does not drag reaches the control
// under it, so buttons inside still work.
class ScrollView final {
public:
    ScrollView(Engine& engine, NodeHandle parent, const ScrollViewLayout& layout);

    NodeHandle node() const { return state->group; }
    // Children go here, at x from 0 to scrollWidth and y from 0 to the
    // larger of height and scrollHeight.
    NodeHandle content() const { return state->content; }
    // 0 at the start; grows as the content moves left.
    double scrollOffset() const;
    // 0 at the top; grows as the content moves up.
    double verticalScrollOffset() const;

private:
    struct Sample {
        double timeMs = 0.0;
        double x = 0.0;
        double y = 0.0;
    };
    struct State {
        explicit State(Engine& engine) : engine(engine) {}
        Engine& engine;
        NodeHandle group;
        NodeHandle content;
        double minX = 0.0;  // content x at the far end
        double minY = 0.0;  // content y at the bottom end
        bool isVertical = false;
        double touchStartX = 0.0;
        double touchStartY = 0.0;
        double contentStartX = 0.0;
        double contentStartY = 0.0;
        bool isDragging = false;
        NodeHandle focus;  // the control that took the touch
        Sample older;
        Sample newer;
        TweenHandle glide;
    };
    static bool onTouch(State& state, const TouchEvent& event);
    static void forward(State& state, const TouchEvent& event);
    static bool isDrag(const State& state, const TouchEvent& event);
    static void moveContent(State& state, const TouchEvent& event);
    static void glide(State& state);

    std::shared_ptr<State> state;
};

}  // namespace engine
