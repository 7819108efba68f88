/*
 * Answers sheet, text, sound and link requests without touching a device: text sizes are
 * estimated, clips are empty and opened links are only noted down.
 */
#include "engine/null/NullBackend.h"

#include "engine/display/TextEstimate.h"

namespace engine {

NullBackend::NullBackend(int contentWidth, int contentHeight, int pixelWidth, int pixelHeight)
    : contentMetrics(ContentMetrics::forScreen(contentWidth, contentHeight, pixelWidth, pixelHeight)),
      pixelW(pixelWidth),
      pixelH(pixelHeight) {}

ImageSheetHandle NullBackend::loadSheet(const SheetInfo& info) {
    auto sheet = std::make_shared<ImageSheet>();
    // The sheet points at the caller's info, so that info must outlive it.
    sheet->info = &info;
    return sheet;
}

TextMeasurer::Size NullBackend::measure(const TextStyle& style) { return estimateTextSize(style); }

std::unique_ptr<SoundClip> NullBackend::load(const std::string&) { return std::make_unique<SoundClip>(); }

bool NullBackend::canOpenUrl(const std::string& url) const {
    // Searching back from position 0 can match only at the start, so this is a case-sensitive
    // prefix test.
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

bool NullBackend::openUrl(const std::string& url) {
    if (!canOpenUrl(url)) return false;
    openedUrls.push_back(url);
    return true;
}

}  // namespace engine
