#pragma once

#include "game/play/EndOfGame.h"
#include "game/play/PausableScene.h"
#include "game/play/PlayEngine.h"
#include "game/play/CurrentTarget.h"
#include "game/context/GameContext.h"
#include "game/record/GameRecord.h"

#include <memory>
#include <optional>

namespace game {

// One play screen: a configuration row run by the play engine.
class PlayScreen final : public PausableScene, public TargetedScene {
public:
    PlayScreen(GameContext& context, const PlayScreenConfig& config);

    // Backdrop and stars; reads the record copy.
    void create(const engine::SceneParams& params) override;
    // "will" starts the game (HUD, first board, dial, timers); "did" reports the screen.
    void show(engine::Phase phase, const engine::SceneParams& params) override;
    // "will" stops sound, the screen's animations and the timers.
    void hide(engine::Phase phase) override;
    // Writes the resume keys and counts the game.
    void destroy() override;
    // A full arena's game: writes the resume keys as the removal would; a
    // game still going is not counted yet.
    void quit() override;

    void pauseGame() override;
    void resumeGame() override;

    std::optional<int> currentTarget() const override;
    const PlayEngine* playEngine() const { return play.get(); }

private:
    void recordGame(const GameChanges& changes);
    void storeFirstTimeHintDone();

    GameContext& context;
    const PlayScreenConfig& config;
    GameRecord record;
    PlaySheets sheets;
    std::unique_ptr<PlayEngine> play;
};

engine::SceneManager::Factory playScreenFactory(GameContext& context, const PlayScreenConfig& config);

}  // namespace game
