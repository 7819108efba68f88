/*
 * Plays the arena screens by touch, without the rest of the game around them. The play scenes are
 * the real ones, while the screens they lead to are replaced by scenes that only note their
 * arrival. A test may store a record or saved game, then enters a screen and taps emoji by number,
 * by target or wrongly on purpose. Time moves only when the engine is advanced, which some of the
 * tapping methods do themselves.
 */
#include "tests/support/PlayDriver.h"

#include "game/SceneNames.h"
#include "game/play/PlayScreenList.h"
#include "game/record/RecordDefaults.h"
#include "game/startup/BuiltInPlayer.h"
#include "game/startup/Config.h"

#include <unistd.h>

#include <atomic>

namespace testing_support {
namespace {

std::filesystem::path freshFolder() {
    // The process id keeps parallel test processes apart and the counter keeps drivers within one
    // process apart. Clearing the folder first drops leftovers from an earlier process that had
    // the same id.
    static std::atomic<int> next{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("blipbash-play-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Registered under several names; name() tells which of them was reached.
class ArrivalScene final : public engine::Scene {
public:
    explicit ArrivalScene(PlayDriver& driver) : driver(driver) {}
    void show(engine::Phase phase, const engine::SceneParams& params) override {
        // Reacting to one phase alone records each arrival once.
        if (phase != engine::Phase::will) return;
        driver.arrivals.push_back(name());
        driver.lastArrivalParams = params;
        // As the real screen does, the game-over screen removes the play scene it came from.
        if (name() == game::sceneNames::gameOverScreen) {
            // Once the play scene is removed, screen() no longer finds it, which also ends
            // playCorrectly.
            if (std::optional<std::string> from = params.text("fromGameScreen"))
                driver.engine.scenes.removeScene(*from);
        }
    }

private:
    PlayDriver& driver;
};


}  // namespace

PlayDriver::PlayDriver(std::uint32_t seed, int pixelWidth, int pixelHeight)
    : backend(game::config(pixelWidth, pixelHeight).contentWidth, game::config(pixelWidth, pixelHeight).contentHeight,
              pixelWidth, pixelHeight),
      engine(backend, seed),
      folder(freshFolder()),
      store(folder),
      context{engine, globalData, game::loadSharedSheets(backend), "en", "3.1.1"} {
    // These pointers refer to the driver's own members and are set before any scene can be
    // entered.
    globalData.recordStore = &store;
    globalData.analytics = &analytics;
    globalData.gameService = &gameService;
    writeRecord(game::buildDefaultRecord("27-12-2026", "3.1.1"));
    for (const game::PlayScreenConfig& play : game::playScreens)
        engine.scenes.registerScene(std::string(play.sceneName), game::playScreenFactory(context, play));
    for (const char* name : {game::sceneNames::gameOverScreen, game::sceneNames::congratScreen,
                             game::sceneNames::menuScreen, game::sceneNames::overlayScreen})
        engine.scenes.registerScene(name, [this] { return std::make_unique<ArrivalScene>(*this); });
}

PlayDriver::~PlayDriver() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void PlayDriver::writeRecord(const game::GameRecord& record) { record.save(store); }

// Loads the stored record, changes this screen's resume keys and writes it back, so everything
// else in the record is kept. Call it before entering the screen that should resume.
void PlayDriver::saveGame(const game::PlayScreenConfig& config, const game::SavedGame& saved) {
    game::GameRecord record = storedRecord();
    game::writeResumeKeys(record, *config.resumeKeys, saved);
    writeRecord(record);
}

// If nothing can be loaded, the result is an empty GameRecord, not the default record.
game::GameRecord PlayDriver::storedRecord() const { return game::GameRecord::load(store).value_or(game::GameRecord{}); }

void PlayDriver::enter(const std::string& sceneName, const engine::SceneParams& extra) {
    engine::SceneParams params = context.sceneParams();
    params.set("scoreTo", 0.0).set("overlayFrom", 0.0).set("playTimeTo", 30.0);
    // Only these four numbers are taken from extra; anything else in it is dropped. emojiTableFrom
    // has no default, so it is absent unless given.
    for (const char* key : {"scoreTo", "overlayFrom", "playTimeTo", "emojiTableFrom"})
        if (std::optional<double> value = extra.number(key)) params.set(key, *value);
    // A short entry: the board takes touches only once the screen is in.
    engine.scenes.gotoScene(sceneName, engine::SceneEffect::fromBottom, 200.0, std::move(params));
}

// Returns the first loaded play screen in list order, which need not be the current scene.
game::PlayScreen* PlayDriver::screen() const {
    for (const game::PlayScreenConfig& play : game::playScreens)
        if (auto* found = dynamic_cast<game::PlayScreen*>(engine.scenes.scene(std::string(play.sceneName))))
            return found;
    return nullptr;
}

std::optional<int> PlayDriver::target() const {
    game::PlayScreen* play = screen();
    return play ? play->currentTarget() : std::nullopt;
}

// True means that a touch was sent at the emoji, not that the game accepted it.
bool PlayDriver::tapEmoji(int emojiNumber) {
    game::PlayScreen* play = screen();
    // A touch during a scene's entry reaches no control.
    if (!play || engine.scenes.isTransitioning()) return false;
    const game::BoardEmoji* emoji = play->playEngine()->board().find(emojiNumber);
    if (!emoji || !engine.displayList.isAlive(emoji->object)) return false;
    // The handle is kept because the board may change while time advances; it can be checked
    // again, unlike the entry pointer. The centre is worked out anew on each call since emoji
    // move.
    const engine::NodeHandle object = emoji->object;
    auto centre = [&] { return engine.displayList.worldTransform(object).apply({0.0, 0.0}); };
    // As a player would, waits until no other emoji passes over the one aimed at.
    for (int wait = 0; wait < 40; ++wait) {
        const engine::Point point = centre();
        const std::vector<engine::NodeHandle> hits = engine.displayList.hitTest(play->view(), point.x, point.y);
        const game::BoardEmoji* above = hits.empty() ? nullptr : play->playEngine()->board().find(hits.front());
        if (!above || above->object == object) break;
        advance(25.0);
    }
    // The emoji may have disappeared during the wait.
    if (!engine.displayList.isAlive(object)) return false;
    const engine::Point at = centre();
    engine.touch(engine::TouchPhase::began, 1, at.x, at.y);
    engine.touch(engine::TouchPhase::ended, 1, at.x, at.y);
    return true;
}

// The target as the built-in player finds it in what `dump` prints.
bool PlayDriver::tapTarget() {
    std::optional<game::DumpedTarget> found = game::findTarget(engine);
    return found && tapEmoji(found->number);
}

bool PlayDriver::tapWrongEmoji() {
    game::PlayScreen* play = screen();
    std::optional<int> number = target();
    if (!play || !number) return false;
    // Returns straight from the loop, because tapEmoji can advance the game and change the entries
    // being walked.
    for (const game::BoardEmoji& entry : play->playEngine()->board().entries())
        if (entry.emojiNumber != *number) return tapEmoji(entry.emojiNumber);
    return false;
}

// Counts the taps sent, not the passes. A pass without a tap still advances 150 ms, which carries
// the game through the 200 ms entry: passes at 0 and 150 ms find the scene in transition, and the
// one at 300 ms can tap.
int PlayDriver::playCorrectly(int limit) {
    int taps = 0;
    // The screen is looked up afresh on each pass because a tap or the time after it may have
    // removed it.
    while (taps < limit && screen() && currentScene() == screen()->name() && !play().state().gameCompleted) {
        if (tapTarget()) ++taps;
        advance(150.0);
    }
    advance(600.0);  // the game loop's next tick moves on
    return taps;
}

}  // namespace testing_support
