/*
 * Creates a screen's translated title and can later switch its language in place, keeping the same
 * node and handle.
 */
#include "game/screens/ScreenTitle.h"

#include "game/texts/Translations.h"

#include <string>

namespace game {

namespace {
constexpr double titleOfVisible = 0.08;
}

engine::NodeHandle addScreenTitle(engine::Engine& engine, engine::NodeHandle parent, const ScreenTitle& title) {
    engine::TextStyle style;
    // The style owns its strings, since the views in ScreenTitle may end after this call.
    style.text = std::string(translate(title.key, title.language));
    style.fontSize = title.fontSize;
    style.bold = title.bold;
    style.language = std::string(title.language);
    style.color = title.color;
    const engine::ContentMetrics& metrics = engine.metrics();
    return engine.displayList.createText(parent, style, metrics.visibleX(0.5), metrics.visibleY(titleOfVisible));
}

void retitle(engine::DisplayList& displayList, engine::NodeHandle handle, std::string_view key,
             std::string_view language) {
    engine::Node* node = displayList.get(handle);
    // A title already removed is left alone.
    if (!node) return;
    node->text.language = std::string(language);
    displayList.setText(handle, std::string(translate(key, language)));
}

}  // namespace game
