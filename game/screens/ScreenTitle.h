#pragma once

#include "engine/app/Engine.h"
#include "engine/display/Color.h"

#include <string_view>

namespace game {

struct ScreenTitle {
    std::string_view key;  // looked up in the translations
    std::string_view language;
    double fontSize = 50.0;
    bool bold = false;
    engine::Color color;
};

// The title centred at the top of the visible area.
engine::NodeHandle addScreenTitle(engine::Engine& engine, engine::NodeHandle parent, const ScreenTitle& title);

// Shows the title's text in another language, in that language's font.
void retitle(engine::DisplayList& displayList, engine::NodeHandle handle, std::string_view key,
             std::string_view language);

}  // namespace game
