/*
 * Runs the engine's window, drawing, input, sound and screenshots on SDL, mostly by handing each
 * call to a helper object that shares the one renderer or the current metrics. A frame goes
 * through pollEvents, render and present. updateMetrics is the single place where a new window
 * size is taken in; it passes the scale to the text cache and the view to the input, so both agree
 * with what is drawn.
 */
#include "engine/sdl/SdlBackend.h"

#include "engine/audio/DeferredSound.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlImageLoader.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlSceneRenderer.h"
#include "engine/sdl/SdlSession.h"
#include "engine/sdl/SdlSound.h"
#include "engine/sdl/SdlTextCache.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace engine {

namespace {

constexpr int defaultWindowWidth = 540;
constexpr int defaultWindowHeight = 960;

}  // namespace

void SdlBackend::WindowCloser::operator()(SDL_Window* closing) const { SDL_DestroyWindow(closing); }
void SdlBackend::RendererCloser::operator()(SDL_Renderer* closing) const { SDL_DestroyRenderer(closing); }

// The order matters: the renderer is made for the window, the helpers keep the renderer's pointer,
// the scene renderer also needs the text cache and images, and updateMetrics uses the text cache
// and input. A window or renderer that can't be opened throws.
SdlBackend::SdlBackend(const SdlBackendOptions& options)
    : session(std::make_unique<SdlSession>(options.headless)),
      isHeadless(options.headless),
      contentWidth(options.contentWidth),
      contentHeight(options.contentHeight) {
    openWindow(options);
    openRenderer();
    rendererLife = std::make_shared<int>(0);
    images = std::make_unique<SdlImageLoader>(renderer.get(), options.assetDir, rendererLife);
    textCache = std::make_unique<SdlTextCache>(renderer.get());
    sceneRenderer = std::make_unique<SdlSceneRenderer>(renderer.get(), *textCache, *images);
    input = std::make_unique<SdlInput>();
    // The folder is captured by copy, so the opener doesn't depend on `options` outliving the
    // constructor.
    soundPlayer = std::make_unique<DeferredSound>([assetDir = options.assetDir] { return SdlSound::open(assetDir); });
    sdlDevice = std::make_unique<SdlDevice>(renderer.get(), isHeadless);
    updateMetrics();
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::openWindow(const SdlBackendOptions& options) {
    // Each side falls back on its own: a width of 800 with no height opens 800 by 960.
    const int width = options.pixelWidth > 0 ? options.pixelWidth : defaultWindowWidth;
    const int height = options.pixelHeight > 0 ? options.pixelHeight : defaultWindowHeight;
    const Uint32 flags = isHeadless ? 0u : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, flags));
    if (!window) throw std::runtime_error(std::string("window not opened: ") + SDL_GetError());
    isWindowOffscreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

void SdlBackend::openRenderer() {
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (renderer) {
        // Resolved for this renderer's context: the driver library may be
        // loaded at another address each time video starts.
        if (SDL_GL_GetCurrentContext()) finishDrawing = reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"));
        return;
    }
    std::fprintf(stderr, "warning: accelerated renderer failed (%s); using the software renderer\n", SDL_GetError());
    // Override priority wins over a render driver named in the environment, which could otherwise
    // be picked again.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) throw std::runtime_error(std::string("renderer not created: ") + SDL_GetError());
}

// The renderer's output is in pixels but the window may be in larger units: on a high-DPI screen a
// window 540 wide can have 1080 pixels. The input needs both, as SDL reports mouse positions in
// window units.
void SdlBackend::updateMetrics() {
    int pixelWidth = 0;
    int pixelHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetRendererOutputSize(renderer.get(), &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(window.get(), &windowWidth, &windowHeight);
    contentMetrics = ContentMetrics::forScreen(contentWidth, contentHeight, pixelWidth, pixelHeight);
    textCache->setPixelsPerUnit(contentMetrics.scale);
    input->setView(contentMetrics, pixelWidth, pixelHeight, windowWidth, windowHeight);
}

void SdlBackend::pollEvents(InputSink& sink) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // Handled in queue order, so events after the resize are already read against the new
            // view.
            updateMetrics();
            continue;
        }
        input->handle(event, sink);
    }
}

void SdlBackend::render(const DisplayList& displayList) {
    sceneRenderer->draw(displayList, contentMetrics, background);
    textCache->dropUnused();
}

void SdlBackend::present() {
    SDL_RenderPresent(renderer.get());
    // An offscreen window's swap does nothing, so the driver would keep
    // every frame's commands, and every texture they drew, until something
    // waited for them: wait here, as a window's swap does.
    if (isWindowOffscreen) waitForDrawing();
    images->startDecoding();
}

void SdlBackend::waitForDrawing() {
    // SDL batches its draw commands, so they must be passed to the driver first, or glFinish would
    // not wait for them. Without a GL function the flush is all that happens.
    SDL_RenderFlush(renderer.get());
    if (finishDrawing) finishDrawing();
}

// Gives "" on success, else the reason. Call it after render and before present, since SDL doesn't
// promise the back buffer's content once it has been presented.
std::string SdlBackend::saveScreenshot(const std::string& path) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer.get(), &width, &height) != 0) return SDL_GetError();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return SDL_GetError();
    std::string why;
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        // Copied before the surface is freed, so later SDL calls can't change the message.
        why = SDL_GetError();
    } else {
        // The back buffer's alpha is whatever blending left; a screenshot is opaque.
        auto* bytes = static_cast<Uint8*>(surface->pixels);
        // RGBA32 keeps alpha in the fourth byte on every machine. Rows are stepped by pitch, as
        // they may be padded: with pitch 400, pixel x 2 in row 1 has its alpha at 411.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) bytes[y * surface->pitch + x * 4 + 3] = 255;
        why = writePng(*surface, path);
    }
    SDL_FreeSurface(surface);
    return why;
}

// The counter starts at an arbitrary point, so only differences between two calls mean anything.
double SdlBackend::wallClockMs() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::sleepMs(double ms) {
    // A negative time would wrap to a huge unsigned delay, so it returns at once. Times are
    // rounded to whole milliseconds: 16.67 waits 17.
    if (ms > 0.0) SDL_Delay(static_cast<Uint32>(std::lround(ms)));
}

ImageSheetHandle SdlBackend::loadSheet(const SheetInfo& info) {
    // The choice uses the scale at the time of the call: 1.2 pixels per unit passes false, 1.5 or
    // 2 true.
    return images->loadSheet(info, contentMetrics.scale >= 1.5);
}

std::shared_ptr<Texture> SdlBackend::loadTexture(const std::string& path) { return images->loadTexture(path); }

// Measuring goes through the same cache the scene is drawn with, so both use the same pixels per
// unit. The reference is good only while the backend lives.
TextMeasurer& SdlBackend::textMeasurer() { return *textCache; }

Device& SdlBackend::device() { return *sdlDevice; }

std::unique_ptr<Backend> createSdlBackend(const SdlBackendOptions& options) {
    return std::make_unique<SdlBackend>(options);
}

}  // namespace engine
