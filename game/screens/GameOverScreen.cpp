/*
 * Shows the result of a lost game and carries out what the player picks next. The will phase of
 * show copies the scene parameters, removes the play scene between two loads of the record to
 * learn what that game added, and then either redirects to the consent screen or calls build.
 * build fills a new group under `visit` with texts and buttons whose callbacks run revive, replay,
 * share and goToMenu. The three that leave the screen pass through takeTheOneChoice first, so one
 * visit acts on one of them. revive relies on `addedByTheEndedGame`, which show must have set
 * before.
 */
#include "game/screens/GameOverScreen.h"

#include "engine/ui/ImageButton.h"
#include "game/SceneNames.h"
#include "game/image/GameOverScreenSheet.h"
#include "game/image/OverlayButtonsSheet.h"
#include "game/play/Achievements.h"
#include "game/screens/ScreenBackdrops.h"
#include "game/screens/ScreenRecord.h"
#include "game/screens/ShareGameLink.h"
#include "game/texts/Translations.h"

namespace game {

namespace {

constexpr engine::Color white{1.0, 1.0, 1.0, 1.0};
// A fraction of the visible height, turned into a y by visibleY; all buttons of the bottom row
// share it.
constexpr double bottomRowOfVisible = 0.86;

// The returned handle lets a caller change the anchor afterwards, as addTexts does for the counts
// beside an edge or icon. The default language serves the plain numbers; translated text must pass
// the player's language.
engine::NodeHandle addText(engine::DisplayList& displayList, engine::NodeHandle parent, const std::string& text,
                           double fontSize, double x, double y, const std::string& language = "en") {
    engine::TextStyle style;
    style.text = text;
    style.fontSize = fontSize;
    style.color = white;
    style.language = language;
    return displayList.createText(parent, style, x, y);
}

}  // namespace

GameOverScreen::GameOverScreen(GameContext& context)
    : context(context),
      screenSheet(context.engine.backend.loadSheet(gameOverScreenSheet())),
      buttonsSheet(context.engine.backend.loadSheet(overlayButtonsSheet())) {}

void GameOverScreen::show(engine::Phase phase, const engine::SceneParams& params) {
    // The work below must run once per visit. A second pass would load `before` with the ended
    // game already in it, and the difference a revive takes back would be lost.
    if (phase != engine::Phase::will) return;
    passedOn = ScreenParams::from(params);
    // The values fill Ended by position, so this order must match the order of its fields:
    // "gemNumberFrom" becomes lifeGems, "timeLeftFrom" becomes secondsLeft and "emojiTableFrom"
    // becomes emojiLeft. A missing screen name becomes an empty string.
    ended = {params.text("fromGameScreen").value_or(""),
             wholeNumberParam(params, "fromScore"),
             wholeNumberParam(params, "gemNumberFrom"),
             wholeNumberParam(params, "emojiSavedFrom"),
             wholeNumberParam(params, "timeLeftFrom"),
             wholeNumberParam(params, "emojiTableFrom")};
    // The same object can be shown again; without this reset, a choice made on an earlier visit
    // would leave the buttons dead.
    hasChosen = false;

    // The play scene's removal writes the ended game; what it added to the
    // totals is what a revive takes back.
    const GameRecord before = loadScreenRecord(context.globalData);
    context.engine.scenes.removeScene(ended.fromGameScreen);
    const GameRecord record = loadScreenRecord(context.globalData);
    // Kept in a member because the revive comes later, from a button callback, when `before` no
    // longer exists.
    addedByTheEndedGame = totalsAdded(before, record);

    // The test reads the record loaded after the removal, so it sees what the ended game wrote. On
    // a redirect the function returns before build, and this visit creates no buttons.
    if (shouldRedirectToConsent(record.get(keys::consentPopUpShownOnce),
                                record.get(keys::inGameAnalyticsTotalGamePlayed), ended.fromGameScreen)) {
        context.engine.scenes.gotoScene(sceneNames::consentPopUpScreen, engine::SceneEffect::crossFade, 500,
                                        passedOn.sceneParams());
        return;
    }
    build();
}

void GameOverScreen::build() {
    engine::Engine& engine = context.engine;
    // Drops the group of an earlier visit, with the old texts and buttons in it, so that two
    // visits never stand on top of each other.
    engine.displayList.remove(visit);
    visit = engine.displayList.createGroup(view());
    // The last argument is the night mode. It is fixed to false here, so the backdrop ignores the
    // player's setting, in step with the texts, which are always white.
    drawScreenBackdrop(engine, visit, passedOn.sheets, screenBackdrop(BackdropScreen::gameOver, engine.metrics(), false));
    addTexts();
    // revive doesn't check the gems again before it subtracts the price; it depends on its button
    // being created only when this condition holds.
    if (isReviveOffered(ended.lifeGems, ended.secondsLeft, ended.fromGameScreen)) addReviveOffer();
    addBottomRow();
}

void GameOverScreen::addTexts() {
    engine::DisplayList& displayList = context.engine.displayList;
    const engine::ContentMetrics& metrics = context.engine.metrics();
    const engine::SheetInfo& info = gameOverScreenSheet();

    const engine::NodeHandle hug = displayList.createImage(visit, screenSheet, info.getFrameIndex("1f917"));
    displayList.get(hug)->x = metrics.visibleX(0.44);
    displayList.get(hug)->y = metrics.visibleY(0.1);
    const engine::NodeHandle saved =
        addText(displayList, visit, std::to_string(ended.emojiSaved), 60.0, metrics.visibleX(0.44) + 56.0,
                metrics.visibleY(0.1));
    // Anchored at its left edge, so a longer count grows to the right, away from the image 56
    // units to its left.
    displayList.get(saved)->anchorX = 0.0;

    const engine::NodeHandle oops = displayList.createImage(visit, screenSheet, info.getFrameIndex("oops"));
    displayList.get(oops)->x = metrics.visibleX(0.5);
    displayList.get(oops)->y = metrics.visibleY(0.22);

    addText(displayList, visit, std::to_string(ended.score), 180.0, metrics.visibleX(0.5), metrics.visibleY(0.36));
    const engine::NodeHandle gems =
        addText(displayList, visit, std::to_string(ended.lifeGems), 70.0, metrics.visibleX(0.9), metrics.visibleY(0.46));
    // Anchored at its right edge, so more digits grow inward from 0.9 of the visible width and not
    // towards the screen's edge.
    displayList.get(gems)->anchorX = 1.0;
}

void GameOverScreen::addReviveOffer() {
    engine::DisplayList& displayList = context.engine.displayList;
    const engine::ContentMetrics& metrics = context.engine.metrics();
    const engine::SheetInfo& info = gameOverScreenSheet();
    const engine::ImageButton button = engine::ImageButton::create(
        displayList, visit,
        {screenSheet, info.getFrameIndex("reviveDef"), info.getFrameIndex("reviveOver"), "reviveButton",
         metrics.visibleX(0.5), metrics.visibleY(0.6), [this] { revive(); }});
    // The label's place depends on the button's height, so the button has to be created first.
    // With a height of 120 the label stands 60 + 30 = 90 below the button's y.
    const engine::Node& node = *displayList.get(button.node());
    addText(displayList, visit, std::string(translate("Revive", passedOn.languagePref)), 44.0, metrics.visibleX(0.5),
            metrics.visibleY(0.6) + node.height / 2.0 + 30.0, passedOn.languagePref);
}

void GameOverScreen::addBottomRow() {
    engine::DisplayList& displayList = context.engine.displayList;
    const engine::ContentMetrics& metrics = context.engine.metrics();
    const engine::SheetInfo& buttons = overlayButtonsSheet();
    const double y = metrics.visibleY(bottomRowOfVisible);
    // After the tutorial the menu button stands alone in the middle, and the early return leaves
    // out replay and share. Otherwise the middle belongs to the share button, and the menu button
    // moves to 0.8.
    const bool isAfterTutorial = ended.fromGameScreen == sceneNames::tutorialScreen;
    engine::ImageButton::create(displayList, visit,
                                {buttonsSheet, buttons.getFrameIndex("menuButtonDef"),
                                 buttons.getFrameIndex("menuButtonOver"), "menuButton",
                                 metrics.visibleX(isAfterTutorial ? 0.5 : 0.8), y, [this] { goToMenu(); }});
    if (isAfterTutorial) return;
    engine::ImageButton::create(displayList, visit,
                                {buttonsSheet, buttons.getFrameIndex("replayButtonDef"),
                                 buttons.getFrameIndex("replayButtonOver"), "replayButton", metrics.visibleX(0.2), y,
                                 [this] { replay(); }});
    const engine::SheetInfo& screen = gameOverScreenSheet();
    engine::ImageButton::create(displayList, visit,
                                {screenSheet, screen.getFrameIndex("shareButtonDef"),
                                 screen.getFrameIndex("shareButtonOver"), "share", metrics.visibleX(0.5), y,
                                 [this] { share(); }});
}

void GameOverScreen::revive() {
    if (!takeTheOneChoice()) return;
    // One price settles both sides of the trade: the gems taken from the player and the seconds
    // added to the game.
    const RevivePrice price = revivePrice(ended.secondsLeft);
    // Loaded again so nothing saved since the screen was built is lost.
    GameRecord record = loadScreenRecord(context.globalData);
    // The second argument is the balance left, not the amount spent: 5 gems at a price of 2 pass
    // 3. The balance starts from the gems the game ended with, not from the record just loaded.
    applyRevive(record, ended.lifeGems - price.lifeGems, addedByTheEndedGame);
    // Saved before the scene change, so that a record loaded by the next scene already has the
    // revive in it.
    saveScreenRecord(context.globalData, record);

    if (record.get(keys::gpgsDataUserPref) == "logged in") {
        // The same spending counts towards all three achievements: a price of 2 adds 2 to each.
        for (const Achievement& spent :
             {achievement::lifeGemsSpentFirst, achievement::lifeGemsSpentSecond, achievement::lifeGemsSpentThird})
            context.globalData.gameService->incrementAchievement(std::string(spent.id), price.lifeGems);
    }

    // The game goes on where it stopped: the score is kept, the remaining emoji are handed back,
    // and the time is what was left plus what was bought. With 3 seconds left and 20 added,
    // playTimeTo is 23.
    engine::SceneParams params = passedOn.sceneParams();
    params.set("scoreTo", static_cast<double>(ended.score))
        .set("overlayFrom", 0.0)
        .set("playTimeTo", static_cast<double>(ended.secondsLeft + price.secondsAdded))
        .set("emojiTableFrom", static_cast<double>(ended.emojiLeft));
    context.engine.scenes.gotoScene(ended.fromGameScreen, engine::SceneEffect::fromTop, 400, std::move(params));
}

void GameOverScreen::replay() {
    if (!takeTheOneChoice()) return;
    // Unlike a revive, a replay starts from score 0 with a full time for that screen and leaves
    // the record alone, so the ended game stays counted.
    engine::SceneParams params = passedOn.sceneParams();
    params.set("scoreTo", 0.0).set("overlayFrom", 0.0).set("playTimeTo", static_cast<double>(replaySeconds(ended.fromGameScreen)));
    context.engine.scenes.gotoScene(ended.fromGameScreen, engine::SceneEffect::fromTop, 400, std::move(params));
}

// Once the screen is leaving, a pop-up would stand over the next scene.
void GameOverScreen::share() {
    // Sharing reads the flag but doesn't set it, so the player can share more than once and still
    // revive, replay or leave.
    if (!hasChosen) shareGameLink(context.engine);
}

void GameOverScreen::goToMenu() {
    if (!takeTheOneChoice()) return;
    context.engine.scenes.gotoScene(sceneNames::menuScreen, engine::SceneEffect::crossFade, 500,
                                    passedOn.sceneParams());
}

// A second tap while the screen is leaving would charge a revive twice.
bool GameOverScreen::takeTheOneChoice() {
    // Test and set happen together, before the caller does any work; the result is true once per
    // visit, until show resets the flag.
    if (hasChosen) return false;
    hasChosen = true;
    return true;
}

}  // namespace game
