// Frame cost of a real play screen at 1080 x 1920 pixels, headless: arena A
// continued at level 19, its busiest board of 25 emoji, with the HUD, the
// countdown dial's emitter, the stars and every timer running.
//   playFrame:  update and render
//   playUpdate: the update alone
#include "bench/PhoneBackend.h"
#include "engine/app/Engine.h"
#include "engine/store/JsonStore.h"
#include "game/SceneRegistry.h"
#include "game/startup/GameContext.h"
#include "game/record/RecordDefaults.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

namespace {

constexpr double frameMs = 1000.0 / 60.0;

// A play screen entered on a saved arena A game at level 19 with a full board.
struct BusiestBoard {
    engine::Engine engine{bench::phoneBackend()};
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("blipbash-play-bench-" + std::to_string(::getpid()));
    engine::JsonStore store{folder};
    game::GlobalData globalData;
    game::GameContext context{engine, globalData, {}, "en", "3.1.1"};

    BusiestBoard() {
        game::GameRecord record = game::buildDefaultRecord("27-12-2026", "3.1.1");
        record.set(game::keys::inGameAnalyticsTimeLeftA, 100000);
        record.set(game::keys::inGameAnalyticsLastScoreA, 900);
        record.set(game::keys::inGameAnalyticsLastLevelA, 19);
        record.set(game::keys::inGameAnalyticsLastTableSizeA, 25);
        record.set(game::keys::gameSettingsFirstTimePlay, false);
        record.save(store);
        globalData.recordStore = &store;
        context.sheets = game::loadSharedSheets(engine.backend);
        game::registerScenes(context);
        engine::SceneParams params = context.sceneParams();
        params.set("scoreTo", 0.0).set("overlayFrom", 0.0).set("playTimeTo", 30.0);
        engine.scenes.gotoScene("playScreenA", engine::SceneEffect::none, 0.0, std::move(params));
        engine.advance(2000);  // drop-ins done, the dial's emitter full
    }
    ~BusiestBoard() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

void playFrame(benchmark::State& state) {
    BusiestBoard board;
    for (auto _ : state) {
        board.engine.step(frameMs);
        board.engine.render();
        board.engine.backend.present();
        bench::phoneBackend().waitForDrawing();
    }
}

void playUpdate(benchmark::State& state) {
    BusiestBoard board;
    for (auto _ : state) board.engine.step(frameMs);
}

}  // namespace

BENCHMARK(playFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(playUpdate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
