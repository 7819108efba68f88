#pragma once

#include <SDL2/SDL_ttf.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

// The system fonts, one per script, opened per pixel size and kept open.
// Arabic is shaped right to left; Japanese and the two Chinese scripts use
// their own faces of the CJK collection so each gets its own glyph forms.
class SdlFontLibrary final {
public:
    SdlFontLibrary();
    ~SdlFontLibrary();
    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

    // Null only when not even the fallback font opens.
    TTF_Font* font(std::string_view language, bool bold, int pixelSize);

private:
    TTF_Font* open(std::size_t face, bool bold, int pixelSize);
    TTF_Font* openCollectionFace(const std::string& path, std::string_view faceTag, int pixelSize);
    TTF_Font* openFallback(bool bold, int pixelSize);

    std::map<std::tuple<std::size_t, bool, int>, TTF_Font*> fonts;
    std::map<std::string, long, std::less<>> collectionIndexes;  // path + face tag -> face index
    std::set<std::string, std::less<>> warned;
};

}  // namespace engine
