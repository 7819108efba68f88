#pragma once

#include "engine/core/Clock.h"
#include "engine/display/ContentMetrics.h"
#include "engine/display/DisplayList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEffect.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Named scenes, scene changes with an effect, and one modal overlay that
// reaches the scene below it. The current scene is the target of the latest
// change from the moment that change begins.
class SceneManager final {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    using Trace = std::function<void(const std::string& line)>;

    SceneManager(DisplayList& displayList, Clock& clock, const ContentMetrics& metrics);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void registerScene(const std::string& name, Factory factory);
    bool isRegistered(const std::string& name) const { return factories.count(name) != 0; }

    void gotoScene(const std::string& name, SceneEffect effect, double timeMs, SceneParams params);
    void showOverlay(const std::string& name, SceneEffect effect, double timeMs, SceneParams params);
    void hideOverlay(SceneEffect effect, double timeMs);
    // Runs the scene's destroy before returning; unknown or unloaded names do nothing.
    void removeScene(const std::string& name);
    // Removes every loaded scene but the current one and the overlay.
    void removeHidden();
    // Frees every scene without running its destroy, for the end of a run:
    // what the scenes refer to may be about to go before the manager does.
    void dropAll();
    // The end of a run that the player chose (a quit, the end of a script):
    // every loaded scene's quit, then dropAll.
    void quitAll();

    const std::string& currentSceneName() const { return currentName; }
    Scene* scene(const std::string& name) const;
    Scene* overlay() const;
    const std::string& overlayName() const { return overlayScene; }
    // The scene the overlay was shown over; null once that scene is removed.
    Scene* sceneBelowOverlay() const;
    bool isTransitioning() const { return transition.has_value(); }

    NodeHandle scenesLayer() const { return scenes; }
    NodeHandle overlayLayer() const { return overlays; }

    // Moves running effects to the clock's time and ends those that are done.
    void update();
    // Frees scene objects removed during the step.
    void collectGarbage() { graveyard.clear(); }
    void setTrace(Trace trace) { traceLine = std::move(trace); }

private:
    struct Loaded {
        std::unique_ptr<Scene> scene;
        std::uint64_t loadId = 0;
    };
    struct Transition {
        SceneEffect effect = SceneEffect::none;
        double startMs = 0.0;
        double durationMs = 0.0;
        std::string from;  // leaving scene, "" when none
        std::string to;    // entering scene, "" when the overlay hides
        bool isOverlayShowing = false;
        bool isOverlayHiding = false;
        SceneParams params;  // handed to show "did" too
    };
    struct Request {
        std::string name;
        SceneEffect effect;
        double timeMs;
        SceneParams params;
        bool isOverlay;
    };

    Loaded* loaded(const std::string& name);
    Scene& load(const std::string& name, NodeHandle layer, const SceneParams& params);
    void startGoto(Request request);
    void startOverlay(Request request);
    void finishTransition();
    void startOverlayHide(SceneEffect effect, double timeMs);
    void applyEffect(const Transition& running, double progress);
    void resetView(const std::string& name, bool isVisible);
    void runPending();
    void trace(const std::string& line) const {
        if (traceLine) traceLine(line);
    }

    DisplayList& displayList;
    Clock& clock;
    const ContentMetrics& metrics;
    NodeHandle scenes;
    NodeHandle overlays;
    std::map<std::string, Factory> factories;
    std::map<std::string, Loaded> loadedScenes;
    std::vector<std::unique_ptr<Scene>> graveyard;
    std::string currentName;
    std::string overlayScene;
    std::string overlayParentName;
    std::uint64_t overlayParentLoadId = 0;
    std::uint64_t nextLoadId = 1;
    std::optional<Transition> transition;
    std::deque<Request> pending;
    int dispatchDepth = 0;
    Trace traceLine;
};

}  // namespace engine
