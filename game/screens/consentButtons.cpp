/*
 * Builds two kinds of tappable button on the display list, a bare text and a filled rounded
 * rectangle with a label. Each builder creates its node, sets the id, hangs a touch listener on it
 * and returns the handle. The listener gets a callback that changes the look while pressed and the
 * caller's onRelease, moved in from the options.
 */
#include "game/screens/consentButtons.h"

#include "engine/ui/ButtonTouch.h"

namespace game {

namespace {
constexpr double pressedTextAlpha = 0.4;
}

engine::NodeHandle addTextButton(engine::DisplayList& displayList, engine::NodeHandle parent,
                                 TextButtonOptions options) {
    const engine::NodeHandle text = displayList.createText(parent, std::move(options.label), options.x, options.y);
    engine::Node& node = *displayList.get(text);
    node.id = options.id;
    node.onTouch = engine::buttonTouchListener(
        displayList, engine::ButtonTouch{[] { return true; },
                                         [&displayList, text](bool isPressed) {
                                             // The node is looked up by handle at each press
                                             // change because the listener can run long after this
                                             // function, and get gives null for a node that is
                                             // gone.
                                             if (engine::Node* shown = displayList.get(text))
                                                 shown->alpha = isPressed ? pressedTextAlpha : 1.0;
                                         },
                                         std::move(options.onRelease)});
    return text;
}

engine::NodeHandle addLabelButton(engine::DisplayList& displayList, engine::NodeHandle parent,
                                  LabelButtonOptions options) {
    const engine::NodeHandle shape = displayList.createRoundedRect(parent, options.x, options.y, options.width,
                                                                   options.height, options.cornerRadius);
    engine::Node& node = *displayList.get(shape);
    node.id = options.id;
    node.fill = engine::Paint::solid(options.fill);
    node.stroke = options.stroke;
    node.onTouch = engine::buttonTouchListener(
        displayList, engine::ButtonTouch{[] { return true; },
                                         [&displayList, shape, fill = options.fill,
                                          pressedFill = options.pressedFill](bool isPressed) {
                                             if (engine::Node* shown = displayList.get(shape))
                                                 shown->fill = engine::Paint::solid(isPressed ? pressedFill : fill);
                                         },
                                         std::move(options.onRelease)});
    // The label is a sibling of the shape under the same parent, placed at the same x and y. The
    // returned handle names the shape alone, and so do the id and the listener.
    displayList.createText(parent, std::move(options.label), options.x, options.y);
    return shape;
}

}  // namespace game
