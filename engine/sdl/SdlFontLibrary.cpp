/*
 * Hands out fonts by language, weight and pixel size, opening each combination on first request
 * and keeping it until the library is destroyed. A request is first reduced to an index into the
 * table of faces, then looked up in the cache, and only a miss reaches the disk. Faces inside a
 * collection file are found by searching family names, and their positions are remembered for
 * other sizes. When a face doesn't open, DejaVu takes its place. The library owns the fonts, so
 * callers must neither close them nor use them after it is gone.
 */
#include "engine/sdl/SdlFontLibrary.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

struct FontFace {
    std::string_view language;  // lower case, parts joined by "-"; "" for the default face
    const char* regularPath;
    const char* boldPath;
    std::string_view collectionFaceTag;  // picks a face of a .ttc by its family name
    const char* script;
    bool isRightToLeft;
};

constexpr std::array<FontFace, 5> faces{{
    {"", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
     "", nullptr, false},
    {"ar", "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
     "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", "", "Arab", true},
    {"ja", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
     "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "JP", nullptr, false},
    {"zh-cn", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
     "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "SC", nullptr, false},
    {"zh-tw", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
     "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "TC", nullptr, false},
}};

constexpr const char* fallbackRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* fallbackBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Compares the whole code after lowering its case and turning "_" into "-": "zh_TW" becomes
// "zh-tw" and gives 4. Index 0, the default face, is skipped in the search and returned when
// nothing matches.
std::size_t faceFor(std::string_view language) {
    std::string lower(language);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return c == '_' ? '-' : static_cast<char>(std::tolower(c)); });
    for (std::size_t i = 1; i < faces.size(); ++i)
        if (faces[i].language == lower) return i;
    return 0;
}

}  // namespace

SdlFontLibrary::SdlFontLibrary() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf did not start: ") + TTF_GetError());
}

SdlFontLibrary::~SdlFontLibrary() {
    // Fonts must be closed before TTF_Quit shuts the library down. Entries can be null, because
    // failed opens are cached too.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* SdlFontLibrary::font(std::string_view language, bool bold, int pixelSize) {
    // The key holds the face index rather than the language, so all languages on the default face
    // share its fonts.
    const auto key = std::make_tuple(faceFor(language), bold, pixelSize);
    if (auto found = fonts.find(key); found != fonts.end()) return found->second;
    TTF_Font* opened = open(std::get<0>(key), bold, pixelSize);
    // A null is stored as well, so a combination that failed isn't tried again on later calls.
    fonts.emplace(key, opened);
    return opened;
}

TTF_Font* SdlFontLibrary::open(std::size_t faceIndex, bool bold, int pixelSize) {
    const FontFace& face = faces[faceIndex];
    const std::string path = bold ? face.boldPath : face.regularPath;
    TTF_Font* font = face.collectionFaceTag.empty() ? TTF_OpenFont(path.c_str(), pixelSize)
                                                    : openCollectionFace(path, face.collectionFaceTag, pixelSize);
    if (!font) {
        // The set is keyed by path, so a file that fails at several pixel sizes is reported once.
        if (warned.insert(path).second)
            std::fprintf(stderr, "warning: font %s not opened (%s); using DejaVu\n", path.c_str(), TTF_GetError());
        return openFallback(bold, pixelSize);
    }
    if (face.script) TTF_SetFontScriptName(font, face.script);
    TTF_SetFontDirection(font, face.isRightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    return font;
}

TTF_Font* SdlFontLibrary::openCollectionFace(const std::string& path, std::string_view faceTag, int pixelSize) {
    // Regular and bold are separate files and may order their faces differently, so the path is
    // part of the key.
    const std::string indexKey = path + "#" + std::string(faceTag);
    if (auto found = collectionIndexes.find(indexKey); found != collectionIndexes.end())
        return TTF_OpenFontIndex(path.c_str(), pixelSize, found->second);
    TTF_Font* first = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (!first) return nullptr;
    // Face 0 is opened only to learn how many faces the file holds.
    const long faceCount = TTF_FontFaces(first);
    TTF_CloseFont(first);
    for (long index = 0; index < faceCount; ++index) {
        TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, index);
        if (!font) continue;
        const char* family = TTF_FontFaceFamilyName(font);
        // The collection also has monospaced families whose names carry the same tag, so "JP"
        // alone could pick one of those; names with "Mono" are passed over.
        if (family && std::string_view(family).find(faceTag) != std::string_view::npos &&
            std::string_view(family).find("Mono") == std::string_view::npos) {
            collectionIndexes.emplace(indexKey, index);
            return font;
        }
        TTF_CloseFont(font);
    }
    return nullptr;
}

TTF_Font* SdlFontLibrary::openFallback(bool bold, int pixelSize) {
    TTF_Font* font = TTF_OpenFont(bold ? fallbackBold : fallbackRegular, pixelSize);
    // Both weights share the regular path as their key, so at most one fallback warning is
    // printed.
    if (!font && warned.insert(fallbackRegular).second)
        std::fprintf(stderr, "warning: fallback font not opened: %s\n", TTF_GetError());
    return font;
}

}  // namespace engine
