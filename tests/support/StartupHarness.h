#pragma once

#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"
#include "engine/store/JsonStore.h"
#include "game/context/GameContext.h"
#include "game/record/GameRecord.h"
#include "game/record/RecordDefaults.h"
#include "game/texts/Toast.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/ScriptedAdClient.h"
#include "tests/support/ScriptedGameService.h"
#include "tests/support/TempFolder.h"

#include <optional>
#include <string>

namespace testing_support {

// The shared table filled with scripted clients over a real record store in
// a fresh folder, as start-up would leave it.
struct StartupHarness {
    StartupHarness() {
        globalData.adClient = &adClient;
        globalData.toast = &toast;
        globalData.recordStore = &store;
        globalData.analytics = &analytics;
        globalData.gameService = &gameService;
    }

    // A default record with `change` applied, saved as "gameData.json".
    template <typename Change>
    game::GameRecord saveRecord(Change change) {
        game::GameRecord record = game::buildDefaultRecord("01-02-2026", "3.1.1");
        change(record);
        record.save(store);
        return record;
    }
    game::GameRecord saveRecord() {
        return saveRecord([](game::GameRecord&) {});
    }
    game::GameRecord storedRecord() const { return game::GameRecord::load(store).value_or(game::GameRecord{}); }

    // The text of the notice shown, if any.
    std::optional<std::string> toastText() const {
        if (!toast.isShown()) return std::nullopt;
        return engine.displayList.get(toast.labelNode())->text.text;
    }

    TempFolder folder;
    engine::NullBackend backend;
    engine::Engine engine{backend};
    engine::JsonStore store{folder.path()};
    game::Toast toast{engine};
    ScriptedAdClient adClient;
    RecordingAnalytics analytics;
    ScriptedGameService gameService;
    game::GlobalData globalData;
    game::GameContext context{engine, globalData, {}, "en", "3.1.1"};
};

}  // namespace testing_support
