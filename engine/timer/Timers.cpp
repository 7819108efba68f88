#include "engine/timer/Timers.h"

#include <algorithm>

namespace engine {

TimerHandle Timers::start(double periodMs, int repeats, Callback callback) {
    if (repeats == 0 || !callback) return {};
    std::uint32_t index;
    if (!freeEntries.empty()) {
        index = freeEntries.back();
        freeEntries.pop_back();
    } else {
        index = static_cast<std::uint32_t>(entries.size());
        entries.emplace_back();
    }
    Entry& entry = entries[index];
    entry.isActive = true;
    entry.isPaused = false;
    entry.periodMs = std::max(periodMs, 0.0);
    entry.dueMs = clock.now() + entry.periodMs;
    entry.repeatsLeft = repeats < 0 ? endless : repeats;
    entry.count = 0;
    entry.order = nextOrder++;
    entry.callback = std::move(callback);
    return {index, entry.generation};
}

Timers::Entry* Timers::find(TimerHandle handle) {
    if (handle.isNull() || handle.index >= entries.size()) return nullptr;
    Entry& entry = entries[handle.index];
    return entry.isActive && entry.generation == handle.generation ? &entry : nullptr;
}

const Timers::Entry* Timers::find(TimerHandle handle) const { return const_cast<Timers*>(this)->find(handle); }

void Timers::pause(TimerHandle handle) {
    Entry* entry = find(handle);
    if (!entry || entry->isPaused) return;
    entry->isPaused = true;
    entry->remainingMs = std::max(entry->dueMs - clock.now(), 0.0);
}

void Timers::resume(TimerHandle handle) {
    Entry* entry = find(handle);
    if (!entry || !entry->isPaused) return;
    entry->isPaused = false;
    entry->dueMs = clock.now() + entry->remainingMs;
}

void Timers::cancel(TimerHandle handle) {
    Entry* entry = find(handle);
    if (!entry) return;
    entry->isActive = false;
    entry->callback = nullptr;
    ++entry->generation;
    freeEntries.push_back(handle.index);
}

bool Timers::isPending(TimerHandle handle) const { return find(handle) != nullptr; }

bool Timers::isPaused(TimerHandle handle) const {
    const Entry* entry = find(handle);
    return entry && entry->isPaused;
}

Timers::Entry* Timers::nextDue(double untilMs) {
    Entry* best = nullptr;
    for (Entry& entry : entries) {
        if (!entry.isActive || entry.isPaused || entry.dueMs > untilMs) continue;
        if (!best || entry.dueMs < best->dueMs || (entry.dueMs == best->dueMs && entry.order < best->order))
            best = &entry;
    }
    return best;
}

void Timers::advanceTo(double untilMs) {
    while (Entry* entry = nextDue(untilMs)) {
        clock.set(std::max(clock.now(), entry->dueMs));
        const TimerHandle handle{static_cast<std::uint32_t>(entry - entries.data()), entry->generation};
        const int count = ++entry->count;
        const bool isLast = entry->repeatsLeft > 0 && --entry->repeatsLeft == 0;
        // A zero period would fire forever within one step; wait a step instead.
        entry->dueMs += entry->periodMs > 0.0 ? entry->periodMs : (untilMs - entry->dueMs) + 1e-6;
        // The callback may start timers (growing `entries`) or cancel this one.
        Callback callback = isLast ? std::move(entry->callback) : entry->callback;
        if (isLast) cancel(handle);
        callback(count);
    }
    clock.set(std::max(clock.now(), untilMs));
}

}  // namespace engine
