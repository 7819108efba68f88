/*
 * Moves node properties along easing curves, from values captured at the first step to their
 * targets. to, from, fadeIn and blink all hand their tween to add, and update then advances each
 * entry by the clock. Finished, cancelled and orphaned entries are only flagged during the walk
 * and erased after it. Tweens started meanwhile wait in added, so running never reallocates under
 * the loop.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Gives a reference, so the same lookup serves to read a property and to write it.
double& propertyOf(Node& node, TweenProperty property) {
    switch (property) {
    case TweenProperty::x: return node.x;
    case TweenProperty::y: return node.y;
    case TweenProperty::xScale: return node.xScale;
    case TweenProperty::yScale: return node.yScale;
    case TweenProperty::rotation: return node.rotation;
    case TweenProperty::alpha: return node.alpha;
    case TweenProperty::width: return node.width;
    case TweenProperty::height: return node.height;
    case TweenProperty::radius: return node.radius;
    }
    return node.x;
}

TweenHandle Tweens::add(NodeHandle node, Tween tween) {
    Running entry;
    // Ids count from 1, which leaves 0 for the null handle.
    entry.handle = {nextId++};
    entry.node = node;
    entry.tween = std::move(tween);
    entry.startMs = clock.now() + std::max(entry.tween.delay, 0.0);
    // Copied out first, because the entry is moved away on the next line.
    const TweenHandle handle = entry.handle;
    (isUpdating ? added : running).push_back(std::move(entry));
    return handle;
}

TweenHandle Tweens::to(NodeHandle node, Tween tween) {
    if (!displayList.isAlive(node)) return {};
    return add(node, std::move(tween));
}

TweenHandle Tweens::from(NodeHandle node, Tween tween) {
    Node* target = displayList.get(node);
    if (!target) return {};
    // With the node at x = 100 and a given x of 0, the node jumps to 0 and the tween's target
    // becomes 100. The jump happens at once, even when the tween has a delay.
    for (auto& [property, value] : tween.values) std::swap(propertyOf(*target, property), value);
    return add(node, std::move(tween));
}

TweenHandle Tweens::fadeIn(NodeHandle node, double time, std::string tag) {
    Node* target = displayList.get(node);
    if (!target) return {};
    target->alpha = 0.0;
    Tween tween;
    tween.values = {{TweenProperty::alpha, 1.0}};
    tween.time = time;
    tween.tag = std::move(tag);
    return add(node, std::move(tween));
}

TweenHandle Tweens::blink(NodeHandle node, double period, std::string tag) {
    Tween tween;
    // The there-and-back curve returns to the alpha found at the first step: from 1 with a period
    // of 1000, alpha is 0.5 at 250, 0 at 500 and 0.5 again at 750.
    tween.values = {{TweenProperty::alpha, 0.0}};
    tween.time = period;
    tween.iterations = Tween::endless;
    tween.easing = Easing::continuousLoop;
    tween.tag = std::move(tag);
    return to(node, std::move(tween));
}

// Runs at the first step after the delay, not in add, so a delayed tween starts from wherever the
// node is by then. Both vectors keep the order of tween.values, since advance pairs them by index.
// A delta of 10 from a start of 40 gives the target 50.
void Tweens::begin(Running& entry, Node& node) {
    entry.hasBegun = true;
    entry.startValues.clear();
    entry.targetValues.clear();
    for (const auto& [property, value] : entry.tween.values) {
        const double start = propertyOf(node, property);
        entry.startValues.push_back(start);
        entry.targetValues.push_back(entry.tween.isDelta ? start + value : value);
    }
}

bool Tweens::advance(Running& entry, Node& node, double nowMs) {
    if (nowMs < entry.startMs) return false;
    if (!entry.hasBegun) begin(entry, node);
    const double duration = std::max(entry.tween.time, 0.0);
    const double elapsed = nowMs - entry.startMs;
    const int iterations = entry.tween.iterations;
    double progress = 1.0;
    bool isDone = false;
    if (duration <= 0.0) {
        // A tween without duration ends at its first step, which also keeps zero out of the
        // division below.
        isDone = true;
    } else if (iterations > 0 && elapsed >= duration * iterations) {
        isDone = true;
    } else {
        // With a duration of 200, elapsed 450 leaves 50, so the third iteration is at 0.25. An
        // endless tween skips the end test above and keeps wrapping here.
        progress = std::fmod(elapsed, duration) / duration;
    }
    const double share = ease(entry.tween.easing, progress);
    for (std::size_t i = 0; i < entry.startValues.size(); ++i) {
        const double start = entry.startValues[i];
        const double target = entry.targetValues[i];
        // End exactly on the target (or, for the there-and-back curve, the start).
        propertyOf(node, entry.tween.values[i].first) = isDone && entry.tween.easing != Easing::continuousLoop ? target
                                                         : isDone ? start
                                                                  : start + (target - start) * share;
    }
    return isDone;
}

void Tweens::update() {
    const double nowMs = clock.now();
    isUpdating = true;
    std::vector<std::function<void()>> completions;
    for (Running& entry : running) {
        if (entry.isCancelled || entry.isPaused) continue;
        Node* node = displayList.get(entry.node);
        if (!node) {
            // Flagged without queuing onComplete, so a tween whose node is gone ends silently.
            entry.isCancelled = true;
            continue;
        }
        if (advance(entry, *node, nowMs)) {
            // Set before the completions run, so isRunning is already false for this tween inside
            // its own callback.
            entry.isCancelled = true;
            if (entry.tween.onComplete) completions.push_back(std::move(entry.tween.onComplete));
        }
    }
    // Completions run after the walk so they can start, pause or cancel freely.
    for (auto& completion : completions) completion();
    // Still true during the completions, so what they start goes to added and first moves at the
    // next update.
    isUpdating = false;
    std::erase_if(running, [](const Running& entry) { return entry.isCancelled; });
    // A completion may have cancelled a tween that another one just started; such an entry is
    // dropped here.
    for (Running& entry : added)
        if (!entry.isCancelled) running.push_back(std::move(entry));
    added.clear();
}

void Tweens::pauseRunning(Running& entry) {
    if (entry.isPaused) return;
    entry.isPaused = true;
    entry.pausedAtMs = clock.now();
}

void Tweens::resumeRunning(Running& entry) {
    if (!entry.isPaused) return;
    entry.isPaused = false;
    // Shifts the start by the length of the pause: started at 1000, paused at 1200 and resumed at
    // 1700, it now starts at 1500 and goes on from 200 elapsed. A pause within the delay extends
    // it the same way.
    entry.startMs += clock.now() - entry.pausedAtMs;
}

template <typename Predicate>
void Tweens::forEach(Predicate&& matches, void (Tweens::*action)(Running&)) {
    // Both lists are searched, so a completion can also reach tweens started in the same update.
    // The actions only set fields and never add or erase entries, which keeps these loops valid.
    for (Running& entry : running)
        if (!entry.isCancelled && matches(entry)) (this->*action)(entry);
    for (Running& entry : added)
        if (!entry.isCancelled && matches(entry)) (this->*action)(entry);
}

// Only flags the entry, so it can be called during an update; the node keeps the values it has
// reached, and onComplete is not called.
void Tweens::cancel(TweenHandle handle) {
    forEach([&](const Running& entry) { return entry.handle == handle; }, &Tweens::cancelRunning);
}
void Tweens::pauseTag(const std::string& tag) {
    forEach([&](const Running& entry) { return entry.tween.tag == tag; }, &Tweens::pauseRunning);
}
void Tweens::resumeTag(const std::string& tag) {
    forEach([&](const Running& entry) { return entry.tween.tag == tag; }, &Tweens::resumeRunning);
}
void Tweens::cancelTag(const std::string& tag) {
    forEach([&](const Running& entry) { return entry.tween.tag == tag; }, &Tweens::cancelRunning);
}

bool Tweens::isRunning(TweenHandle handle) const {
    // A flagged entry stays in its list until the next clean-up, so finding the handle is not
    // enough.
    auto matches = [&](const Running& entry) { return entry.handle == handle && !entry.isCancelled; };
    return std::any_of(running.begin(), running.end(), matches) || std::any_of(added.begin(), added.end(), matches);
}

}  // namespace engine
