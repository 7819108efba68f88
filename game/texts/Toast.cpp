/*
 * Draws a notice as two nodes on the top layer and starts a timer that takes them down again.
 * show, the timer and the destructor all clear through remove, which keeps the two nodes and the
 * timer in step. The engine is held by reference and must outlive the toast.
 */
#include "game/texts/Toast.h"

namespace game {

namespace {
constexpr double defaultDurationMs = 3000.0;
constexpr double edgeOffset = 36.0;
constexpr engine::Color panelFill{1.0, 1.0, 1.0, 0.99};
constexpr engine::Color outlineColor{0.01, 0.47, 0.74, 1.0};
constexpr engine::Color textColor{0.22, 0.28, 0.31, 1.0};

double durationFor(const std::string& word) {
    if (word == "short") return 1500.0;
    if (word == "long") return 5000.0;
    return defaultDurationMs;
}

double yFor(const std::string& gravity, const engine::ContentMetrics& metrics) {
    if (gravity == "top") return edgeOffset;
    if (gravity == "bottom") return metrics.visibleY(1.0) - edgeOffset;
    return metrics.centerY();
}
}  // namespace

Toast::~Toast() { remove(); }

bool Toast::show(const std::string& text, const ToastOptions& options) {
    // Also cancels the old timer. Without that, a 3000 ms notice replaced after 2000 ms would take
    // its successor down 1000 ms later.
    remove();
    engine::DisplayList& displayList = engine.displayList;
    const engine::ContentMetrics& metrics = engine.metrics();
    const double width = metrics.visibleWidth;
    const double x = metrics.centerX();
    const double y = yFor(options.gravity, metrics);

    panel = displayList.createRoundedRect(engine.topLayer(), x, y, width, 0.85 * width, 0.1 * width);
    engine::Node& panelNode = *displayList.get(panel);
    panelNode.fill = engine::Paint::solid(panelFill);
    panelNode.stroke = {4.0, outlineColor};

    engine::TextStyle style;
    style.text = text;
    style.fontSize = 35;
    style.color = textColor;
    style.language = options.language;
    label = displayList.createText(engine.topLayer(), style, x, y);

    // The callback holds this, which is why the destructor has to cancel a timer still running.
    timer = engine.timers.start(durationFor(options.duration), 1, [this](int) { remove(); });
    return true;
}

// Runs with default handles when nothing has been shown yet, and from inside the timer's own
// callback when a notice expires. Clearing the handles afterwards keeps a later call from acting
// on nodes or a timer that are already gone.
void Toast::remove() {
    engine.timers.cancel(timer);
    timer = {};
    engine.displayList.remove(label);
    engine.displayList.remove(panel);
    label = {};
    panel = {};
}

}  // namespace game
