#pragma once

#include <memory>
#include <string>

namespace engine {

class SoundClip {
public:
    virtual ~SoundClip() = default;
};

// Short sound effects. Without an audio device everything still works and
// is silent.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void setMasterVolume(double volume) = 0;  // 0..1
    virtual double masterVolume() const = 0;
    // Path relative to the asset folder, e.g. "audio/tapSFX.ogg"; null when it can't load.
    virtual std::unique_ptr<SoundClip> load(const std::string& path) = 0;
    virtual void play(const SoundClip& clip) = 0;
    virtual void stopAll() = 0;
};

}  // namespace engine
