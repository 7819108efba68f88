// Draws the emoji sheets from the color emoji font.
//   blipbash_emoji_art render <font> <imageDir>      the five sheets and their twins
//   blipbash_emoji_art layout <font> <descriptorDir> re-measures and re-packs the descriptors
//   blipbash_emoji_art contact <imageDir> <scale> <out.png>
#include "tools/art/emoji/ContactSheet.h"
#include "tools/art/emoji/EmojiArt.h"
#include "tools/art/emoji/LayoutWriter.h"
#include "tools/art/emoji/SheetRenderer.h"

#include "game/image/EmojiSheets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One EmojiArt serves both scales. Scale 2 goes with the twin descriptors, and each output file is
// named after its own sheet's imageName.
void render(const std::string& fontPath, const std::string& imageDirectory) {
    emojiart::EmojiArt art(fontPath);
    for (int scale : {1, 2}) {
        const auto sheets = scale == 1 ? game::emojiSheets() : game::emojiSheetTwins();
        for (const engine::SheetInfo* sheet : sheets)
            emojiart::renderSheet(art, *sheet, scale, imageDirectory + "/" + std::string(sheet->imageName) + ".png");
    }
}

// Only the 1x sheets are passed on, each with its position in the list counted from 1.
void layout(const std::string& fontPath, const std::string& descriptorDirectory) {
    emojiart::EmojiArt art(fontPath);
    const auto sheets = game::emojiSheets();
    for (std::size_t s = 0; s < sheets.size(); ++s)
        emojiart::writeLayout(art, *sheets[s], static_cast<int>(s) + 1, descriptorDirectory);
}

void contact(const std::string& imageDirectory, const std::string& scale, const std::string& path) {
    // The scale is compared as text, so "01" or "2.0" is refused before any sheet is touched.
    if (scale != "1" && scale != "2") throw std::invalid_argument("the scale is 1 or 2");
    const bool isSingle = scale == "1";
    emojiart::writeContactSheet(isSingle ? game::emojiSheets() : game::emojiSheetTwins(), isSingle ? 1 : 2,
                                imageDirectory, path);
}

// Expects the arguments without the program name. The count is checked along with the command, so
// a known command with too few or too many arguments also ends in the usage error.
void run(const std::vector<std::string>& args) {
    if (args.size() == 3 && args[0] == "render") return render(args[1], args[2]);
    if (args.size() == 3 && args[0] == "layout") return layout(args[1], args[2]);
    if (args.size() == 4 && args[0] == "contact") return contact(args[1], args[2], args[3]);
    throw std::invalid_argument("usage: render <font> <imageDir> | layout <font> <descriptorDir> | "
                                "contact <imageDir> <1|2> <out.png>");
}

}  // namespace

int main(int argc, char** argv) {
    // The tests differ because SDL_Init and TTF_Init return 0 on success, while IMG_Init returns
    // the set of formats it loaded, where 0 means PNG support is missing.
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "blipbash_emoji_art: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    // Errors from every command arrive here as exceptions and become a message and exit status 1,
    // so the shutdown below still runs.
    try {
        run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "blipbash_emoji_art: %s\n", error.what());
        status = 1;
    }
    // Any EmojiArt was local to a command and is already destroyed, so the libraries close after
    // their last use, in the reverse of their starting order.
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return status;
}
