/*
 * Lays out one button per play screen in a sideways scroll view and animates each into place. The
 * buttons are measured first, because the gap between them depends on their total width; a second
 * pass then places them from left to right. lookOf supplies the names, sheet and row to both
 * passes, so measuring and placing agree.
 */
#include "game/screens/MenuPlayStrip.h"

#include "engine/ui/ImageButton.h"
#include "engine/ui/ScrollView.h"
#include "game/image/MainMenuSheet.h"
#include "game/image/PlayButtonsSheet.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

constexpr double stripWidthOfVisible = 1.2;
constexpr double stripHeightOfVisible = 0.4;
constexpr double scrollWidthOfVisible = 2.9;
constexpr double buttonScale = 0.85;
// The row values are fractions of the strip's height, not of the screen's: in a strip 400 high the
// rows lie at 152 and 256.
constexpr double fullArenaRowOfHeight = 0.38;
constexpr double shortGameRowOfHeight = 0.64;
constexpr std::string_view overFrame = "playButtonOver";

// A screen's button is named after it: playScreenB1 has the button
// playButtonB1 with the frame playButtonB1Def. The full arenas' buttons
// stand on the main menu's sheet, the short games' on their own.
struct PlayButtonLook {
    std::string id;
    std::string defaultFrame;
    // Held by reference, so the sheet's info must outlive the look.
    const engine::SheetInfo& info;
    engine::ImageSheetHandle sheet;
    double rowOfHeight;
    double scaleInMs;
};

PlayButtonLook lookOf(const PlayScreenConfig& screen, const MenuSheets& sheets) {
    // Keeps what follows the ten characters of "playScreen". A shorter scene name would make
    // substr throw.
    std::string id = "playButton" + std::string(screen.sceneName.substr(std::string_view("playScreen").size()));
    std::string defaultFrame = id + "Def";
    if (screen.isFullArena())
        return {std::move(id), std::move(defaultFrame), mainMenuSheet(), sheets.mainMenu, fullArenaRowOfHeight, 700.0};
    return {std::move(id), std::move(defaultFrame), playButtonsSheet(), sheets.playButtons, shortGameRowOfHeight, 800.0};
}

// The width at the resting scale, so the layout already fits the buttons as they stand after the
// animation.
double scaledWidth(const PlayButtonLook& look) {
    return buttonScale * look.info.frame(look.info.getFrameIndex(look.defaultFrame)).untrimmedWidth();
}

}  // namespace

void buildPlayStrip(
    engine::Engine& engine, engine::NodeHandle parent, const MenuSheets& sheets,
    const std::array<bool, playButtonCount>& isOpen, const std::function<void(const PlayScreenConfig&)>& onPlay) {
    const engine::ContentMetrics& metrics = engine.metrics();
    const double height = stripHeightOfVisible * metrics.visibleHeight;
    const double scrollWidth = scrollWidthOfVisible * metrics.visibleWidth;
    const engine::ScrollView strip(engine, parent,
                                   {metrics.visibleX(0.5), metrics.visibleY(0.5),
                                    stripWidthOfVisible * metrics.visibleWidth, height, scrollWidth});

    double buttonsWidth = 0.0;
    for (const PlayScreenConfig& screen : playScreens) buttonsWidth += scaledWidth(lookOf(screen, sheets));
    // The strip is wider than the screen: spread the spare room so both ends
    // come to rest inside what shows.
    const double hidden = (stripWidthOfVisible - 1.0) / 2.0 * metrics.visibleWidth;
    // There is one gap more than there are buttons, for both ends. With a visible width of 1000,
    // 100 is hidden on each side of a 2900 wide content; six buttons of 2000 in total would leave
    // 700, or 100 for each of seven gaps. Buttons too wide for the room get a gap of 0, not an
    // overlap.
    const double gap = std::max(0.0, (scrollWidth - 2.0 * hidden - buttonsWidth) / (playButtonCount + 1));

    // `left` is the left edge of the next button, while the button takes its centre, hence the
    // added half width below.
    double left = hidden + gap;
    for (std::size_t k = 0; k < playButtonCount; ++k) {
        const PlayScreenConfig& screen = playScreens[k];
        const PlayButtonLook look = lookOf(screen, sheets);
        const double width = scaledWidth(look);
        // The callback runs after this function has returned, so it copies `onPlay`; `screen`
        // refers to the element of `playScreens` itself, not to a local.
        engine::ImageButton button = engine::ImageButton::create(
            engine.displayList, strip.content(),
            {look.sheet, look.info.getFrameIndex(look.defaultFrame), look.info.getFrameIndex(overFrame), look.id,
             left + width / 2.0, look.rowOfHeight * height, [&screen, onPlay] { onPlay(screen); }});
        left += width + gap;
        button.setEnabled(isOpen[k]);

        engine::Node& node = *engine.displayList.get(button.node());
        node.xScale = node.yScale = 0.001;
        node.alpha = 0.0;
        engine::Tween scaleIn;
        // The scale must end at the same `buttonScale` that scaledWidth used, or the gaps would
        // come out uneven.
        scaleIn.values = {{engine::TweenProperty::xScale, buttonScale},
                          {engine::TweenProperty::yScale, buttonScale},
                          {engine::TweenProperty::alpha, isOpen[k] ? 1.0 : 0.5}};
        scaleIn.time = look.scaleInMs;
        scaleIn.easing = engine::Easing::inOutBack;
        engine.tweens.to(button.node(), std::move(scaleIn));
    }
}

}  // namespace game
