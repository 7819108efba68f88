/*
 * Draws the credits once, when the scene is created: backdrop, title, artwork button, then the
 * source lines down the page. The stored night mode setting picks the backdrop and one text colour
 * that the title, the button's label and the sources share, while the passed-on parameters give
 * the language. A source line is a translated sentence whose numbered marks are filled with fixed
 * names, and its measured height decides where the following line starts.
 */
#include "game/screens/CreditScreen.h"

#include "BuildSettings.h"
#include "engine/ui/ButtonTouch.h"
#include "engine/ui/ImageButton.h"
#include "game/image/CreditButtonsSheet.h"
#include "game/screens/ScreenBackdrops.h"
#include "game/screens/OpenWebLink.h"
#include "game/screens/ScreenRecord.h"
#include "game/screens/ScreenTitle.h"
#include "game/texts/Translations.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

namespace {

constexpr double buttonOfVisible = 0.56;
constexpr double buttonScale = 0.85;
// In the group's own units: at a scale of 0.85 the label sits 80.75 below the button's centre on
// the page.
constexpr double labelBelowCentre = 95.0;  // before the button is scaled
constexpr double pressedAlpha = 0.6;
constexpr double sourcesTopOfVisible = 0.7;
constexpr double sourcesWidthOfVisible = 0.85;
constexpr double sourcesGap = 18.0;

// The order of the names matters, as the first one fills {1}, the second {2}. The views point at
// string literals, which last as long as the program.
struct Attribution {
    const char* key;  // the line's words, with {1}, {2} ... for the names
    std::vector<std::string_view> names;
};

// Licences ask for these names as they stand, so they are the same in every language.
const std::array<Attribution, 3> attributions{{
    {"credit-emoji", {"Twemoji", "Twitter, Inc.", "CC-BY 4.0", "twemoji-colr-font", "SIL Open Font License 1.1"}},
    {"credit-lettering", {"Noto Sans", "Noto", "SIL Open Font License 1.1"}},
    {"credit-own-work", {}},
}};

// Each name is isolated (U+2068 ... U+2069) so that in Arabic its own
// punctuation, such as the stop of "Inc.", stays with it.
std::string withNames(std::string_view words, const std::vector<std::string_view>& names) {
    std::string line(words);
    // With the words "{1} by {2}" and the first two names of the emoji line, the result reads
    // "Twemoji by Twitter, Inc.", each name inside its isolating characters. A translation may put
    // the marks in another order. Only the first occurrence of a mark is replaced, and a name
    // whose mark is absent is left out.
    for (std::size_t k = 0; k < names.size(); ++k) {
        // Marks count from 1 while k counts from 0; the closing brace keeps {1} from matching the
        // start of {10}.
        const std::string mark = "{" + std::to_string(k + 1) + "}";
        const std::string isolated = "\u2068" + std::string(names[k]) + "\u2069";
        if (const std::size_t at = line.find(mark); at != std::string::npos) line.replace(at, mark.size(), isolated);
    }
    return line;
}

}  // namespace

CreditScreen::CreditScreen(GameContext& context)
    : context(context), buttonSheet(context.engine.backend.loadSheet(creditButtonsSheet())) {}

void CreditScreen::create(const engine::SceneParams& params) {
    engine::Engine& engine = context.engine;
    // Must come first, because the backdrop needs the passed-on sheets and the texts below need
    // the language.
    passedOn = ScreenParams::from(params);
    // A scene removed here may still save its record: remove first, then load.
    engine.scenes.removeHidden();
    const bool isNightMode = loadScreenRecord(context.globalData).get(keys::gameSettingsNightMode);
    drawScreenBackdrop(engine, view(), passedOn.sheets,
                       screenBackdrop(BackdropScreen::credit, engine.metrics(), isNightMode));
    const engine::Color color = screenTextColor(isNightMode);
    addScreenTitle(engine, view(), {"CreditsScreen", passedOn.languagePref, 50.0, false, color});
    addEmojiButton(color);
    addSources(color);
}

// The label is part of the button: it scales and dims with it.
void CreditScreen::addEmojiButton(engine::Color labelColor) {
    engine::Engine& engine = context.engine;
    engine::DisplayList& displayList = engine.displayList;
    const engine::ContentMetrics& metrics = engine.metrics();
    const engine::SheetInfo& info = creditButtonsSheet();
    const int defaultFrame = info.getFrameIndex("artworkLogoDef");
    const int overFrame = info.getFrameIndex("artworkLogoOver");

    // Image and label are children of this group, so their positions are relative to its centre
    // and one scale serves both.
    const engine::NodeHandle button = displayList.createGroup(view());
    engine::Node& group = *displayList.get(button);
    group.x = metrics.visibleX(0.5);
    group.y = metrics.visibleY(buttonOfVisible);
    group.xScale = group.yScale = buttonScale;

    const engine::NodeHandle image = displayList.createImage(button, buttonSheet, defaultFrame);
    engine::TextStyle label;
    label.text = std::string(translate("Emoji from", passedOn.languagePref));
    label.fontSize = 40.0;
    label.language = passedOn.languagePref;
    label.color = labelColor;
    displayList.createText(button, label, 0.0, labelBelowCentre);

    engine::Node& imageNode = *displayList.get(image);
    imageNode.id = "emojiBy";
    // The listener sits on the image alone, not on the group or the label. A press swaps the
    // image's frame but dims the whole group. The captured references lead to the engine and its
    // display list, not to this function's locals, so they stay valid after it returns.
    imageNode.onTouch = engine::buttonTouchListener(
        displayList, {[] { return true; },
                      [&displayList, button, image, defaultFrame, overFrame](bool isPressed) {
                          if (engine::Node* shown = displayList.get(image))
                              engine::setImageFrame(*shown, isPressed ? overFrame : defaultFrame);
                          if (engine::Node* whole = displayList.get(button))
                              whole->alpha = isPressed ? pressedAlpha : 1.0;
                      },
                      [&engine] { openWebLink(engine, settings::emojiArtworkUrl, WebLinkMode::askFirst); }});
}

void CreditScreen::addSources(engine::Color color) {
    engine::DisplayList& displayList = context.engine.displayList;
    const engine::ContentMetrics& metrics = context.engine.metrics();
    // Runs down the page as the top edge of the next line.
    double top = metrics.visibleY(sourcesTopOfVisible);
    for (const Attribution& attribution : attributions) {
        engine::TextStyle style;
        style.text = withNames(translate(attribution.key, passedOn.languagePref), attribution.names);
        style.language = passedOn.languagePref;
        style.fontSize = 24.0;
        style.wrapWidth = sourcesWidthOfVisible * metrics.visibleWidth;
        style.color = color;
        const engine::NodeHandle text = displayList.createText(view(), style, metrics.visibleX(0.5), top);
        engine::Node& node = *displayList.get(text);
        // Anchored at the top so that the text grows downwards from there. A line at 700 that
        // wraps to a height of 58 puts the next one at 700 + 58 + 18 = 776.
        node.anchorY = 0.0;
        top += node.height + sourcesGap;
    }
}

}  // namespace game
