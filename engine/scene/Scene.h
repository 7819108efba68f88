#pragma once

#include "engine/display/NodeHandle.h"
#include "engine/scene/SceneParams.h"

#include <string>

namespace engine {

enum class Phase { will, did };

// One screen. The scene manager calls the hooks in this order: `create`
// once per load, then `show` will/did on every entry, `hide` will/did on
// every exit, and `destroy` once when the scene is removed, or `quit` when
// the run ends first.
class Scene {
public:
    virtual ~Scene() = default;
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Builds the view; the view group exists already.
    virtual void create(const SceneParams& params) { (void)params; }
    virtual void show(Phase phase, const SceneParams& params) { (void)phase, (void)params; }
    virtual void hide(Phase phase) { (void)phase; }
    // Releases what the scene still holds; the view is removed right after.
    virtual void destroy() {}
    // The run ends with the scene still loaded: keeps what the player would
    // lose. No other hook follows it.
    virtual void quit() {}

    const std::string& name() const { return sceneName; }
    NodeHandle view() const { return viewGroup; }

private:
    friend class SceneManager;
    std::string sceneName;
    NodeHandle viewGroup;
};

}  // namespace engine
