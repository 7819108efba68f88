/*
 * Builds two kinds of touch controls out of plain display nodes: a text that dims, and a filled
 * rectangle with a label that swaps its colours. Both functions create their nodes, put the id and
 * a touch listener on one of them and hand back its handle. The listeners keep handles rather than
 * node pointers, and refer to the display list itself, which must therefore outlive them.
 */
#include "game/screens/ConsentButtons.h"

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
                                             // The handle is looked up again on a press change, so
                                             // a text that has been removed in the meantime is
                                             // skipped.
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
    // Copied before the label is moved into the text below, because a moved-from style must not be
    // relied on.
    const engine::Color labelColor = options.label.color;
    // The label is a sibling of the rectangle under the same parent, not its child, so moving or
    // removing the rectangle alone leaves the label where it is.
    const engine::NodeHandle label = displayList.createText(parent, std::move(options.label), options.x, options.y);
    engine::Node& node = *displayList.get(shape);
    node.id = options.id;
    const engine::Paint fill = engine::Paint::solid(options.fill);
    const engine::Paint pressedFill = engine::Paint::solid(options.pressedFill);
    const engine::Stroke pressedStroke = options.pressedStroke.value_or(options.stroke);
    const engine::Color pressedLabelColor = options.pressedLabelColor.value_or(labelColor);
    auto showPressed = [&displayList, shape, label, fill, pressedFill, stroke = options.stroke, pressedStroke,
                        labelColor, pressedLabelColor](bool isPressed) {
        if (engine::Node* shown = displayList.get(shape)) {
            shown->fill = isPressed ? pressedFill : fill;
            shown->stroke = isPressed ? pressedStroke : stroke;
        }
        if (engine::Node* text = displayList.get(label)) text->text.color = isPressed ? pressedLabelColor : labelColor;
    };
    node.fill = fill;
    node.stroke = options.stroke;
    node.onTouch = engine::buttonTouchListener(
        displayList, engine::ButtonTouch{[] { return true; }, std::move(showPressed), std::move(options.onRelease)});
    return shape;
}

}  // namespace game
