// Draws the screen sheets with their "@2x" twins, the particle dot, the
// share picture and the tap sound into the asset folder.
//
// blipbash_art_screens_tool <asset dir> <lettering font> <contact sheet> [<emoji font>]
#include "game/image/ScreenSheets.h"
#include "tools/art/screens/ContactSheet.h"
#include "tools/art/screens/ExtraImages.h"
#include "tools/art/screens/SheetPainter.h"
#include "tools/art/screens/TapSound.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace screenart;

// A failure is passed on as an exception and stops the run; files already written stay in place.
void run(const fs::path& assets, const std::string& fontPath, const fs::path& contactPath,
         const std::string& emojiFontPath) {
    const Lettering lettering(fontPath);
    const EmojiFont emoji(emojiFontPath);
    if (!emoji.isAvailable()) std::cerr << "no emoji font: emoji frames get a plain face\n";
    const ArtTools tools{lettering, emoji};
    fs::create_directories(assets / "image");
    fs::create_directories(assets / "audio");

    // painted holds raw pointers to surfaces that images owns, so images must live until the
    // contact sheet is made. Moving a SurfacePtr or growing the vector does not move the surface
    // itself.
    std::vector<SurfacePtr> images;
    std::vector<PaintedSheet> painted;
    for (const engine::SheetInfo* sheet : game::screenSheets()) {
        const std::string name(sheet->imageName);
        SurfacePtr single = paintSheet(*sheet, 1, tools);
        writePng(single.get(), assets / "image" / (name + ".png"));
        // The double-size sheet is drawn again from the vector shapes, not enlarged, and its
        // temporary surface is freed once the PNG is written.
        writePng(paintSheet(*sheet, 2, tools).get(), assets / "image" / (name + "@2x.png"));
        painted.push_back({sheet, single.get()});
        images.push_back(std::move(single));
    }
    writePng(makeParticleCircle().get(), assets / "image" / "particle_circle.png");
    writePng(makeShareCover(tools).get(), assets / "BlipbashShare.png");
    writeTapSound(assets / "audio" / "tapSFX.ogg");
    // This comes after the loop because it needs the 1x surfaces of all the sheets.
    writePng(makeContactSheet(painted).get(), contactPath);
}

}  // namespace

// Exits with 2 for too few arguments, 1 when run throws a std::exception and 0 on success.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: " << argv[0] << " <asset dir> <lettering font> <contact sheet> [<emoji font>]\n";
        return 2;
    }
    try {
        // The emoji font is optional, so an absent fourth argument becomes an empty path.
        run(argv[1], argv[2], argv[3], argc > 4 ? argv[4] : "");
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
