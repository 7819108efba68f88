// Frame cost of a real play screen at 1080 x 1920 pixels, headless: each
// arena continued on its busiest board of 25 emoji (arena A's level 19, arena
// B's pulsing grid of level 9), with the HUD, the countdown dial's emitter,
// the stars and every timer running.
//   playFrame:  update and render
//   playUpdate: the update alone
#include "bench/PhoneBackend.h"
#include "engine/app/Engine.h"
#include "engine/store/JsonStore.h"
#include "game/SceneRegistry.h"
#include "game/play/EndOfGame.h"
#include "game/play/arenaA/PlayScreenConfigsA.h"
#include "game/play/arenaB/PlayScreenConfigsB.h"
#include "game/startup/GameContext.h"
#include "game/record/RecordDefaults.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

namespace {

constexpr double frameMs = 1000.0 / 60.0;

struct SavedBoard {
    const game::PlayScreenConfig* screen;
    int score;
    int level;
};

const SavedBoard arenaA{&game::playScreenAConfig, 900, 19};
const SavedBoard arenaB{&game::playScreenBConfig, 650, 9};

// A play screen entered on a saved game with a full board of 25.
struct BusiestBoard {
    engine::Engine engine{bench::phoneBackend()};
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("blipbash-play-bench-" + std::to_string(::getpid()));
    engine::JsonStore store{folder};
    game::GlobalData globalData;
    game::GameContext context{engine, globalData, {}, "en", "3.1.1"};

    explicit BusiestBoard(const SavedBoard& saved) {
        game::GameRecord record = game::buildDefaultRecord("27-12-2026", "3.1.1");
        game::writeResumeKeys(record, *saved.screen->resumeKeys, {100000, {}, saved.level, saved.score, 25});
        record.set(game::keys::gameSettingsFirstTimePlay, false);
        record.save(store);
        globalData.recordStore = &store;
        context.sheets = game::loadSharedSheets(engine.backend);
        game::registerScenes(context);
        engine::SceneParams params = context.sceneParams();
        params.set("scoreTo", 0.0).set("overlayFrom", 0.0).set("playTimeTo", 30.0);
        engine.scenes.gotoScene(std::string(saved.screen->sceneName), engine::SceneEffect::none, 0.0, std::move(params));
        engine.advance(2000);  // drop-ins done, the dial's emitter full
    }
    ~BusiestBoard() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

void playFrame(benchmark::State& state, const SavedBoard& saved) {
    BusiestBoard board(saved);
    for (auto _ : state) {
        board.engine.step(frameMs);
        board.engine.render();
        board.engine.backend.present();
        bench::phoneBackend().waitForDrawing();
    }
}

void playUpdate(benchmark::State& state, const SavedBoard& saved) {
    BusiestBoard board(saved);
    for (auto _ : state) board.engine.step(frameMs);
}

}  // namespace

BENCHMARK_CAPTURE(playFrame, arenaA, arenaA)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(playFrame, arenaB, arenaB)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(playUpdate, arenaA, arenaA)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(playUpdate, arenaB, arenaB)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
