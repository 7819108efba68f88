// The floor of the game's stack, as a whole process: SDL2 with its GLES2
// renderer at a phone's 1080 x 1920 pixels, three cleared frames presented,
// the last read back and saved as PNG, then exit. The game's start to a
// saved first screenshot is measured against it. It talks to SDL directly,
// on purpose: it stands for what any game on this stack pays before its own
// code runs.
//
//   blipbash_floor FILE.png
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>

namespace {

constexpr int width = 1080;
constexpr int height = 1920;
constexpr int frames = 3;

int fail(const char* what) {
    std::fprintf(stderr, "blipbash_floor: %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: blipbash_floor FILE.png\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("SDL_Init");
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return fail("renderer");
    for (int frame = 0; frame < frames; ++frame) {
        SDL_SetRenderDrawColor(renderer, 40, 20, 90, 255);
        SDL_RenderClear(renderer);
        if (frame + 1 < frames) SDL_RenderPresent(renderer);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const bool isSaved = surface &&
                         SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0 &&
                         IMG_SavePNG(surface, argv[1]) == 0;
    SDL_RenderPresent(renderer);
    SDL_FreeSurface(surface);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    return isSaved ? 0 : fail("saving the frame");
}
