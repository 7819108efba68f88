#pragma once

#include "engine/core/Clock.h"
#include "engine/display/DisplayList.h"
#include "engine/tween/Easing.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class TweenProperty { x, y, xScale, yScale, rotation, alpha, width, height, radius };

struct TweenHandle {
    std::uint32_t id = 0;
    bool isNull() const { return id == 0; }
    bool operator==(const TweenHandle&) const = default;
};

struct Tween {
    static constexpr int endless = -1;
    std::vector<std::pair<TweenProperty, double>> values;
    double time = 500.0;
    double delay = 0.0;
    int iterations = 1;  // each iteration runs start -> target again
    Easing easing = Easing::linear;
    bool isDelta = false;  // values are added to the start values
    std::string tag;
    std::function<void()> onComplete;
};

// Animations of node properties on the game clock. A tween whose node has
// been removed is dropped without calling back.
class Tweens final {
public:
    Tweens(Clock& clock, DisplayList& displayList) : clock(clock), displayList(displayList) {}
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    TweenHandle to(NodeHandle node, Tween tween);
    // Sets the given values now and animates back to the node's current ones.
    TweenHandle from(NodeHandle node, Tween tween);
    TweenHandle fadeIn(NodeHandle node, double time, std::string tag = {});
    // Fades out and back in once per period, endlessly.
    TweenHandle blink(NodeHandle node, double period, std::string tag = {});

    void cancel(TweenHandle handle);
    void pauseTag(const std::string& tag);
    void resumeTag(const std::string& tag);
    void cancelTag(const std::string& tag);
    bool isRunning(TweenHandle handle) const;

    // Applies every running tween at the clock's current time.
    void update();

private:
    struct Running {
        TweenHandle handle;
        NodeHandle node;
        Tween tween;
        std::vector<double> startValues;
        std::vector<double> targetValues;
        double startMs = 0.0;
        double pausedAtMs = 0.0;
        bool hasBegun = false;
        bool isPaused = false;
        bool isCancelled = false;
    };
    TweenHandle add(NodeHandle node, Tween tween);
    void begin(Running& running, Node& node);
    // True when the tween has run its course.
    bool advance(Running& running, Node& node, double nowMs);
    template <typename Predicate> void forEach(Predicate&& matches, void (Tweens::*action)(Running&));
    void pauseRunning(Running& running);
    void resumeRunning(Running& running);
    void cancelRunning(Running& running) { running.isCancelled = true; }

    Clock& clock;
    DisplayList& displayList;
    std::vector<Running> running;
    std::vector<Running> added;  // started during update; joined after it
    std::uint32_t nextId = 1;
    bool isUpdating = false;
};

double& propertyOf(Node& node, TweenProperty property);

}  // namespace engine
