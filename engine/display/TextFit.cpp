#include "engine/display/TextFit.h"

namespace engine {

namespace {
// Hinting makes a width grow a little faster than its size: a few steps down close the gap.
constexpr double stepDown = 0.97;
constexpr int stepsAllowed = 8;
}  // namespace

void setTextWithin(DisplayList& displayList, NodeHandle handle, const std::string& text, double fontSize,
                   double maxWidth) {
    const Node* node = displayList.get(handle);
    if (!node || node->kind != NodeKind::text) return;
    displayList.setText(handle, text);
    displayList.setFontSize(handle, fontSize);
    if (node->width <= maxWidth || maxWidth <= 0.0) return;
    displayList.setFontSize(handle, fontSize * maxWidth / node->width);
    for (int step = 0; step < stepsAllowed && node->width > maxWidth; ++step)
        displayList.setFontSize(handle, node->text.fontSize * stepDown);
}

}  // namespace engine
