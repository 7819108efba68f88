#pragma once

#include "engine/display/DisplayList.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct OnOffSwitchOptions {
    std::string id;  // scripts find the switch by it
    double x = 0.0;  // centre
    double y = 0.0;
    bool isOn = true;
    std::function<void(bool isOn)> onRelease;  // with the new state
};

// An on/off switch drawn from shapes: a rounded track, green when on and
// grey when off, with a white knob at the end of its state. It flips when a
// touch that began on it ends on it. Copies refer to the same switch.
class OnOffSwitch final {
public:
    // The track's size, for laying out around the switch.
    static constexpr double trackWidth = 102.0;
    static constexpr double trackHeight = 62.0;

    static OnOffSwitch create(DisplayList& displayList, NodeHandle parent, OnOffSwitchOptions options);

    // The track, which takes the touches and bears the id.
    NodeHandle node() const { return state->track; }
    bool isOn() const { return state->isOn; }

private:
    struct State {
        NodeHandle track;
        NodeHandle knob;
        bool isOn = true;
    };
    explicit OnOffSwitch(std::shared_ptr<State> state) : state(std::move(state)) {}
    static void showState(DisplayList& displayList, const State& state);

    std::shared_ptr<State> state;
};

}  // namespace engine
