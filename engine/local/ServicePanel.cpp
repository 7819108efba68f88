/*
 * Builds a modal screen from display nodes that share one group on the top layer, so removing that
 * group takes the whole panel away. The title, lines and closing hint are laid out once, in show;
 * a list that changes later needs another show. A backdrop tap and the back key both end in close,
 * and the display list, not a flag, tells whether the panel is up.
 */
#include "engine/local/ServicePanel.h"

#include "engine/app/Engine.h"
#include "engine/ui/ModalVeil.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {
constexpr double titleSize = 40.0;
constexpr double lineSize = 26.0;
constexpr double lineSpacing = 40.0;
constexpr double actionGap = 20.0;
constexpr Color backdropColor{0.08, 0.1, 0.12, 0.94};
constexpr Color titleColor{1.0, 1.0, 1.0, 1.0};
constexpr Color lineColor{0.85, 0.9, 0.92, 1.0};
constexpr Color hintColor{0.55, 0.62, 0.66, 1.0};
constexpr Color actionColor{1.0, 0.45, 0.4, 1.0};
}  // namespace

void ServicePanel::show(const std::string& title, const std::vector<std::string>& lines, const LineAction& lineAction) {
    // The old group goes first, because its handle is overwritten below and nothing could remove
    // it afterwards.
    close();
    DisplayList& displayList = engine.displayList;
    const ContentMetrics& metrics = engine.metrics();
    group = displayList.createGroup(engine.topLayer());

    NodeHandle backdrop = addModalVeil(displayList, group, metrics, backdropColor);
    displayList.get(backdrop)->onTap = [this](const TapEvent&) {
        close();
        return true;
    };

    auto addText = [&](const std::string& text, double size, Color color, double y) {
        TextStyle style;
        style.text = text;
        style.fontSize = size;
        style.color = color;
        return displayList.createText(group, style, metrics.centerX(), y);
    };
    // Above the backdrop, so its tap runs the action instead of closing.
    // The line is centred in the room left of the action, and shrunk when
    // it is wider than that room, so the two never overlap.
    auto addLineWithAction = [&](std::size_t line, double y) {
        const NodeHandle button = addText(lineAction.label, lineSize, actionColor, y);
        Node& action = *displayList.get(button);
        action.anchorX = 1.0;
        action.x = metrics.visibleX(0.95);
        action.id = "serviceLineAction";
        // The handler keeps its own copy of run, since lineAction belongs to the caller and may be
        // gone when the tap comes.
        action.onTap = [run = lineAction.run, line](const TapEvent&) {
            run(line);
            return true;
        };
        const double left = metrics.visibleX(0.05);
        // With left at 30 and a button 100 wide that ends at 640, room is 640 - 100 - 20 - 30 =
        // 490. The text is then centred at 275, and one 700 wide is scaled by 0.7.
        const double room = action.x - action.width - actionGap - left;
        Node& text = *displayList.get(addText(lines[line], lineSize, lineColor, y));
        text.x = left + room / 2.0;
        if (text.width > room) text.xScale = text.yScale = room / text.width;
    };
    double y = metrics.visibleY(0.12);
    addText(title, titleSize, titleColor, y);
    y += 2 * lineSpacing;
    // Lines that would run off the bottom are summed up in one line.
    const double lastY = metrics.visibleY(0.85);
    // If 420 units are left, 10.5 rounds down to 10 rows. Twelve lines then show nine and "and 3
    // more" in the tenth row, while ten lines are all shown. The floor of 1.0 keeps a negative
    // height from being converted to an unsigned count.
    const auto fitting = static_cast<std::size_t>(std::max(1.0, (lastY - y) / lineSpacing));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i + 1 == fitting && lines.size() > fitting) {
            addText("and " + std::to_string(lines.size() - i) + " more", lineSize, lineColor, y);
            break;
        }
        if (lineAction.run)
            addLineWithAction(i, y);
        else
            addText(lines[i], lineSize, lineColor, y);
        y += lineSpacing;
    }
    if (lines.empty()) addText("Nothing yet", lineSize, lineColor, y);
    addText("Tap to close", lineSize, hintColor, metrics.visibleY(0.93));
}

void ServicePanel::close() {
    if (isShown()) engine.displayList.remove(group);
    group = {};
}

bool ServicePanel::isShown() const { return engine.displayList.isAlive(group); }

bool ServicePanel::handleKey(const KeyEvent& event) {
    if (!isShown() || event.name != "back") return false;
    // Only the release closes the panel, but the other phases are claimed too, so the game does
    // not act on a press meant for the panel.
    if (event.phase == "up") close();
    return true;
}

}  // namespace engine
