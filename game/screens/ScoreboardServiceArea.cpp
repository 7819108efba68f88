/*
 * Puts the leaderboards and achievements buttons and the sign-in indicator on the scoreboard page
 * and runs what they start. The constructor builds the nodes and then syncs; from there on, taps,
 * the poll and sign-in results drive the static methods. These share one State, owned by the area
 * and reached from callbacks through weak pointers, so a late callback can tell that the area is
 * gone. The sign-in state lives in the record: onSignInResultFor updates it, and the poll started
 * by an indicator tap turns the change into a visible one.
 */
#include "game/screens/ScoreboardServiceArea.h"

#include "engine/ui/ButtonTouch.h"
#include "engine/ui/ImageButton.h"
#include "game/cloud/OnSignInResult.h"
#include "game/cloud/SyncRecordWithCloud.h"
#include "game/image/ScoreboardButtonSheet.h"
#include "game/screens/ScreenRecord.h"

namespace game {

namespace {

constexpr double buttonScale = 0.8;
constexpr double buttonGrowMs = 500.0;
constexpr double indicatorScale = 0.85;
// After an indicator tap the record is looked at three times, at about 500, 1000 and 1500 ms.
constexpr double pollMs = 500.0;
constexpr int pollCount = 3;

int frameOf(std::string_view name) { return scoreboardButtonSheet().getFrameIndex(name); }

}  // namespace

ScoreboardServiceArea::ScoreboardServiceArea(GameContext& context, engine::NodeHandle page,
                                             engine::ImageSheetHandle sheet, SharedRecord record)
    : state(std::make_shared<State>(context, std::move(record))) {
    // The order matters for the last two steps: syncOnVisit sets the visibility of the indicator
    // images, so addIndicator must have stored their handles first.
    addServiceButtons(page, sheet);
    addIndicator(page, sheet);
    syncOnVisit();
}

// Stops a poll still running from the last indicator tap. A sign-in under way is not stopped; its
// callback finds the weak pointer expired.
ScoreboardServiceArea::~ScoreboardServiceArea() { state->context.engine.timers.cancel(state->poll); }

void ScoreboardServiceArea::addServiceButtons(engine::NodeHandle page, engine::ImageSheetHandle sheet) {
    engine::Engine& engine = state->context.engine;
    const engine::ContentMetrics& metrics = engine.metrics();
    struct ServiceButton {
        const char* id;
        const char* defaultFrame;
        const char* overFrame;
        double columnOfVisible;
        bool isLeaderboards;
    };
    static constexpr std::array<ServiceButton, 2> buttons{{
        {"inGameLeaderboards", "leaderboardsDef", "leaderboardsOver", 0.17, true},
        {"inGameAchievements", "achievementsDef", "achievementsOver", 0.83, false},
    }};
    for (const ServiceButton& entry : buttons) {
        // The tap listener holds the state weakly, so the display tree does not prolong the area's
        // life, and a tap after its end does nothing.
        const engine::ImageButton button = engine::ImageButton::create(
            engine.displayList, page,
            {sheet, frameOf(entry.defaultFrame), frameOf(entry.overFrame), entry.id,
             metrics.visibleX(entry.columnOfVisible), metrics.visibleY(0.5),
             [area = std::weak_ptr<State>(state), isLeaderboards = entry.isLeaderboards] {
                 if (std::shared_ptr<State> held = area.lock()) showList(held, isLeaderboards);
             }});
        engine::Node& node = *engine.displayList.get(button.node());
        // The button starts at almost no size and the tween below brings it to 0.8 within half a
        // second.
        node.xScale = node.yScale = 0.001;
        engine::Tween grow;
        grow.values = {{engine::TweenProperty::xScale, buttonScale}, {engine::TweenProperty::yScale, buttonScale}};
        grow.time = buttonGrowMs;
        engine.tweens.to(button.node(), std::move(grow));
    }
}

// Both indicator images lie at the same place and start hidden; showIndicator later picks the one
// to show. A tap on either goes to onIndicatorTap, which decides by the record and not by the
// image tapped.
void ScoreboardServiceArea::addIndicator(engine::NodeHandle page, engine::ImageSheetHandle sheet) {
    engine::DisplayList& displayList = state->context.engine.displayList;
    const engine::ContentMetrics& metrics = state->context.engine.metrics();
    auto addImage = [&](std::string_view frame, const char* id) {
        const engine::NodeHandle image = displayList.createImage(page, sheet, frameOf(frame));
        engine::Node& node = *displayList.get(image);
        node.id = id;
        node.x = metrics.visibleX(0.5);
        node.y = metrics.visibleY(0.48);
        node.xScale = node.yScale = indicatorScale;
        node.isVisible = false;
        node.onTouch = engine::buttonTouchListener(
            displayList, {[] { return true; }, [](bool) {}, [area = std::weak_ptr<State>(state)] {
                              if (std::shared_ptr<State> held = area.lock()) onIndicatorTap(held);
                          }});
        return image;
    };
    state->loggedInButton = addImage("gpgsLoggedIn", "gpgsLoggedInButton");
    state->loggedOutButton = addImage("gpgsLoggedOut", "gpgsLoggedOutButton");
}

// The indicator shows what the record says from the first visit on, so it
// can be tapped on that visit too.
void ScoreboardServiceArea::syncOnVisit() {
    GameContext& context = state->context;
    GameRecord& record = *state->record;
    // Read before any sync, so the indicator and the choice below both rest on the state the visit
    // began with.
    const bool isSignedInNow = isSignedIn(context, record);
    showIndicator(*state, isSignedInNow);
    // The first check syncs even when signed out, then stores false, so later visits take the
    // other branch and sync only while signed in.
    if (record.get(keys::gpgsDataFirstCheck)) {
        syncRecordWithCloud(context, state->record);
        // The stored record is fetched again after the sync call, so that saving the flag does not
        // write back values from before it.
        reloadScreenRecord(context.globalData, record);
        record.set(keys::gpgsDataFirstCheck, false);
        saveScreenRecord(context.globalData, record);
    } else if (isSignedInNow) {
        syncRecordWithCloud(context, state->record);
    }
}

void ScoreboardServiceArea::showList(const std::shared_ptr<State>& state, bool isLeaderboards) {
    engine::GameService& service = *state->context.globalData.gameService;
    // Signed in, the list opens at once. Signed out, the wish is kept as a flag in the state,
    // which onSignInResultFor reads once the login has succeeded.
    if (isSignedIn(state->context, *state->record)) {
        if (isLeaderboards)
            service.showLeaderboards();
        else
            service.showAchievements();
        return;
    }
    startSignIn(state);
    (isLeaderboards ? state->isLeaderboardsRequested : state->isAchievementsRequested) = true;
}

void ScoreboardServiceArea::onIndicatorTap(const std::shared_ptr<State>& state) {
    GameContext& context = state->context;
    GameRecord& record = *state->record;
    if (!isSignedIn(context, record)) {
        startSignIn(state);
        engine::Timers& timers = context.engine.timers;
        // Repeated taps while signed out leave one poll running, not several, and the count of
        // three starts afresh.
        timers.cancel(state->poll);
        state->poll = timers.start(pollMs, pollCount, [area = std::weak_ptr<State>(state)](int) {
            std::shared_ptr<State> held = area.lock();
            // The poll sees the result because onSignInResultFor works on this same shared record
            // while the area lives. It only ever switches the indicator to signed in; a failed
            // sign-in leaves the signed-out image in place.
            if (held && held->record->get(keys::gpgsDataUserPref) == "logged in") showIndicator(*held, true);
        });
        return;
    }
    // The service's answer is ignored: the record and the indicator turn to signed out straight
    // away.
    context.globalData.gameService->signOut([](const nlohmann::json&) {});
    reloadScreenRecord(context.globalData, record);
    record.set(keys::gpgsDataUserPref, "logged out");
    saveScreenRecord(context.globalData, record);
    showIndicator(*state, false);
}

void ScoreboardServiceArea::showIndicator(State& state, bool isSignedIn) {
    engine::DisplayList& displayList = state.context.engine.displayList;
    // Exactly one of the two images is shown after this, provided both nodes still exist; a handle
    // without a node is skipped.
    if (engine::Node* node = displayList.get(state.loggedInButton)) node->isVisible = isSignedIn;
    if (engine::Node* node = displayList.get(state.loggedOutButton)) node->isVisible = !isSignedIn;
}

void ScoreboardServiceArea::startSignIn(const std::shared_ptr<State>& state) {
    GameContext& context = state->context;
    // The context is captured apart from the state, because the result must still be stored when
    // the state has expired.
    context.globalData.gameService->signIn(true, [&context, area = std::weak_ptr<State>(state)](
                                                     const nlohmann::json& result) {
        onSignInResultFor(context, area, result);
    });
}

// A result may come after the player has left: then the record as stored
// takes the sign-in state alone, and no list is shown.
void ScoreboardServiceArea::onSignInResultFor(GameContext& context, const std::weak_ptr<State>& area,
                                              const nlohmann::json& result) {
    // Locked once for the whole method, so the state cannot vanish between the steps below.
    const std::shared_ptr<State> held = area.lock();
    const SharedRecord record = held ? held->record : std::make_shared<GameRecord>(loadScreenRecord(context.globalData));
    reloadScreenRecord(context.globalData, *record);
    // A failed sign-in, or any outcome other than loggedIn, ends here: no sync and no list.
    if (onSignInResult(context, *record, result) != SignInOutcome::loggedIn) return;
    syncRecordWithCloud(context, record);
    if (!held) return;
    engine::GameService& service = *context.globalData.gameService;
    if (held->isLeaderboardsRequested) {
        // Cleared before the list opens, so a later sign-in from the indicator does not open it
        // again.
        held->isLeaderboardsRequested = false;
        service.showLeaderboards();
    } else if (held->isAchievementsRequested) {
        held->isAchievementsRequested = false;
        service.showAchievements();
    }
}

}  // namespace game
