#pragma once

#include "engine/audio/Sound.h"

#include <SDL2/SDL_mixer.h>

namespace engine {

// A decoded sound; freeing it stops any channel still playing it.
class SdlSoundClip final : public SoundClip {
public:
    explicit SdlSoundClip(Mix_Chunk* decoded) : chunk(decoded) {}
    ~SdlSoundClip() override { Mix_FreeChunk(chunk); }
    SdlSoundClip(const SdlSoundClip&) = delete;
    SdlSoundClip& operator=(const SdlSoundClip&) = delete;

    Mix_Chunk* get() const { return chunk; }

private:
    Mix_Chunk* chunk;
};

}  // namespace engine
