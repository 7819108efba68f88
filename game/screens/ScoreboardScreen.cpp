/*
 * Draws the scoreboard as one scrolling page and lets the player reset an arena's saved game. Each
 * will phase of show loads a fresh record, and build then discards the old group and makes
 * everything again from that record: title, level line, reset buttons, statistic rows and, with
 * enough games, the most crushed emoji. Positions are given as fractions of the visible area, and
 * page is shifted so that they hold inside the scroll view. The service area depends on page, so
 * its life is tied to the visit: it is ended before a rebuild, on hiding and on destruction.
 */
#include "game/screens/ScoreboardScreen.h"

#include "engine/ui/ScrollView.h"
#include "game/image/EmojiNumbering.h"
#include "game/image/EmojiSheets.h"
#include "game/image/ScoreboardButtonSheet.h"
#include "game/screens/LevelStar.h"
#include "game/screens/ScreenBackdrops.h"
#include "game/screens/ConsentButtons.h"
#include "game/screens/ScreenRecord.h"
#include "game/texts/Translations.h"

#include <algorithm>
#include <memory>

namespace game {

namespace {

using engine::Color;

// Wider than the visible area; build shifts the page to keep its contents centered in that width.
constexpr double scrollWidthOfVisible = 1.5;
constexpr double scrollHeightOfContent = 2.0;
constexpr double bandAlpha = 0.7;
constexpr double bandCornerRadius = 25.0;
constexpr double headerSize = 33.0;
constexpr double germanLongHeaderSize = 31.0;  // "Average blipbashed per game" runs long in German
constexpr double levelBlinkMs = 7000.0;
constexpr Color titleColor{1.0, 0.45, 0.05, 1.0};
constexpr Color levelColor{1.0, 0.33, 0.0, 1.0};
constexpr Color resetRed{0.898, 0.224, 0.208, 1.0};

struct Palette {
    Color resetBand;
    Color resetText;
    Color oddBand;  // rows 1, 3, 5 and 7
    Color oddText;
    Color evenBand;  // rows 2, 4 and 6, and "Most crushed"
    Color evenText;
    // A completed arena's star, drawn at the color's alpha. By day a pale
    // star; at night a dark one with a golden outline, as the orange level
    // text reads only on a dark ground (a light star gives it 2.6:1).
    Color completedStar;
    engine::Stroke completedStarOutline;
    // The blinking level texts of arenas not yet completed: the orange
    // fades into the dark backdrop, so at night they are lighter.
    Color waitingLevel;
};
// Both palettes are filled by position, so a member added to or moved within Palette needs the
// same change in each of them. By day the star's outline is left at the default stroke.
constexpr Palette dayPalette{{0.702, 0.898, 0.988, bandAlpha}, {0.898, 0.224, 0.208, 1.0}, {1.0, 0.8, 0.8, bandAlpha},
                             {0.6, 0.0, 0.0, 1.0},             {0.9, 1.0, 1.0, bandAlpha},  {0.0, 0.4, 0.4, 1.0},
                             {1.0, 0.82, 0.1, 0.3},            {},                          levelColor};
constexpr Palette nightPalette{{0.004, 0.341, 0.608, bandAlpha}, {0.937, 0.325, 0.314, 1.0}, {0.2, 0.0, 0.0, bandAlpha},
                               {1.0, 0.4, 0.4, 1.0},             {0.0, 0.2, 0.1, bandAlpha},  {0.0, 0.8, 0.8, 1.0},
                               {0.14, 0.08, 0.0, 1.0},           {5.0, {1.0, 0.82, 0.3, 1.0}},
                               {1.0, 0.7, 0.4, 1.0}};

const Palette& palette(bool isNightMode) { return isNightMode ? nightPalette : dayPalette; }

constexpr double levelSize = 45.0;
// The level texts on stars are tried from levelSize down to this size in steps of 1, which makes
// at most 30 attempts.
constexpr double smallestLevelSize = 16.0;
constexpr double waitingLevelSize = 30.0;

constexpr double levelLineOfVisible = 0.24;
constexpr double resetBandOfVisible = 0.36;
constexpr double resetTextOfVisible = 0.33;
constexpr double resetButtonsOfVisible = 0.38;
constexpr double rowBandOfVisible = 0.13;
constexpr double rowHeaderAboveBand = 0.035;  // fractions of the visible height from the band's middle
constexpr double rowValueBelowBand = 0.025;
constexpr double crushedHeaderOfVisible = 1.74;
constexpr double crushedEmojiOfVisible = 1.84;
constexpr double crushedCountOfVisible = 1.9;
constexpr std::array<double, 3> crushedColumns{0.15, 0.5, 0.85};
constexpr double crushedEmojiScale = 0.65;

}  // namespace

ScoreboardScreen::ScoreboardScreen(GameContext& context)
    : context(context), buttonSheet(context.engine.backend.loadSheet(scoreboardButtonSheet())) {
    const auto sheets = game::emojiSheets();
    // Fills the first three places only; the last two come from the scene parameters in create.
    for (std::size_t k = 0; k < 3; ++k) emojiSheets[k] = context.engine.backend.loadSheet(*sheets[k]);
}

void ScoreboardScreen::create(const engine::SceneParams& params) {
    // Taken in full only here. Later shows refresh just the language, so the sheets received now
    // serve for the scene's whole life.
    passedOn = ScreenParams::from(params);
    emojiSheets[3] = passedOn.sheets.emoji4;
    emojiSheets[4] = passedOn.sheets.emoji5;
}

void ScoreboardScreen::show(engine::Phase phase, const engine::SceneParams& params) {
    if (phase == engine::Phase::did) return;
    passedOn.languagePref = ScreenParams::from(params).languagePref;
    // A play screen left behind writes its game when removed: remove first, then read.
    context.engine.scenes.removeHidden();
    // A new record for each showing, not an update of the old one. It is held by shared pointer
    // because build hands it to the service area as well.
    record = std::make_shared<GameRecord>(loadScreenRecord(context.globalData));
    build();
}

void ScoreboardScreen::hide(engine::Phase phase) {
    // Ends the service area as soon as hiding begins, not when the transition is over.
    if (phase == engine::Phase::will) serviceArea.reset();
}

// Covers a removal without a hide before it; after a hide there is nothing left to end.
void ScoreboardScreen::destroy() { serviceArea.reset(); }

void ScoreboardScreen::build() {
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    // The service area was given page, which lies inside visit, so it has to end before that group
    // is removed.
    serviceArea.reset();
    engine.displayList.remove(visit);
    visit = engine.displayList.createGroup(view());
    isNightMode = record->get(keys::gameSettingsNightMode);
    drawScreenBackdrop(engine, visit, passedOn.sheets,
                       screenBackdrop(BackdropScreen::scoreboard, metrics, isNightMode));

    const double width = scrollWidthOfVisible * metrics.visibleWidth;
    const engine::ScrollView scroll(engine, visit,
                                    {metrics.visibleX(0.5), metrics.visibleY(0.5), width, metrics.visibleHeight, width,
                                     scrollHeightOfContent * metrics.contentHeight});
    page = engine.displayList.createGroup(scroll.content());
    engine::Node& pageNode = *engine.displayList.get(page);
    // With these shifts a child at visibleX(0.5) lands in the middle of the scroll content, and
    // one at visibleY(0.0) at its top. For a visible width of 720 starting at 0, the content is
    // 1080 wide and the shift is 540 - 360 = 180.
    pageNode.x = width / 2.0 - metrics.visibleX(0.5);
    pageNode.y = -metrics.visibleY(0.0);

    // The title is made first, because its measured ink limits how large the stars may be.
    addLevelLine(addTitle());
    addResets();
    addStatRows();
    // With 19 games the whole section is left out; unlike the averages, it shows no text in its
    // place.
    if (record->get(keys::inGameAnalyticsTotalGamePlayed) >= gamesForMostCrushed) addMostCrushed();
    // Without a game service the area stays empty, which the reset calls allow for.
    if (context.globalData.gameService->exists()) serviceArea.emplace(context, page, buttonSheet, record);
}

engine::NodeHandle ScoreboardScreen::addTitle() {
    return addText(translate("Scoreboard", passedOn.languagePref), 50.0, titleColor, 0.5, 0.14);
}

// The stars keep clear of the title and the Reset label, and a completed
// arena's level text lies wholly on its star, smaller where it must.
void ScoreboardScreen::addLevelLine(engine::NodeHandle title) {
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    const auto stars = shownStars(*record);
    const Palette& colors = palette(isNightMode);
    const double y = metrics.visibleY(levelLineOfVisible);
    std::vector<engine::NodeHandle> completedLevels;
    // Between the title's ink and the Reset label's: some scripts' line spacing runs far past their glyphs.
    engine::TextMeasurer& measurer = engine.backend.textMeasurer();
    const engine::Node& titleNode = *engine.displayList.get(title);
    const engine::TextMeasurer::Size titleSize = measurer.measure(titleNode.text);
    // The Reset label does not exist yet, as addResets draws it later. It is measured from the
    // same words and size, so a change to the label there has to be repeated here.
    const engine::TextMeasurer::Size resetSize =
        measurer.measure(text(translate("Reset", passedOn.languagePref), headerSize, {}));
    // Texts are centered on their y, so half the height is taken off to reach the top, and the ink
    // offsets count from there. A title at y 140 with height 60 and inkBottom 45 has its ink end
    // at 140 - 30 + 45 = 155. The column scale then shrinks the star further when more than three
    // arenas share the width.
    const double starScale = columnScale() * LevelStar::scaleBetween(
        y, titleNode.y - titleSize.height / 2.0 + titleSize.inkBottom,
        metrics.visibleY(resetTextOfVisible) - resetSize.height / 2.0 + resetSize.inkTop);
    for (std::size_t k = 0; k < scoreboardArenas().size(); ++k) {
        const ScoreboardArena& arena = scoreboardArenas()[k];
        const double x = metrics.visibleX(arena.columnOfVisible);
        const engine::NodeHandle star = engine.displayList.createPolygon(page, x, y, LevelStar::points());
        engine::Node& starNode = *engine.displayList.get(star);
        starNode.xScale = starNode.yScale = starScale;
        starNode.fill = engine::Paint::solid({colors.completedStar.r, colors.completedStar.g, colors.completedStar.b});
        starNode.stroke = colors.completedStarOutline;
        // The color's alpha goes on the node and not into the fill, so one value governs fill and
        // outline together. A star that is not earned is still created, but fully transparent.
        starNode.alpha = stars[k] ? colors.completedStar.a : 0.0;
        const std::string line = levelLine(*record, arena);
        if (!stars[k]) {
            // Waiting levels shrink with the columns: four arenas give 30 * 0.667, about 20. They
            // have no star to fit, so the continue below keeps them out of the common sizing.
            const engine::NodeHandle waiting = engine.displayList.createText(
                page, text(line, columnScale() * waitingLevelSize, colors.waitingLevel), x, y);
            engine.tweens.blink(waiting, levelBlinkMs);
            continue;
        }
        // Created at the full size for now; placeOnStars needs all of them at one size to find the
        // widest.
        completedLevels.push_back(engine.displayList.createText(page, text(line, levelSize, levelColor), x, y));
    }
    placeOnStars(completedLevels, starScale);
}

// One size and one line for all, set by the widest text.
void ScoreboardScreen::placeOnStars(const std::vector<engine::NodeHandle>& levels, double starScale) {
    engine::DisplayList& displayList = context.engine.displayList;
    const auto widest = std::max_element(levels.begin(), levels.end(), [&](engine::NodeHandle a, engine::NodeHandle b) {
        return displayList.get(a)->width < displayList.get(b)->width;
    });
    // With no completed arena the list is empty and there is nothing to size.
    if (widest == levels.end()) return;
    std::optional<double> offset;
    // Shrinks only the widest text until the star has room for it. If 45 and 44 fail and 43 fits,
    // the loop ends with the text left at 43, which is where the loop further down reads the
    // common size. If nothing fits, the size stays at 16 and the offset is empty.
    for (double size = levelSize; size >= smallestLevelSize && !offset; size -= 1.0) {
        displayList.setFontSize(*widest, size);
        const engine::TextMeasurer::Size measured =
            context.engine.backend.textMeasurer().measure(displayList.get(*widest)->text);
        // Turns the ink's edges into distances from the text's middle: height 60, inkTop 12 and
        // inkBottom 45 give 18 above and 15 below.
        const double middle = measured.height / 2.0;
        offset = LevelStar::textOffsetInside(starScale, measured.width, middle - measured.inkTop,
                                             measured.inkBottom - middle);
    }
    for (engine::NodeHandle level : levels) {
        displayList.setFontSize(level, displayList.get(*widest)->text.fontSize);
        // Every level gets the same shift from the same starting y, so they stay on one line;
        // without a fit they are not moved.
        displayList.get(level)->y += offset.value_or(0.0);
    }
}

void ScoreboardScreen::addResets() {
    engine::DisplayList& displayList = context.engine.displayList;
    const engine::ContentMetrics& metrics = context.engine.metrics();
    const Palette& colors = palette(isNightMode);
    // One band lies behind label and buttons: centered at 0.36 and 0.1 high, it spans 0.31 to
    // 0.41, with the label at 0.33 and the buttons at 0.38.
    const engine::NodeHandle band =
        displayList.createRoundedRect(page, metrics.visibleX(0.5), metrics.visibleY(resetBandOfVisible),
                                      metrics.visibleWidth, 0.1 * metrics.visibleHeight, bandCornerRadius);
    displayList.get(band)->fill = engine::Paint::solid(colors.resetBand);
    addText(translate("Reset", passedOn.languagePref), headerSize, colors.resetText, 0.5, resetTextOfVisible, true);

    for (const ScoreboardArena& arena : scoreboardArenas()) {
        LabelButtonOptions button;
        button.id = arena.resetId();
        button.label = text(arena.screen->arena->label, 30.0, {1.0, 1.0, 1.0, 1.0});
        button.x = metrics.visibleX(arena.columnOfVisible);
        button.y = metrics.visibleY(resetButtonsOfVisible);
        // Button width shrinks in step with the column distance: three arenas give 0.2 at a
        // distance of 0.35, four about 0.133 at 0.233, so neighbors keep a gap.
        button.width = columnScale() * 0.2 * metrics.visibleWidth;
        button.height = 50.0;
        button.cornerRadius = 2.0;
        button.fill = resetRed;
        button.pressedFill = {resetRed.r, resetRed.g, resetRed.b, 0.5};
        button.stroke = {4.0, resetRed};
        button.pressedStroke = engine::Stroke{4.0, button.pressedFill};
        button.pressedLabelColor = Color{0.0, 0.0, 0.0, 0.5};
        // Captures the arena by reference, which holds because the loop variable refers to an
        // element of the lasting list. Looping over copies would leave the callback with a
        // dangling reference.
        button.onRelease = [this, &arena] { reset(arena); };
        addLabelButton(displayList, page, std::move(button));
    }
}

void ScoreboardScreen::addStatRows() {
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    const Palette& colors = palette(isNightMode);
    // Decided once for all rows, since the record does not change while they are drawn.
    const bool hasAverages = record->get(keys::inGameAnalyticsTotalGamePlayed) >= gamesForAverages;
    const auto& rows = statRows();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const StatRow& row = rows[k];
        const bool isOdd = k % 2 == 0;  // counted from 1
        const Color textColor = isOdd ? colors.oddText : colors.evenText;
        // The row at 0.65 has a band from 0.585 to 0.715, its header at 0.615 and its value at
        // 0.675.
        const engine::NodeHandle band = engine.displayList.createRoundedRect(
            page, metrics.visibleX(0.5), metrics.visibleY(row.bandOfVisible), metrics.visibleWidth,
            rowBandOfVisible * metrics.visibleHeight, bandCornerRadius);
        engine.displayList.get(band)->fill = engine::Paint::solid(isOdd ? colors.oddBand : colors.evenBand);
        const bool isLongGerman = row.isLongInGerman && passedOn.languagePref == "de";
        addText(translate(row.header, passedOn.languagePref), isLongGerman ? germanLongHeaderSize : headerSize,
                textColor, 0.5, row.bandOfVisible - rowHeaderAboveBand, true);

        const double valueOfVisible = row.bandOfVisible + rowValueBelowBand;
        if (row.needsAverages && !hasAverages) {
            // The number is part of the translated text, so changing gamesForAverages calls for a
            // new text too. The continue skips both the reading and its icons.
            addText(translate("Play at least 5 games", passedOn.languagePref), 38.0, textColor, 0.5, valueOfVisible);
            continue;
        }
        const StatReading reading = row.read(*record);
        addText(reading.value, 55.0, textColor, 0.5, valueOfVisible);
        const int frame = scoreboardButtonSheet().getFrameIndex(row.iconFrame);
        // An empty list of columns draws the value alone. All icons of a row share one frame and
        // differ only in their x.
        for (double column : reading.iconColumns) {
            const engine::NodeHandle icon = engine.displayList.createImage(page, buttonSheet, frame);
            engine::Node& node = *engine.displayList.get(icon);
            node.x = metrics.visibleX(column);
            node.y = metrics.visibleY(valueOfVisible);
            node.xScale = node.yScale = row.iconScale;
        }
    }
}

