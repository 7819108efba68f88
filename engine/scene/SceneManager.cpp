/*
 * Runs scene changes through a queue of requests and at most one timed transition. gotoScene and
 * showOverlay queue a request, which runPending starts at once unless a hook is running. Starting
 * loads the scene if needed, calls the will hooks and sets transition; update then moves the views
 * until finishTransition calls the did hooks. A new change first brings the running one to its
 * end. Scenes left by gotoScene stay loaded but invisible, while a hidden overlay is removed.
 */
#include "engine/scene/SceneManager.h"

#include "engine/tween/Easing.h"

#include <algorithm>

namespace engine {

namespace {
// Keeps lifecycle calls from re-entering the manager mid-change: requests
// made inside a hook run once the hook has returned.
struct DispatchScope {
    explicit DispatchScope(int& depth) : depth(depth) { ++depth; }
    ~DispatchScope() { --depth; }
    int& depth;
};
}  // namespace

SceneManager::SceneManager(DisplayList& displayList, Clock& clock, const ContentMetrics& metrics)
    : displayList(displayList), clock(clock), metrics(metrics) {
    scenes = displayList.createGroup(displayList.root());
    overlays = displayList.createGroup(displayList.root());
}

void SceneManager::registerScene(const std::string& name, Factory factory) { factories[name] = std::move(factory); }

SceneManager::Loaded* SceneManager::loaded(const std::string& name) {
    auto found = loadedScenes.find(name);
    return found == loadedScenes.end() ? nullptr : &found->second;
}

Scene* SceneManager::scene(const std::string& name) const {
    auto found = loadedScenes.find(name);
    return found == loadedScenes.end() ? nullptr : found->second.scene.get();
}

Scene* SceneManager::overlay() const { return overlayScene.empty() ? nullptr : scene(overlayScene); }

Scene* SceneManager::sceneBelowOverlay() const {
    if (overlayScene.empty()) return nullptr;
    auto found = loadedScenes.find(overlayParentName);
    // The load id tells the original parent from a later scene of the same name: if the parent had
    // id 3, was removed and then loaded again as 8, this returns null.
    if (found == loadedScenes.end() || found->second.loadId != overlayParentLoadId) return nullptr;
    return found->second.scene.get();
}

// A scene that is already loaded only moves to the layer; create does not run again and params go
// unused here.
Scene& SceneManager::load(const std::string& name, NodeHandle layer, const SceneParams& params) {
    if (Loaded* existing = loaded(name)) {
        displayList.insert(layer, existing->scene->viewGroup);
        return *existing->scene;
    }
    // An unregistered name still yields a scene, a plain one whose hooks do nothing.
    auto factory = factories.find(name);
    std::unique_ptr<Scene> made = factory != factories.end() ? factory->second() : std::make_unique<Scene>();
    made->sceneName = name;
    made->viewGroup = displayList.createGroup(layer);
    Scene& scene = *made;
    // Stored before create runs, so the scene can be found by name from inside its own create.
    loadedScenes[name] = Loaded{std::move(made), nextLoadId++};
    DispatchScope scope(dispatchDepth);
    scene.create(params);
    return scene;
}

void SceneManager::gotoScene(const std::string& name, SceneEffect effect, double timeMs, SceneParams params) {
    pending.push_back({name, effect, timeMs, std::move(params), false});
    if (dispatchDepth == 0) runPending();
}

void SceneManager::showOverlay(const std::string& name, SceneEffect effect, double timeMs, SceneParams params) {
    pending.push_back({name, effect, timeMs, std::move(params), true});
    if (dispatchDepth == 0) runPending();
}

void SceneManager::runPending() {
    while (!pending.empty()) {
        // Taken off the queue before it starts, because hooks run by the start may queue more;
        // those follow in order in this same loop.
        Request request = std::move(pending.front());
        pending.pop_front();
        if (request.isOverlay)
            startOverlay(std::move(request));
        else
            startGoto(std::move(request));
    }
}

void SceneManager::startGoto(Request request) {
    if (transition) finishTransition();
    if (!overlayScene.empty()) startOverlayHide(SceneEffect::none, 0.0);
    // Going to the current scene again leaves from empty, so it gets no hide, just show will and
    // did.
    const std::string from = currentName == request.name ? std::string() : currentName;
    currentName = request.name;
    trace("scene " + request.name);
    if (Loaded* leaving = loaded(from)) {
        DispatchScope scope(dispatchDepth);
        leaving->scene->hide(Phase::will);
    }
    Scene& entering = load(request.name, scenes, request.params);
    resetView(request.name, true);
    transition = Transition{request.effect, clock.now(), request.timeMs, from, request.name, false, false, request.params};
    applyEffect(*transition, 0.0);
    {
        DispatchScope scope(dispatchDepth);
        entering.show(Phase::will, request.params);
    }
    // A change without duration ends now, so show did comes before this returns. The show hook may
    // have removed the scene, which clears the transition's target, hence the check.
    if (request.timeMs <= 0.0 && transition && transition->to == request.name) finishTransition();
}

void SceneManager::startOverlay(Request request) {
    if (transition) finishTransition();
    if (!overlayScene.empty()) startOverlayHide(SceneEffect::none, 0.0);
    overlayScene = request.name;
    overlayParentName = currentName;
    const Loaded* parent = loaded(currentName);
    overlayParentLoadId = parent ? parent->loadId : 0;
    trace("overlay " + request.name);
    Scene& shown = load(request.name, overlays, request.params);
    resetView(request.name, true);
    transition = Transition{request.effect, clock.now(), request.timeMs, "", request.name, true, false, request.params};
    applyEffect(*transition, 0.0);
    {
        DispatchScope scope(dispatchDepth);
        shown.show(Phase::will, request.params);
    }
    if (request.timeMs <= 0.0 && transition && transition->isOverlayShowing) finishTransition();
}

void SceneManager::hideOverlay(SceneEffect effect, double timeMs) {
    if (overlayScene.empty()) return;
    if (transition) finishTransition();
    // The transition just finished may have been this overlay's own hide, which removes it and
    // clears overlayScene.
    if (overlayScene.empty()) return;
    startOverlayHide(effect, timeMs);
    if (dispatchDepth == 0) runPending();
}

// The overlay still reaches the scene below in its hide "did"; its removal
// at the end of the hide clears it.
void SceneManager::startOverlayHide(SceneEffect effect, double timeMs) {
    trace("overlay hidden");
    if (Loaded* shown = loaded(overlayScene)) {
        DispatchScope scope(dispatchDepth);
        shown->scene->hide(Phase::will);
    }
    // The empty target marks a hide for applyEffect, which then spends the whole time on the
    // leaving view.
    transition = Transition{effect, clock.now(), timeMs, overlayScene, "", false, true, {}};
    if (timeMs <= 0.0) finishTransition();
}

void SceneManager::finishTransition() {
    // Copied and cleared before any hook runs, so that a hook which starts or ends a change does
    // not finish this one a second time.
    Transition done = *transition;
    transition.reset();
    applyEffect(done, 1.0);
    if (done.isOverlayHiding) {
        const std::string name = done.from;
        if (Loaded* hidden = loaded(name)) {
            DispatchScope scope(dispatchDepth);
            hidden->scene->hide(Phase::did);
        }
        removeScene(name);
        return;
    }
    if (!done.from.empty() && loaded(done.from)) {
        resetView(done.from, false);
        DispatchScope scope(dispatchDepth);
        loaded(done.from)->scene->hide(Phase::did);
    }
    // Looked up only now, because the hide hook above may have removed the entering scene.
    if (!done.to.empty() && loaded(done.to)) {
        resetView(done.to, true);
        DispatchScope scope(dispatchDepth);
        loaded(done.to)->scene->show(Phase::did, done.params);
    }
}

// The scene is unlinked from the map, the transition and the overlay before destroy runs, so a
// lookup by name no longer finds it. Its view goes after destroy, which can still use it.
void SceneManager::removeScene(const std::string& name) {
    auto found = loadedScenes.find(name);
    if (found == loadedScenes.end()) return;
    std::unique_ptr<Scene> removed = std::move(found->second.scene);
    loadedScenes.erase(found);
    if (transition) {
        if (transition->from == name) transition->from.clear();
        if (transition->to == name) transition->to.clear();
    }
    if (overlayScene == name) overlayScene.clear();
    {
        DispatchScope scope(dispatchDepth);
        removed->destroy();
    }
    displayList.remove(removed->viewGroup);
    // The scene may be removing itself from inside one of its own callbacks.
    graveyard.push_back(std::move(removed));
}

void SceneManager::dropAll() {
    pending.clear();
    transition.reset();
    overlayScene.clear();
    loadedScenes.clear();
    graveyard.clear();
}

void SceneManager::quitAll() {
    // Names are copied first because a quit hook may remove scenes, which would invalidate an
    // iterator into the map; each is looked up again before its call.
    std::vector<std::string> names;
    for (const auto& [name, entry] : loadedScenes) names.push_back(name);
    {
        // Changes requested by quit hooks only queue up here, and dropAll then discards them.
        DispatchScope scope(dispatchDepth);
        for (const std::string& name : names)
            if (Loaded* entry = loaded(name)) entry->scene->quit();
    }
    dropAll();
}

// While a scene change runs, currentName is already the target, so the leaving scene is removed
// too and gets no hide did.
void SceneManager::removeHidden() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : loadedScenes)
        if (name != currentName && name != overlayScene) names.push_back(name);
    for (const std::string& name : names) removeScene(name);
}

