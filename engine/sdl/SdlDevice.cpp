/*
 * Answers questions about the desktop and carries out device actions through SDL, the C library
 * and the environment. The constructor tries to open the first haptic device, and that pointer,
 * null when there is none, decides whether vibration does anything. A web address must pass one
 * check before it is opened, and a headless run stops there. The renderer is borrowed and must
 * still be alive whenever a pixel size is asked for.
 */
#include "engine/sdl/SdlDevice.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <string_view>

namespace engine {

namespace {

constexpr float rumbleStrength = 0.5f;
constexpr Uint32 rumbleMs = 200;

bool hasWebScheme(const std::string& url) {
    for (std::string_view scheme : {"http://", "https://"})
        if (url.size() > scheme.size() && url.starts_with(scheme)) return true;
    return false;
}

bool hasControlCharacter(const std::string& url) {
    // Bytes are taken as unsigned: as signed chars, UTF-8 bytes such as 0xC3 would be negative and
    // count as below 0x20.
    return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// SDL reads only LANG and LANGUAGE on Unix, but there LC_ALL, then
// LC_MESSAGES, outrank LANG for the language of messages.
std::string messagesLocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES"}) {
        const char* value = SDL_getenv(name);
        if (value == nullptr || *value == '\0') continue;
        std::string identifier = value;
        return identifier.substr(0, identifier.find_first_of(".@"));  // "ar_EG.UTF-8" gives "ar_EG"
    }
    return "";
}

}  // namespace

SdlDevice::SdlDevice(SDL_Renderer* sdlRenderer, bool headless) : renderer(sdlRenderer), isHeadless(headless) {
    if (headless || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    if (SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
    // A device that can't rumble is closed and left null, so vibrate() needs only one test.
    if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
        SDL_HapticClose(haptic);
        haptic = nullptr;
    }
}

SdlDevice::~SdlDevice() {
    if (haptic) SDL_HapticClose(haptic);
    if (!isHeadless) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

std::string SdlDevice::platformName() const {
    std::string name = SDL_GetPlatform();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string SdlDevice::localeIdentifier() const {
    if (std::string fromEnvironment = messagesLocaleFromEnvironment(); !fromEnvironment.empty()) return fromEnvironment;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "";
    std::string identifier;
    if (locales[0].language) {
        identifier = locales[0].language;
        // Language "pt" with country "BR" gives "pt_BR"; without a country it stays "pt". Both are
        // copied before the list that holds them is freed.
        if (locales[0].country) identifier += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
    return identifier;
}

int SdlDevice::pixelWidth() const {
    int width = 0;
    SDL_GetRendererOutputSize(renderer, &width, nullptr);
    return width;
}

int SdlDevice::pixelHeight() const {
    int height = 0;
    SDL_GetRendererOutputSize(renderer, nullptr, &height);
    return height;
}

void SdlDevice::setKeepAwake(bool awake) {
    isAwake = awake;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlDevice::vibrate() {
    if (haptic) SDL_HapticRumblePlay(haptic, rumbleStrength, rumbleMs);
}

bool SdlDevice::canOpenUrl(const std::string& url) const { return hasWebScheme(url) && !hasControlCharacter(url); }

bool SdlDevice::openUrl(const std::string& url) {
    if (!canOpenUrl(url)) return false;
    if (isHeadless) return true;
    return SDL_OpenURL(url.c_str()) == 0;
}

bool SdlDevice::copyToClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::string SdlDevice::formatDate() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    // Day, month, four-digit year and two dashes take 10 characters, 11 with the terminator. A
    // text that didn't fit would give length 0 and so an empty string.
    const std::size_t length = std::strftime(text, sizeof text, "%d-%m-%Y", &local);
    return std::string(text, length);
}

}  // namespace engine
