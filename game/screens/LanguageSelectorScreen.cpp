/*
 * Lets the player pick a language on a wheel and stores each pick at once. The will phase of show
 * starts `workingCode` from the language passed in, loads the record for the night mode, and
 * builds backdrop, header and wheel under a new `visit` group. The wheel then reports a row to
 * choose, which updates `workingCode`, the header created by show and the stored record.
 * `passedOn` keeps the language the screen was opened with.
 */
#include "game/screens/LanguageSelectorScreen.h"

#include "engine/ui/PickerWheel.h"
#include "game/image/PickerWheelSheet.h"
#include "game/screens/ScreenBackdrops.h"
#include "game/screens/ScreenRecord.h"
#include "game/screens/ScreenTitle.h"
#include "game/texts/LanguageNames.h"

#include <cmath>

namespace game {

namespace {
constexpr const char* headerKey = "Language";
// The OfVisible values are fractions: the centre and the row height are taken of the visible
// height, the label inset and the border gap of the visible width.
constexpr double wheelCentreOfVisible = 0.53;
constexpr double rowHeightOfVisible = 0.13;
constexpr double labelInsetOfVisible = 0.07;
constexpr double borderGapOfVisible = 0.02;
constexpr engine::Color labelGreen{0.51, 0.78, 0.52, 1.0};
constexpr engine::Color selectedRed{0.94, 0.34, 0.31, 1.0};
// The second half of the stars moves below the wheel's middle, leaving the band free.
constexpr std::size_t starsInTheHighBand = 12;
// A fraction of the content height, not of the visible height: at a content height of 1000 the
// stars move down by 650.
constexpr double lowBandDropOfContent = 0.65;
}  // namespace

LanguageSelectorScreen::LanguageSelectorScreen(GameContext& context)
    : context(context), pickerSheet(context.engine.backend.loadSheet(pickerWheelSheet())) {}

void LanguageSelectorScreen::show(engine::Phase phase, const engine::SceneParams& params) {
    if (phase != engine::Phase::will) return;
    engine::Engine& engine = context.engine;
    passedOn = ScreenParams::from(params);
    workingCode = passedOn.languagePref;
    // A scene removed here may still save its record: remove first, then load.
    engine.scenes.removeHidden();
    const GameRecord record = loadScreenRecord(context.globalData);

    engine.displayList.remove(visit);
    visit = engine.displayList.createGroup(view());
    const bool isNightMode = record.get(keys::gameSettingsNightMode);
    drawBackdrop(isNightMode);
    header = addScreenTitle(engine, visit, {headerKey, workingCode, 70.0, true, screenTextColor(isNightMode)});

    const engine::ContentMetrics& metrics = engine.metrics();
    const engine::SheetInfo& info = pickerWheelSheet();
    engine::PickerWheelOptions wheel;
    wheel.id = "languagePicker";
    // The wheel hands back only a row number, which choose turns into a code with
    // languageCodeOfRow. The rows must therefore keep the order of languageNames, or a pick would
    // store another language.
    for (const LanguageName& name : languageNames())
        wheel.rows.push_back({std::string(name.label), std::string(name.code)});
    wheel.startRow = languageRow(workingCode);
    wheel.centreX = metrics.visibleX(0.5);
    wheel.centreY = metrics.visibleY(wheelCentreOfVisible);
    wheel.width = metrics.visibleWidth;
    // Rounded so that each row is a whole number of units high: a visible height of 1136 gives
    // 147.68, which becomes 148.
    wheel.rowHeight = std::round(rowHeightOfVisible * metrics.visibleHeight);
    wheel.labelInset = labelInsetOfVisible * metrics.visibleWidth;
    wheel.fontSize = 50.0;
    wheel.labelColor = labelGreen;
    wheel.selectedColor = selectedRed;
    wheel.border = {pickerSheet,
                    info.getFrameIndex("pickerWheelSlice1"),
                    info.getFrameIndex("pickerWheelSlice2"),
                    info.getFrameIndex("pickerWheelSlice3"),
                    info.getFrameIndex("pickerWheelSlice6"),
                    borderGapOfVisible * metrics.visibleWidth};
    wheel.onSelect = [this](int row) { choose(row); };
    engine::PickerWheel::create(engine, visit, std::move(wheel));
}

void LanguageSelectorScreen::drawBackdrop(bool isNightMode) {
    engine::Engine& engine = context.engine;
    const ScreenBackdrop backdrop = screenBackdrop(BackdropScreen::languageSelector, engine.metrics(), isNightMode);
    drawBackdropDisc(engine, visit, backdrop.disc);
    // The star field is optional; a backdrop without one ends with the disc.
    if (!backdrop.stars) return;
    // Returned last star first: star k (from 1) is at count - k.
    const std::vector<engine::NodeHandle> stars = drawStarField(engine, visit, passedOn.sheets, *backdrop.stars);
    // With 20 stars, k runs from 13 to 20 and reaches indices 7 down to 0, while stars 1 to 12, at
    // indices 19 down to 8, stay where they are. With 12 stars or fewer nothing moves. A handle
    // without a node is skipped.
    for (std::size_t k = starsInTheHighBand + 1; k <= stars.size(); ++k)
        if (engine::Node* star = engine.displayList.get(stars[stars.size() - k]))
            star->y += lowBandDropOfContent * engine.metrics().contentHeight;
}

void LanguageSelectorScreen::choose(int row) {
    // Set first, because both the header and the record below take their language from it.
    workingCode = std::string(languageCodeOfRow(row));
    retitle(context.engine.displayList, header, headerKey, workingCode);
    // A sign-in started on the settings may have saved since the screen
    // was built: only the language changes in the record as stored.
    GameRecord stored = loadScreenRecord(context.globalData);
    stored.set(keys::gameSettingsLanguageUserPref, workingCode);
    saveScreenRecord(context.globalData, stored);
}

}  // namespace game
