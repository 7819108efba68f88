/*
 * Draws a switch from two sibling nodes and flips it through the shared button touch rule. The
 * listener, the OnOffSwitch and its copies share one state, and showState derives the colours and
 * the knob's position from it, both at creation and after each flip.
 */
#include "engine/ui/OnOffSwitch.h"

#include "engine/ui/ButtonTouch.h"

namespace engine {

namespace {
constexpr double knobInset = 3.0;
constexpr double knobRadius = OnOffSwitch::trackHeight / 2.0 - knobInset;
// With a 102 by 62 track the radius is 31 - 3 = 28 and the travel 51 - 3 - 28 = 20, which leaves 3
// units between knob and track end.
constexpr double knobTravel = OnOffSwitch::trackWidth / 2.0 - knobInset - knobRadius;
constexpr Color onGreen{0.3, 0.85, 0.39, 1.0};
constexpr Color offGrey{0.9, 0.9, 0.92, 1.0};
constexpr Color edgeGrey{0.8, 0.8, 0.82, 1.0};
constexpr Color white{1.0, 1.0, 1.0, 1.0};
}  // namespace

OnOffSwitch OnOffSwitch::create(DisplayList& displayList, NodeHandle parent, OnOffSwitchOptions options) {
    auto state = std::make_shared<State>();
    state->isOn = options.isOn;
    state->track =
        displayList.createRoundedRect(parent, options.x, options.y, trackWidth, trackHeight, trackHeight / 2.0);
    state->knob = displayList.createCircle(parent, options.x, options.y, knobRadius);
    Node& knob = *displayList.get(state->knob);
    knob.fill = Paint::solid(white);
    knob.stroke = {1.0, edgeGrey};
    Node& track = *displayList.get(state->track);
    track.id = options.id;
    // The listener keeps the state alive as long as the track lives.
    track.onTouch = buttonTouchListener(
        displayList, ButtonTouch{[] { return true; }, [](bool) {},
                                 [&displayList, state, onRelease = std::move(options.onRelease)] {
                                     state->isOn = !state->isOn;
                                     showState(displayList, *state);
                                     // Runs after the redraw, so the callback meets a switch that
                                     // already shows the new state.
                                     if (onRelease) onRelease(state->isOn);
                                 }});
    // Sets the starting look without calling onRelease.
    showState(displayList, *state);
    return OnOffSwitch(std::move(state));
}

void OnOffSwitch::showState(DisplayList& displayList, const State& state) {
    Node* track = displayList.get(state.track);
    Node* knob = displayList.get(state.knob);
    if (!track || !knob) return;
    track->fill = Paint::solid(state.isOn ? onGreen : offGrey);
    track->stroke = {state.isOn ? 0.0 : 2.0, edgeGrey};
    // Both nodes share a parent, so the track's x is the knob's origin: at x 200 the knob sits at
    // 220 when on and 180 when off.
    knob->x = track->x + (state.isOn ? knobTravel : -knobTravel);
}

}  // namespace engine
