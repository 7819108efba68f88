#pragma once

namespace engine {

// SDL and SDL_image started for the life of a backend. Headless runs use
// the offscreen video driver with GLES2 and dummy audio.
class SdlSession final {
public:
    // Throws std::runtime_error when video doesn't start.
    explicit SdlSession(bool headless);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace engine
