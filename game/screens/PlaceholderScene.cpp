/*
 * Fills the visible area with dark grey and writes the scene's own name in the middle; all of it
 * is made once in create, so a later show adds nothing.
 */
#include "game/screens/PlaceholderScene.h"

namespace game {

void PlaceholderScene::create(const engine::SceneParams&) {
    engine::DisplayList& displayList = context.engine.displayList;
    const engine::ContentMetrics& metrics = context.engine.metrics();
    engine::NodeHandle backdrop = displayList.createRect(view(), metrics.centerX(), metrics.centerY(),
                                                         metrics.visibleWidth, metrics.visibleHeight);
    displayList.get(backdrop)->fill = engine::Paint::solid({0.13, 0.13, 0.13, 1.0});
    engine::TextStyle style;
    style.text = name();
    style.fontSize = 40;
    displayList.createText(view(), style, metrics.centerX(), metrics.centerY());
}

}  // namespace game
