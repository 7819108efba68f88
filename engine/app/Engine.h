#pragma once

#include "engine/app/Backend.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/display/DisplayList.h"
#include "engine/input/InputSink.h"
#include "engine/input/TouchRouter.h"
#include "engine/scene/SceneManager.h"
#include "engine/timer/Timers.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <vector>

namespace engine {

// The engine's services on one clock. A frame step fires the timers that
// fall due, moves tweens, scene effects and emitters, then frees what the
// step removed. Everything happens on the caller's thread.
class Engine final : public InputSink {
public:
    using KeyHandler = std::function<bool(const KeyEvent&)>;

    explicit Engine(Backend& backend, std::uint32_t seed = 1);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void step(double dtMs);
    // Moves the clock by `ms` in steps of at most one frame.
    void advance(double ms, double frameMs = 1000.0 / 60.0);
    void render() { backend.render(displayList); }

    void touch(TouchPhase phase, int touchId, double x, double y) override;
    bool key(const KeyEvent& event) override;
    void quitRequested() override { isQuitting = true; }
    bool shouldQuit() const { return isQuitting; }

    // Listeners see keys newest first, as the platform would hand them on.
    void addKeyHandler(KeyHandler handler) { keyHandlers.push_back(std::move(handler)); }
    void setKeyTrace(std::function<void(const KeyEvent&)> trace) { keyTrace = std::move(trace); }

    // Above every scene and overlay: notices, alerts.
    NodeHandle topLayer() const { return top; }
    // A panel on the top layer that the back key closes before anything
    // else sees the key, as a dialog on a phone does.
    void addModalPanel(NodeHandle panel, std::function<void()> close);
    const ContentMetrics& metrics() const { return backend.metrics(); }

    Backend& backend;
    Clock clock;
    Random random;
    DisplayList displayList;
    Timers timers;
    Tweens tweens;
    SceneManager scenes;

private:
    std::vector<NodeHandle> touchLayers() const;
    void updateEmitters(double dtMs);

    NodeHandle top;
    TouchRouter touchRouter;
    bool closeTopModalPanel(const KeyEvent& event);

    std::vector<KeyHandler> keyHandlers;
    std::vector<std::pair<NodeHandle, std::function<void()>>> modalPanels;
    std::function<void(const KeyEvent&)> keyTrace;
    bool isQuitting = false;
};

}  // namespace engine
