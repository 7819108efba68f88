/*
 * Starts SDL and then SDL_image in the constructor and stops them in reverse order in the
 * destructor. The hints come before SDL_Init because SDL reads the driver hints while it starts
 * its subsystems.
 */
#include "engine/sdl/SdlSession.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>
#include <string>

namespace engine {

SdlSession::SdlSession(bool headless) {
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // Naming a render driver turns batching off unless asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw std::runtime_error(std::string("SDL video did not start: ") + SDL_GetError());
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        // A constructor that throws never gets its destructor run, so SDL is stopped here, after
        // the error text has been copied out.
        const std::string reason = IMG_GetError();
        SDL_Quit();
        throw std::runtime_error("SDL_image did not start: " + reason);
    }
}

SdlSession::~SdlSession() {
    IMG_Quit();
    SDL_Quit();
}

}  // namespace engine
