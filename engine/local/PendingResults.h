#pragma once

#include "engine/timer/Timers.h"

#include <functional>
#include <vector>

namespace engine {

// Results of a local service that arrive after a delay on the game clock.
// The owner's destructor drops those still on their way, so no timer calls
// into a service that is gone.
class PendingResults final {
public:
    explicit PendingResults(Timers& timers) : timers(timers) {}
    ~PendingResults() { cancelAll(); }
    PendingResults(const PendingResults&) = delete;
    PendingResults& operator=(const PendingResults&) = delete;

    void after(double delayMs, std::function<void()> deliver);
    void cancelAll();

private:
    Timers& timers;
    std::vector<TimerHandle> handles;
};

}  // namespace engine
