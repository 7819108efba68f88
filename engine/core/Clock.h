#pragma once

namespace engine {

// Game time in milliseconds. Only the frame step moves it; tests move it by hand.
class Clock final {
public:
    double now() const { return currentMs; }
    void set(double ms) { currentMs = ms; }

private:
    double currentMs = 0.0;
};

}  // namespace engine
