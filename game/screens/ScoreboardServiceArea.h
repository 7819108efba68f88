#pragma once

#include "engine/display/ImageSheet.h"
#include "engine/timer/Timers.h"
#include "game/cloud/CloudSlot.h"
#include "game/context/GameContext.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

// The scoreboard's part for the online game service: the leaderboards and
// achievements buttons and the sign-in indicator, which shows the sign-in
// state the record holds and signs in or out when tapped. Built only where
// the service exists. Results that arrive after the area is gone still
// store their sign-in state, in the record as stored and nothing else.
class ScoreboardServiceArea final {
public:
    // Builds the area on `page` and syncs with the cloud: on the first visit
    // where the service exists, and on every visit while signed in.
    ScoreboardServiceArea(GameContext& context, engine::NodeHandle page, engine::ImageSheetHandle sheet,
                          SharedRecord record);
    ~ScoreboardServiceArea();
    ScoreboardServiceArea(const ScoreboardServiceArea&) = delete;
    ScoreboardServiceArea& operator=(const ScoreboardServiceArea&) = delete;

private:
    struct State {
        State(GameContext& context, SharedRecord record) : context(context), record(std::move(record)) {}
        GameContext& context;
        SharedRecord record;  // the screen's copy
        bool isLeaderboardsRequested = false;
        bool isAchievementsRequested = false;
        engine::NodeHandle loggedInButton;
        engine::NodeHandle loggedOutButton;
        engine::TimerHandle poll;
    };
    void addServiceButtons(engine::NodeHandle page, engine::ImageSheetHandle sheet);
    void addIndicator(engine::NodeHandle page, engine::ImageSheetHandle sheet);
    void syncOnVisit();
    static void showList(const std::shared_ptr<State>& state, bool isLeaderboards);
    static void onIndicatorTap(const std::shared_ptr<State>& state);
    static void showIndicator(State& state, bool isSignedIn);
    static void startSignIn(const std::shared_ptr<State>& state);
    static void onSignInResultFor(GameContext& context, const std::weak_ptr<State>& area,
                                  const nlohmann::json& result);

    std::shared_ptr<State> state;
};

}  // namespace game