void ScoreboardScreen::addMostCrushed() {
    engine::Engine& engine = context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    const Color color = palette(isNightMode).evenText;
    addText(translate("Most crushed", passedOn.languagePref), headerSize, color, 0.5, crushedHeaderOfVisible, true);
    const std::array<CrushedEmoji, 3> top = mostCrushed(*record);
    for (std::size_t k = 0; k < top.size(); ++k) {
        const std::optional<EmojiFrame> where = emojiFrame(top[k].emojiNumber);
        // A number without a frame leaves its column blank, while the other picks keep their own
        // places.
        if (!where) continue;
        const engine::NodeHandle emoji = engine.displayList.createImage(
            page, emojiSheets[static_cast<std::size_t>(where->sheet - 1)], where->frame);
        engine::Node& node = *engine.displayList.get(emoji);
        node.x = metrics.visibleX(crushedColumns[k]);
        node.y = metrics.visibleY(crushedEmojiOfVisible);
        node.xScale = node.yScale = crushedEmojiScale;
        addText(formatCrushedCount(top[k].count), 40.0, color, crushedColumns[k], crushedCountOfVisible);
    }
}

void ScoreboardScreen::reset(const ScoreboardArena& arena) {
    // Reads the stored record again before changing it. Saving the copy loaded by show would
    // overwrite whatever has been stored since then.
    reloadScreenRecord(context.globalData, *record);
    resetArena(*record, arena);
    saveScreenRecord(context.globalData, *record);
}

// Builds the style both for texts that are drawn and for those that are only measured, so the
// language is set the same way and the measurements match.
engine::TextStyle ScoreboardScreen::text(std::string_view shown, double size, Color color, bool isEmbossed) const {
    engine::TextStyle style;
    style.text = std::string(shown);
    style.fontSize = size;
    style.color = color;
    style.embossed = isEmbossed;
    style.language = passedOn.languagePref;
    return style;
}

// Expects text that is already translated, and places it on page, so it scrolls with the rest. The
// handle is returned for callers that measure the node later, as with the title.
engine::NodeHandle ScoreboardScreen::addText(std::string_view shown, double size, Color color, double xOfVisible,
                                             double yOfVisible, bool isEmbossed) {
    const engine::ContentMetrics& metrics = context.engine.metrics();
    return context.engine.displayList.createText(page, text(shown, size, color, isEmbossed),
                                                 metrics.visibleX(xOfVisible), metrics.visibleY(yOfVisible));
}

}  // namespace game
