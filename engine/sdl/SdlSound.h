#pragma once

#include "engine/audio/Sound.h"

#include <memory>
#include <set>
#include <string>

namespace engine {

// Sound effects through SDL_mixer.
class SdlSound final : public Sound {
public:
    // Opens the mixer, on the dummy driver if the real one fails; without
    // any device the result is silent. Never fails.
    static std::unique_ptr<Sound> open(std::string assetDir);

    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void setMasterVolume(double volume) override;
    double masterVolume() const override { return master; }
    std::unique_ptr<SoundClip> load(const std::string& path) override;
    void play(const SoundClip& clip) override;
    void stopAll() override;

private:
    explicit SdlSound(std::string assetDir);

    std::string assetDir;
    double master = 1.0;
    std::set<std::string> warned;
};

}  // namespace engine
