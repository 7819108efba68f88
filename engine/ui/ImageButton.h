#pragma once

#include "engine/display/DisplayList.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct ImageButtonOptions {
    ImageSheetHandle sheet;
    int defaultFrame = 0;
    int overFrame = 0;  // shown while pressed
    std::string id;     // names the action; scripts find the button by it
    double x = 0.0;
    double y = 0.0;
    std::function<void()> onRelease;
};

// A button drawn from two frames of a sprite sheet. It acts when a touch
// that began on it ends on it. A disabled button is drawn at alpha 0.5 and
// lets touches through. Copies refer to the same button.
class ImageButton final {
public:
    static ImageButton create(DisplayList& displayList, NodeHandle parent, ImageButtonOptions options);

    NodeHandle node() const { return handle; }
    bool isEnabled() const { return state->isEnabled; }
    // Also sets the alpha: 1 when enabled, 0.5 when not.
    void setEnabled(bool enabled);

private:
    struct State {
        bool isEnabled = true;
    };
    ImageButton(DisplayList& displayList, NodeHandle handle, std::shared_ptr<State> state)
        : displayList(&displayList), handle(handle), state(std::move(state)) {}

    DisplayList* displayList;
    NodeHandle handle;
    std::shared_ptr<State> state;
};

// Shows another frame of the node's sheet at that frame's size.
void setImageFrame(Node& node, int frame);

}  // namespace engine
