/*
 * Copies the path strings SDL allocates and frees the originals, turning a null from SDL into an
 * empty string.
 */
#include "engine/sdl/SdlPaths.h"

#include <SDL.h>

namespace engine {

namespace {
std::string takeSdlString(char* text) {
    if (!text) return {};
    std::string copy(text);
    SDL_free(text);
    return copy;
}
}  // namespace

std::string sdlPreferencesFolder(const char* organisation, const char* application) {
    return takeSdlString(SDL_GetPrefPath(organisation, application));
}

std::string sdlExecutableFolder() { return takeSdlString(SDL_GetBasePath()); }

}  // namespace engine
