#pragma once

#include "engine/audio/Sound.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Opens the sound it stands for when the first clip is loaded: a run that
// never plays one (the menus, a screenshot) neither opens an audio device
// nor waits for it to drain when quitting.
class DeferredSound final : public Sound {
public:
    using Opener = std::function<std::unique_ptr<Sound>()>;
    explicit DeferredSound(Opener opener);

    void setMasterVolume(double volume) override;
    double masterVolume() const override;
    std::unique_ptr<SoundClip> load(const std::string& path) override;
    void play(const SoundClip& clip) override;
    void stopAll() override;

private:
    Opener open;
    std::unique_ptr<Sound> opened;
    double master = 1.0;
};

}  // namespace engine
