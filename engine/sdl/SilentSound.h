#pragma once

#include "engine/audio/Sound.h"

#include <algorithm>

namespace engine {

// Sound without an audio device: remembers the volume, loads nothing.
class SilentSound final : public Sound {
public:
    void setMasterVolume(double volume) override { master = std::clamp(volume, 0.0, 1.0); }
    double masterVolume() const override { return master; }
    std::unique_ptr<SoundClip> load(const std::string&) override { return nullptr; }
    void play(const SoundClip&) override {}
    void stopAll() override {}

private:
    double master = 1.0;
};

}  // namespace engine
