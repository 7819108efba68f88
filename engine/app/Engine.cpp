/*
 * Carries time and input through the engine's services. A step moves the shared clock by way of
 * the timers, and tweens and scenes then read the new time from it, while emitters are given the
 * step's length. Touches go to the layers open at that moment; keys go to the newest modal panel,
 * then to the handlers until one takes them.
 */
#include "engine/app/Engine.h"

#include "engine/particles/ParticleEmitter.h"

#include <algorithm>

namespace engine {

Engine::Engine(Backend& backendToUse, std::uint32_t seed)
    : backend(backendToUse),
      random(seed),
      timers(clock),
      tweens(clock, displayList),
      scenes(displayList, clock, backendToUse.metrics()),
      top(displayList.createGroup(displayList.root())),
      touchRouter(displayList, [this] { return touchLayers(); }) {
    displayList.setTextMeasurer(&backend.textMeasurer());
}

std::vector<NodeHandle> Engine::touchLayers() const {
    // A scene takes no touch that began before it finished entering, so a tap
    // aimed at the leaving scene never lands on the one sliding in. The
    // overlay is modal: while one is up the scenes below take no touches.
    if (scenes.isTransitioning()) return {top};
    if (scenes.overlay()) return {top, scenes.overlayLayer()};
    return {top, scenes.overlayLayer(), scenes.scenesLayer()};
}

void Engine::step(double dtMs) {
    timers.advanceTo(clock.now() + dtMs);
    tweens.update();
    scenes.update();
    updateEmitters(dtMs);
    displayList.sweep();
    scenes.collectGarbage();
}

void Engine::advance(double ms, double frameMs) {
    // The tiny limit keeps rounding left by the subtractions from costing an extra step. By
    // default 40 ms makes two steps of about 16.7 and one of 6.7.
    while (ms > 1e-9) {
        const double dt = std::min(ms, frameMs);
        step(dt);
        ms -= dt;
    }
}

void Engine::updateEmitters(double dtMs) {
    std::vector<NodeHandle> pending{displayList.root()};
    while (!pending.empty()) {
        Node* node = displayList.get(pending.back());
        pending.pop_back();
        // A handle whose node is gone gives null, and the walk goes on with the rest.
        if (!node) continue;
        if (node->emitter) node->emitter->update(dtMs);
        pending.insert(pending.end(), node->children.begin(), node->children.end());
    }
}

void Engine::touch(TouchPhase phase, int touchId, double x, double y) { touchRouter.touch(phase, touchId, x, y); }

void Engine::addModalPanel(NodeHandle panel, std::function<void()> close) {
    modalPanels.emplace_back(panel, std::move(close));
}

bool Engine::closeTopModalPanel(const KeyEvent& event) {
    // A panel removed without its close being called must not go on swallowing the back key.
    std::erase_if(modalPanels, [this](const auto& entry) { return !displayList.isAlive(entry.first); });
    if (modalPanels.empty() || event.name != "back") return false;
    if (event.phase == "up") {
        // Moved out and popped before the call, so that close may itself add a panel.
        std::function<void()> close = std::move(modalPanels.back().second);
        modalPanels.pop_back();
        if (close) close();
    }
    // The press is taken as well as the release, so no handler sees half a keystroke.
    return true;
}

bool Engine::key(const KeyEvent& event) {
    if (keyTrace) keyTrace(event);
    if (closeTopModalPanel(event)) return true;
    for (auto handler = keyHandlers.rbegin(); handler != keyHandlers.rend(); ++handler)
        if ((*handler)(event)) return true;
    return false;
}

}  // namespace engine
