/*
 * Draws one translated text per language with the SDL backend, saves the picture as a PNG and
 * reads it back to count dark pixels around each row. It shows that something was drawn for every
 * language, not that the glyphs are the right ones.
 */
#include "BuildSettings.h"
#include "engine/display/DisplayList.h"
#include "engine/sdl/SdlBackend.h"
#include "game/texts/Translations.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// One key in every language, drawn by the real renderer.
TEST(TranslationsOnScreen, EveryLanguageDrawsItsText) {
    // The final 0 keeps a value already set in the environment; both variables must be in place
    // before the backend is built.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::SdlBackend backend(engine::SdlBackendOptions::offscreen(540, 960, 540, 960, settings::assetDir));
    backend.setBackgroundColor({1.0, 1.0, 1.0, 1.0});
    engine::DisplayList displayList;
    displayList.setTextMeasurer(&backend.textMeasurer());

    const auto& codes = game::languageCodes();
    // One part more than there are languages keeps the rows off the edges: 11 codes give 960 / 12
    // = 80, so rows sit at 80 to 880.
    const double rowHeight = 960.0 / static_cast<double>(codes.size() + 1);
    for (std::size_t row = 0; row < codes.size(); ++row) {
        engine::TextStyle style;
        style.text = std::string(game::translate("Average response time", codes[row]));
        style.language = std::string(codes[row]);
        style.fontSize = 30;
        style.color = {0.1, 0.1, 0.3, 1.0};
        displayList.createText(displayList.root(), style, 270, rowHeight * static_cast<double>(row + 1));
    }
    backend.render(displayList);
    const testing_support::TempFolder folder;
    const std::string path = (folder.path() / "blipbash-languages.png").string();
    ASSERT_EQ(backend.saveScreenshot(path), "");

    const testing_support::ScreenPixels shot(path);
    ASSERT_TRUE(shot.isLoaded());
    for (std::size_t row = 0; row < codes.size(); ++row) {
        const int y = static_cast<int>(rowHeight * static_cast<double>(row + 1));
        int ink = 0;
        // The 25 pixel lines scanned per row cannot reach a neighbour 80 pixels away.
        for (int dy = -12; dy <= 12; ++dy)
            for (int x = 0; x < shot.width(); ++x) ink += shot.grey(x, y + dy) < 128;
        EXPECT_GT(ink, 200) << codes[row];
    }
}

}  // namespace
