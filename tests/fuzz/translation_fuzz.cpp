// Texts looked up with odd language codes, keys and device locales. The
// input is a key, a NUL byte, then a code or locale.
#include "game/texts/DetectLanguage.h"
#include "game/texts/Translations.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view key = input.substr(0, split);
    const std::string_view code = split == std::string_view::npos ? input : input.substr(split + 1);

    if (game::translate(key, code).data() == nullptr) std::abort();
    (void)game::translate(key, game::checkedLanguage(code));
    const std::string language = game::languageForLocale(code);
    if (!game::isLanguageCode(language)) std::abort();
    for (std::string_view known : game::languageCodes()) (void)game::translate(key, known);
    return 0;
}
