#pragma once

#include "engine/app/Backend.h"
#include "engine/display/Color.h"
#include "engine/sdl/SdlBackendOptions.h"

#include <memory>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlDevice;
class SdlImageLoader;
class SdlInput;
class SdlSceneRenderer;
class SdlSession;
class SdlTextCache;

// The window (or an offscreen one), letterboxed content, input, drawing,
// sound and device services through SDL2.
class SdlBackend final : public Backend {
public:
    // Throws std::runtime_error when video can't start.
    explicit SdlBackend(const SdlBackendOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    const ContentMetrics& metrics() const override { return contentMetrics; }
    void pollEvents(InputSink& sink) override;
    void render(const DisplayList& displayList) override;
    void present() override;
    std::string saveScreenshot(const std::string& path) override;
    double wallClockMs() const override;
    void sleepMs(double ms) override;

    ImageSheetHandle loadSheet(const SheetInfo& info) override;
    std::shared_ptr<Texture> loadTexture(const std::string& path) override;
    TextMeasurer& textMeasurer() override;
    Sound& sound() override { return *soundPlayer; }
    Device& device() override;

    void setBackgroundColor(Color color) override { background = color; }
    // Blocks until the graphics driver has drawn everything submitted, so a
    // benchmark times the drawing, not just its submission.
    void waitForDrawing();

private:
    struct WindowCloser {
        void operator()(SDL_Window* window) const;
    };
    struct RendererCloser {
        void operator()(SDL_Renderer* renderer) const;
    };

    void openWindow(const SdlBackendOptions& options);
    void openRenderer();
    void updateMetrics();

    // Declared in teardown order, last first.
    std::unique_ptr<SdlSession> session;
    std::unique_ptr<SDL_Window, WindowCloser> window;
    std::unique_ptr<SDL_Renderer, RendererCloser> renderer;
    // Expires before the renderer goes, so sheets the game still holds
    // don't free their textures after it.
    std::shared_ptr<const void> rendererLife;
    std::unique_ptr<SdlImageLoader> images;
    std::unique_ptr<SdlTextCache> textCache;
    std::unique_ptr<SdlSceneRenderer> sceneRenderer;
    std::unique_ptr<SdlInput> input;
    std::unique_ptr<Sound> soundPlayer;
    std::unique_ptr<SdlDevice> sdlDevice;

    using GlFinish = void (*)();
    GlFinish finishDrawing = nullptr;  // null without a GL context
    bool isHeadless;
    bool isWindowOffscreen = false;
    int contentWidth;
    int contentHeight;
    ContentMetrics contentMetrics;
    Color background{0.0, 0.0, 0.0, 1.0};
};

std::unique_ptr<Backend> createSdlBackend(const SdlBackendOptions& options);

}  // namespace engine
