/*
 * Builds a modal alert as one display group on the engine's top layer: a veil, a panel, two texts
 * and a row of buttons. The texts are created first and measured, and the panel's height and the
 * vertical positions follow from those measurements. A button's listener and the callback given to
 * the engine both close the alert by removing the group, which takes its children with it. The
 * listeners hold the display list by reference, so it must outlive them.
 */
#include "engine/ui/AlertPanel.h"

#include "engine/ui/ButtonTouch.h"
#include "engine/ui/ModalVeil.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

constexpr double padding = 28.0;
constexpr double gap = 18.0;
constexpr double buttonHeight = 84.0;
constexpr Color veilColor{0.0, 0.0, 0.0, 0.45};
constexpr Color panelColor{0.98, 0.98, 0.98, 1.0};
constexpr Color titleColor{0.1, 0.1, 0.1, 1.0};
constexpr Color textColor{0.3, 0.3, 0.3, 1.0};
constexpr Color buttonColor{0.16, 0.45, 0.85, 1.0};
constexpr Color pressedColor{0.1, 0.3, 0.6, 1.0};

// Created at the origin because the final position depends on the measured height; placeAt moves
// the node afterwards.
NodeHandle addText(DisplayList& displayList, NodeHandle parent, const std::string& text, double size, bool bold,
                   Color color, double wrapWidth) {
    TextStyle style;
    style.text = text;
    style.fontSize = size;
    style.bold = bold;
    style.color = color;
    style.wrapWidth = wrapWidth;
    return displayList.createText(parent, style, 0.0, 0.0);
}

double heightOf(const DisplayList& displayList, NodeHandle handle) {
    const Node* node = displayList.get(handle);
    return node ? node->height : 0.0;
}

void placeAt(DisplayList& displayList, NodeHandle handle, double x, double y) {
    if (Node* node = displayList.get(handle)) {
        node->x = x;
        node->y = y;
    }
}

}  // namespace

NodeHandle showAlert(Engine& engine, Alert alert) {
    DisplayList& displayList = engine.displayList;
    const ContentMetrics& metrics = engine.metrics();
    const NodeHandle group = displayList.createGroup(engine.topLayer());
    const double centreX = metrics.visibleX(0.5);
    const double centreY = metrics.visibleY(0.5);

    // Added before the panel so that it lies beneath it and above the scenes.
    addModalVeil(displayList, group, metrics, veilColor);

    // At a visible width of 640 the panel is 576 wide and its inside 520; from about 733 upwards
    // the cap holds it at 660 and 604.
    const double panelWidth = std::min(metrics.visibleWidth * 0.9, 660.0);
    const double innerWidth = panelWidth - 2.0 * padding;
    // The height stays 0 until the wrapped texts have been measured below.
    const NodeHandle panel = displayList.createRoundedRect(group, centreX, centreY, panelWidth, 0.0, 24.0);
    Node& panelNode = *displayList.get(panel);
    panelNode.fill = Paint::solid(panelColor);
    swallowTouches(panelNode);

    const NodeHandle title = addText(displayList, group, alert.title, 38.0, true, titleColor, innerWidth);
    const NodeHandle text = addText(displayList, group, alert.text, 28.0, false, textColor, innerWidth);
    const double titleHeight = heightOf(displayList, title);
    const double textHeight = heightOf(displayList, text);
    const bool hasButtons = !alert.buttons.empty();
    // With a title 40 high and a text 60 high this gives 28 + 40 + 18 + 60 + 18 + 84 + 28 = 276,
    // or 174 without buttons.
    const double panelHeight = padding + titleHeight + gap + textHeight + (hasButtons ? gap + buttonHeight : 0.0) + padding;
    displayList.get(panel)->height = panelHeight;

    // Nodes are placed by their centres, while y walks down from the panel's inner top edge. It
    // ends on the centre line of the buttons.
    double y = centreY - panelHeight / 2.0 + padding;
    placeAt(displayList, title, centreX, y + titleHeight / 2.0);
    y += titleHeight + gap;
    placeAt(displayList, text, centreX, y + textHeight / 2.0);
    y += textHeight + gap + buttonHeight / 2.0;

    const double count = static_cast<double>(alert.buttons.size());
    // Two buttons in an inside of 604 get (604 - 18) / 2 = 293 each, centred 155.5 left and right
    // of centreX. Without buttons the division by zero is skipped.
    const double buttonWidth = hasButtons ? (innerWidth - gap * (count - 1.0)) / count : 0.0;
    double x = centreX - innerWidth / 2.0 + buttonWidth / 2.0;
    for (AlertButton& entry : alert.buttons) {
        const NodeHandle button = displayList.createRoundedRect(group, x, y, buttonWidth, buttonHeight, 16.0);
        displayList.get(button)->fill = Paint::solid(buttonColor);
        const NodeHandle label = addText(displayList, group, entry.label, 32.0, true, {1.0, 1.0, 1.0, 1.0}, 0.0);
        placeAt(displayList, label, x, y);
        displayList.get(button)->onTouch = buttonTouchListener(
            displayList, ButtonTouch{
                             [] { return true; },
                             [&displayList, button](bool isPressed) {
                                 if (Node* shown = displayList.get(button))
                                     shown->fill = Paint::solid(isPressed ? pressedColor : buttonColor);
                             },
                             [&displayList, group, action = std::move(entry.action)] {
                                 displayList.remove(group);
                                 // Calling an empty std::function would throw, and an entry may
                                 // come without an action.
                                 if (action) action();
                             },
                         });
        x += buttonWidth + gap;
    }
    engine.addModalPanel(group, [&displayList, group] { displayList.remove(group); });
    return group;
}

}  // namespace engine
