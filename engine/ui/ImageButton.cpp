/*
 * Creates a sprite button whose look and enabled flag are driven through the shared button touch
 * rule. The flag lives in a state shared by the listener and by the copies of the ImageButton, so
 * setEnabled on one copy reaches them all.
 */
#include "engine/ui/ImageButton.h"

#include "engine/ui/ButtonTouch.h"

namespace engine {

namespace {
constexpr double disabledAlpha = 0.5;
}

void setImageFrame(Node& node, int frame) {
    // Without a sheet or with an unknown frame number the node keeps its current frame and size.
    if (!node.sheet || !node.sheet->info || !node.sheet->info->hasFrame(frame)) return;
    const SheetFrame& rect = node.sheet->info->frame(frame);
    node.frame = frame;
    node.width = rect.width;
    node.height = rect.height;
}

ImageButton ImageButton::create(DisplayList& displayList, NodeHandle parent, ImageButtonOptions options) {
    const NodeHandle handle = displayList.createImage(parent, options.sheet, options.defaultFrame);
    auto state = std::make_shared<State>();
    Node& node = *displayList.get(handle);
    node.x = options.x;
    node.y = options.y;
    node.id = options.id;
    const int defaultFrame = options.defaultFrame;
    const int overFrame = options.overFrame;
    node.onTouch = buttonTouchListener(
        displayList, ButtonTouch{
                         [state] { return state->isEnabled; },
                         [&displayList, handle, defaultFrame, overFrame](bool isPressed) {
                             // Looked up by handle at each change, because the node may have been
                             // removed since.
                             if (Node* shown = displayList.get(handle))
                                 setImageFrame(*shown, isPressed ? overFrame : defaultFrame);
                         },
                         std::move(options.onRelease),
                     });
    return ImageButton(displayList, handle, std::move(state));
}

void ImageButton::setEnabled(bool enabled) {
    // The flag is set even when the node is gone; only the alpha needs a live node.
    state->isEnabled = enabled;
    if (Node* node = displayList->get(handle)) node->alpha = enabled ? 1.0 : disabledAlpha;
}

}  // namespace engine
