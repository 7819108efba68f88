/*
 * Runs callbacks on the game clock by stepping from one due time to the next. advanceTo asks
 * nextDue for the earliest unpaused entry, sets the clock to it, books the next firing and only
 * then calls back, until nothing is due. Callbacks may therefore start, pause or cancel timers,
 * and the next search sees the change.
 */
#include "engine/timer/Timers.h"

#include <algorithm>

namespace engine {

TimerHandle Timers::start(double periodMs, int repeats, Callback callback) {
    if (repeats == 0 || !callback) return {};
    const TimerHandle handle = entries.acquire();
    Entry& entry = *entries.get(handle);
    entry.periodMs = std::max(periodMs, 0.0);
    entry.dueMs = clock.now() + entry.periodMs;
    entry.repeatsLeft = repeats < 0 ? endless : repeats;
    entry.order = nextOrder++;
    entry.callback = std::move(callback);
    return handle;
}

void Timers::pause(TimerHandle handle) {
    Entry* entry = entries.get(handle);
    if (!entry || entry->isPaused) return;
    entry->isPaused = true;
    // Due at 500 and paused at 380 keeps 120; resumed at 1000, it falls due at 1120.
    entry->remainingMs = std::max(entry->dueMs - clock.now(), 0.0);
}

void Timers::resume(TimerHandle handle) {
    Entry* entry = entries.get(handle);
    if (!entry || !entry->isPaused) return;
    entry->isPaused = false;
    entry->dueMs = clock.now() + entry->remainingMs;
}

void Timers::cancel(TimerHandle handle) { entries.release(handle); }

bool Timers::isPending(TimerHandle handle) const { return entries.get(handle) != nullptr; }

TimerHandle Timers::nextDue(double untilMs) {
    TimerHandle bestHandle;
    const Entry* best = nullptr;
    entries.forEach([&](TimerHandle handle, const Entry& entry) {
        if (entry.isPaused || entry.dueMs > untilMs) return;
        if (!best || entry.dueMs < best->dueMs || (entry.dueMs == best->dueMs && entry.order < best->order)) {
            best = &entry;
            bestHandle = handle;
        }
    });
    return bestHandle;
}

void Timers::advanceTo(double untilMs) {
    for (TimerHandle handle = nextDue(untilMs); !handle.isNull(); handle = nextDue(untilMs)) {
        Entry* entry = entries.get(handle);
        // An overdue timer must not turn the clock back.
        clock.set(std::max(clock.now(), entry->dueMs));
        const int count = ++entry->count;
        // Three repeats count down 2, 1, 0 and the third is last; a negative count is never
        // touched.
        const bool isLast = entry->repeatsLeft > 0 && --entry->repeatsLeft == 0;
        // A zero period would fire forever within one step; wait a step instead.
        entry->dueMs += entry->periodMs > 0.0 ? entry->periodMs : (untilMs - entry->dueMs) + 1e-6;
        // The callback may start timers (growing `entries`) or cancel this one.
        Callback callback = isLast ? std::move(entry->callback) : entry->callback;
        // Released before the call, so the timer is no longer pending inside its own last
        // callback.
        if (isLast) cancel(handle);
        callback(count);
    }
    clock.set(std::max(clock.now(), untilMs));
}

}  // namespace engine
