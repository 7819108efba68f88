#pragma once

#include "engine/display/ImageSheet.h"
#include "engine/sdl/SdlTexture.h"

#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Loads PNG files from the asset folder into linearly filtered textures;
// sheets are decoded on worker threads. A missing file is logged once and
// yields no texture.
class SdlImageLoader final {
public:
    SdlImageLoader(SDL_Renderer* renderer, std::string assetDir, std::weak_ptr<const void> rendererLife);

    // "image/<name>.png", or "image/<name>@2x.png" when `preferTwin` and it exists.
    ImageSheetHandle loadSheet(const SheetInfo& info, bool preferTwin);
    // Cached by path, as particle emitters share their textures; a round
    // one is marked so its particles can be drawn on a tighter shape.
    std::shared_ptr<SdlTexture> loadTexture(const std::string& path);
    // Sheets asked for until now are decoded on worker threads from here
    // on, and later ones at once: called when the first frame is shown, so
    // start-up neither waits for nor holds pixels its first frame doesn't use.
    void startDecoding();
    // Decodes held back for the first frame whose textures still wait for them.
    std::size_t waitingDecodes() const { return waiting.size(); }

private:
    // Decoded and uploaded now, and marked when round.
    std::shared_ptr<SdlTexture> loadFile(const std::string& path);
    // Decoded on a worker thread once decoding has started, uploaded when first drawn.
    std::shared_ptr<SdlTexture> decodeLater(const std::string& path);
    void startDecode(const std::shared_ptr<PendingDecode>& decoding);
    bool exists(const std::string& path) const;
    void warnOnce(const std::string& path, const char* reason);

    SDL_Renderer* renderer;
    std::string assetDir;
    std::weak_ptr<const void> rendererLife;
    std::map<std::string, std::shared_ptr<SdlTexture>, std::less<>> textures;
    std::set<std::string, std::less<>> warned;
    bool isDecodingStarted = false;
    // Held by the textures until they upload.
    std::vector<std::weak_ptr<PendingDecode>> waiting;
    std::vector<std::future<void>> workers;
};

}  // namespace engine
