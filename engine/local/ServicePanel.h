#pragma once

#include "engine/display/NodeHandle.h"
#include "engine/input/KeyEvent.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;

// A service's own screen over the game: a title and a list of lines on the
// top layer, closed by a tap anywhere or by the back key. It swallows every
// touch while shown, as a platform activity would.
class ServicePanel final {
public:
    explicit ServicePanel(Engine& engine) : engine(engine) {}
    ~ServicePanel() { close(); }
    ServicePanel(const ServicePanel&) = delete;
    ServicePanel& operator=(const ServicePanel&) = delete;

    // A button at the end of every line, told which line it was pressed on.
    struct LineAction {
        std::string label;
        std::function<void(std::size_t line)> run;
    };

    // Replaces what is shown.
    void show(const std::string& title, const std::vector<std::string>& lines, const LineAction& lineAction = {});
    void close();
    bool isShown() const;
    // True when the key was meant for the panel.
    bool handleKey(const KeyEvent& event);

private:
    Engine& engine;
    NodeHandle group;
};

}  // namespace engine