void SceneManager::update() {
    if (!transition) return;
    const double elapsed = clock.now() - transition->startMs;
    if (elapsed >= transition->durationMs) {
        finishTransition();
    } else {
        applyEffect(*transition, elapsed / transition->durationMs);
    }
    if (dispatchDepth == 0) runPending();
}

void SceneManager::resetView(const std::string& name, bool isVisible) {
    Loaded* entry = loaded(name);
    if (!entry) return;
    if (Node* view = displayList.get(entry->scene->viewGroup)) {
        view->x = view->y = 0.0;
        view->xScale = view->yScale = 1.0;
        view->alpha = 1.0;
        view->isVisible = isVisible;
    }
}

// Each effect sets absolute values from progress, so a call does not build on the one before. It
// changes just the properties it uses; resetView supplies the rest for an entering view.
void SceneManager::applyEffect(const Transition& running, double progress) {
    Loaded* leavingEntry = running.from.empty() ? nullptr : loaded(running.from);
    Loaded* enteringEntry = running.to.empty() ? nullptr : loaded(running.to);
    Node* leaving = leavingEntry ? displayList.get(leavingEntry->scene->viewGroup) : nullptr;
    Node* entering = enteringEntry ? displayList.get(enteringEntry->scene->viewGroup) : nullptr;
    const double p = std::clamp(progress, 0.0, 1.0);
    const double slide = ease(Easing::outCubic, p);
    // Two-part effects use the first half to take the old scene away and the
    // second to bring the new one in; a hiding overlay uses the whole time.
    const bool isSplit = running.to.empty();
    // At p 0.25 firstHalf is 0.5 and secondHalf 0; at 0.75 they are 1 and 0.5. For a hiding
    // overlay firstHalf equals p.
    const double firstHalf = isSplit ? p : std::min(p * 2.0, 1.0);
    const double secondHalf = std::max(p * 2.0 - 1.0, 0.0);
    // Scales about the content centre: with centerX 160 and scale 1.5, x becomes -80, and the
    // centre stays at 160 * 1.5 - 80 = 160.
    auto zoom = [&](Node* view, double scale) {
        if (!view) return;
        view->xScale = view->yScale = scale;
        view->x = metrics.centerX() * (1.0 - scale);
        view->y = metrics.centerY() * (1.0 - scale);
    };
    switch (running.effect) {
    case SceneEffect::none:
        break;
    case SceneEffect::fromBottom:
        // In a scene change the leaving view stays in place while the new one slides in; only a
        // hiding overlay slides out itself.
        if (entering) entering->y = metrics.visibleHeight * (1.0 - slide);
        if (leaving && isSplit) leaving->y = metrics.visibleHeight * slide;
        break;
    case SceneEffect::fromTop:
        if (entering) entering->y = -metrics.visibleHeight * (1.0 - slide);
        if (leaving && isSplit) leaving->y = -metrics.visibleHeight * slide;
        break;
    case SceneEffect::crossFade:
        if (leaving) leaving->alpha = 1.0 - p;
        if (entering) entering->alpha = p;
        break;
    case SceneEffect::fade:
        if (leaving) leaving->alpha = 1.0 - firstHalf;
        if (entering) entering->alpha = secondHalf;
        break;
    case SceneEffect::zoomInOutFade:
        if (leaving) {
            zoom(leaving, 1.0 + firstHalf);
            leaving->alpha = 1.0 - firstHalf;
        }
        if (entering) {
            zoom(entering, 2.0 - secondHalf);
            entering->alpha = secondHalf;
        }
        break;
    case SceneEffect::zoomOutIn:
        // The old view shrinks to nothing by the halfway point, then the new one grows from
        // nothing.
        if (leaving) zoom(leaving, 1.0 - firstHalf);
        if (entering) zoom(entering, secondHalf);
        break;
    }
}

}  // namespace engine
