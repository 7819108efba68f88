#pragma once

#include "engine/app/Engine.h"

#include <string>

namespace game {

// Words of `duration` ("short", "normal", "long") and `gravity` ("center",
// "top", "bottom"); an empty or unknown word takes the default, 3000 ms at
// the centre. `language` picks the font for the text's script.
struct ToastOptions {
    std::string duration;
    std::string gravity;
    std::string language = "en";
};

// Short notices above every scene: a white panel with one line of text on
// the engine's top layer, so scene changes leave it alone. One at a time.
class Toast final {
public:
    explicit Toast(engine::Engine& engine) : engine(engine) {}
    ~Toast();
    Toast(const Toast&) = delete;
    Toast& operator=(const Toast&) = delete;

    // Replaces the notice shown, if any, for the new one's whole duration.
    bool show(const std::string& text, const ToastOptions& options = {});

    bool isShown() const { return engine.displayList.isAlive(panel); }
    engine::NodeHandle panelNode() const { return panel; }
    engine::NodeHandle labelNode() const { return label; }

private:
    void remove();

    engine::Engine& engine;
    engine::NodeHandle panel;
    engine::NodeHandle label;
    engine::TimerHandle timer;
};

}  // namespace game
