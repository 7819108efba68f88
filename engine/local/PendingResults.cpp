/*
 * Starts a game timer for each result and keeps its handle, so that cancelAll can stop those still
 * pending; each new result first sweeps out the handles that are finished.
 */
#include "engine/local/PendingResults.h"

#include <algorithm>

namespace engine {

void PendingResults::after(double delayMs, std::function<void()> deliver) {
    std::erase_if(handles, [this](TimerHandle handle) { return !timers.isPending(handle); });
    handles.push_back(timers.start(delayMs, 1, [deliver = std::move(deliver)](int) { deliver(); }));
}

void PendingResults::cancelAll() {
    for (TimerHandle handle : handles) timers.cancel(handle);
    handles.clear();
}

}  // namespace engine
