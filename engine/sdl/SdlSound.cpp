/*
 * Opens SDL_mixer once for the life of the object and plays clips on a shared pool of channels.
 * Opening falls from the default driver to the dummy one and then to a SilentSound, so callers get
 * a usable object either way.
 */
#include "engine/sdl/SdlSound.h"

#include "engine/sdl/SdlSoundClip.h"
#include "engine/sdl/SilentSound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

constexpr int sampleRate = 22050;
// 23 ms a chunk: closing the device waits out two, which a quitting game feels.
constexpr int chunkSize = 512;
constexpr int channelCount = 16;

// A failed open gives back the audio subsystem it started, so a second call initializes it afresh
// and picks up a changed driver hint.
bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, chunkSize) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::unique_ptr<Sound> SdlSound::open(std::string assetDir) {
    if (!openMixer()) {
        std::fprintf(stderr, "warning: no audio device (%s); trying the dummy driver\n", Mix_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openMixer()) {
            std::fprintf(stderr, "warning: audio unavailable (%s); running silent\n", Mix_GetError());
            return std::make_unique<SilentSound>();
        }
    }
    Mix_AllocateChannels(channelCount);
    return std::unique_ptr<Sound>(new SdlSound(std::move(assetDir)));
}

SdlSound::SdlSound(std::string folder) : assetDir(std::move(folder)) {}

SdlSound::~SdlSound() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::setMasterVolume(double volume) {
    master = std::clamp(volume, 0.0, 1.0);
    // Channel -1 sets the volume of all channels; a master of 0.5 gives 64 of SDL_mixer's 128.
    Mix_Volume(-1, static_cast<int>(std::lround(master * MIX_MAX_VOLUME)));
}

std::unique_ptr<SoundClip> SdlSound::load(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV((assetDir + "/" + path).c_str());
    if (!chunk) {
        // The insert succeeds only the first time, so each path is warned about once.
        if (warned.insert(path).second)
            std::fprintf(stderr, "warning: sound %s not loaded: %s\n", path.c_str(), Mix_GetError());
        return nullptr;
    }
    return std::make_unique<SdlSoundClip>(chunk);
}

void SdlSound::play(const SoundClip& clip) {
    // Clips of another type are ignored. Channel -1 takes a free channel, and the sound is dropped
    // when all 16 are busy.
    if (const auto* loaded = dynamic_cast<const SdlSoundClip*>(&clip)) Mix_PlayChannel(-1, loaded->get(), 0);
}

void SdlSound::stopAll() { Mix_HaltChannel(-1); }

}  // namespace engine
