#pragma once

#include "engine/core/Clock.h"
#include "engine/core/GenerationalPool.h"

#include <cstdint>
#include <functional>

namespace engine {

struct TimerHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool isNull() const { return generation == 0; }
    bool operator==(const TimerHandle&) const = default;
};

// Timers on the game clock. A timer fires every `periodMs`, `repeats` times
// (or endlessly); pause keeps what is left of the current period and the
// remaining repeats. Pause, resume and cancel on a finished timer do nothing.
class Timers final {
public:
    static constexpr int endless = -1;
    using Callback = std::function<void(int count)>;  // count: 1 for the first firing

    explicit Timers(Clock& clock) : clock(clock) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    // Zero repeats starts nothing and gives a null handle.
    TimerHandle start(double periodMs, int repeats, Callback callback);
    void pause(TimerHandle handle);
    void resume(TimerHandle handle);
    void cancel(TimerHandle handle);
    bool isPending(TimerHandle handle) const;

    // Moves the clock to `untilMs`, firing every timer that falls due on the
    // way in time order, with the clock set to each firing's due time.
    void advanceTo(double untilMs);

private:
    struct Entry {
        bool isPaused = false;
        double periodMs = 0.0;
        double dueMs = 0.0;
        double remainingMs = 0.0;  // while paused
        int repeatsLeft = 0;       // endless when negative
        int count = 0;
        std::uint64_t order = 0;  // ties fire in start order
        Callback callback;
    };
    // Null when no timer falls due by untilMs.
    TimerHandle nextDue(double untilMs);

    Clock& clock;
    GenerationalPool<Entry, TimerHandle> entries;
    std::uint64_t nextOrder = 0;
};

}  // namespace engine
