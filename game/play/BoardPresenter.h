#pragma once

#include "engine/app/Engine.h"
#include "game/play/Board.h"
#include "game/play/EmojiPlacement.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The tags of one board screen's tweens, both made from its scene name so
// that no other screen's pause or cancel reaches them: `paused` marks what a
// pause freezes (the emoji's loops, the dial, the disc's growth), `own` what
// runs on through a pause.
struct BoardTags {
    explicit BoardTags(std::string_view sceneName) : own(sceneName), paused(own + ".emojiTag") {}

    std::string own;
    std::string paused;
};

// Every tween the board screen started, under either of its tags. Other
// owners' tweens run on.
void cancelBoardSceneTweens(engine::Tweens& tweens, const BoardTags& tags);

// An emoji number's picture on a screen's sheets.
struct EmojiImage {
    engine::ImageSheetHandle sheet;
    int frame = 0;
};

// Where a screen says that a number has no picture.
struct MissingEmojiText {
    double x = 0.0;
    double y = 0.0;
    double wrapWidth = 0.0;
};

// What differs between the screens that show a board.
struct BoardLook {
    std::function<std::optional<EmojiImage>(int emojiNumber)> imageOf;
    MissingEmojiText missingEmoji;
    engine::Easing targetGrowth = engine::Easing::linear;
    double tappedShrinkScale = 0.01;
};

// What a board presenter draws into; the screen keeps it, for its rules
// read it.
struct BoardObjects {
    Board& board;
    int& targetEmojiNumber;
    engine::NodeHandle& targetEmojiImage;
};

struct FrameColors {
    engine::Color fill;
    engine::Color border;
};
inline constexpr FrameColors wrongTapFrame{{1.0, 0.8, 0.89}, {0.8, 0.0, 0.4}};
inline constexpr FrameColors targetFrame{{0.8, 1.0, 0.89}, {0.0, 0.8, 0.4}};

// How a screen's board emoji are drawn, named as the target, tapped and
// cleared; the screen's rules decide when. Every tween it starts carries the
// screen's own tag.
class BoardPresenter final {
public:
    BoardPresenter(engine::Engine& engine, engine::NodeHandle view, std::string ownTag, BoardObjects objects,
                   BoardLook look, engine::TouchListener onTap);
    BoardPresenter(const BoardPresenter&) = delete;
    BoardPresenter& operator=(const BoardPresenter&) = delete;

    // The emoji's picture at its slot, faded in and taking taps, entered on
    // the board at slot.pos; null, with the error text, for a number
    // without a picture.
    BoardEmoji* place(int emojiNumber, const EmojiPlacement& slot);
    // From above the screen's centre down to the emoji's slot.
    void dropIn(const BoardEmoji& emoji);
    // An endless loop, stopped with the emoji's other effects.
    void addEffect(BoardEmoji& emoji, engine::Tween loop);
    void cancelEffects(const BoardEmoji& emoji);

    // Draws the target from the board and grows its picture in at the top,
    // slowly for the last emoji; false on an empty board.
    bool nameTarget();
    void removeTargetImage();

    // A correctly tapped emoji leaves the board at once and shrinks away.
    void shrinkAway(int emojiNumber);
    // The board empties at once; its emoji fly out untouchable.
    void flyOutAll();
    // The board and the target's picture go at once.
    void removeAll();

    // A 190 x 190 frame centred on an emoji, fading in to alpha 0.35 over
    // 300 ms, or flashing there and back `flashes` times before it stays.
    engine::NodeHandle frameEmoji(engine::Point at, FrameColors colors, int flashes = 0);
    // An invisible cover over the screen that swallows every touch.
    engine::NodeHandle putUpTouchBlocker();
    // A wrongly tapped emoji stops moving and fades to alpha 0.4 at scale 1.
    void fadeWrongTap(const BoardEmoji& emoji, double ms, std::function<void()> onFaded = {});

private:
    void showMissingEmoji();

    engine::Engine& engine;
    engine::NodeHandle view;
    std::string ownTag;
    BoardObjects objects;
    BoardLook look;
    engine::TouchListener onTap;
};

}  // namespace game
