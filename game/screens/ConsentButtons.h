#pragma once

#include "engine/display/DisplayList.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

struct TextButtonOptions {
    std::string id;
    engine::TextStyle label;
    double x = 0.0;  // centre
    double y = 0.0;
    std::function<void()> onRelease;
};

struct LabelButtonOptions {
    std::string id;
    engine::TextStyle label;
    double x = 0.0;  // centre
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    double cornerRadius = 0.0;
    engine::Color fill;
    engine::Color pressedFill;
    engine::Stroke stroke;
    std::function<void()> onRelease;
    std::optional<engine::Stroke> pressedStroke = std::nullopt;     // else the stroke stays while pressed
    std::optional<engine::Color> pressedLabelColor = std::nullopt;  // else the label keeps its color
};

// A text that acts like a link: dimmed while pressed, it acts when a touch
// that began on it ends on it. Returns the text, which bears the id.
engine::NodeHandle addTextButton(engine::DisplayList& displayList, engine::NodeHandle parent,
                                 TextButtonOptions options);

// A label on a filled rounded rectangle with a stroke, filled otherwise while
// pressed (and, when asked, outlined and labelled otherwise too). Returns the rectangle, which takes the touches and bears the id.
engine::NodeHandle addLabelButton(engine::DisplayList& displayList, engine::NodeHandle parent,
                                  LabelButtonOptions options);

}  // namespace game
