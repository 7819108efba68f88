/*
 * Draws a board's emoji and keeps the board's entries in step with their pictures. place creates a
 * picture and then enters it on the board; the clearing methods take entries off first, so the
 * rules see an emoji as gone while its picture is still moving, and the tween's completion removes
 * that picture. The board, the target's number and its picture's handle belong to the screen and
 * are changed here through references.
 */
#include "game/play/BoardPresenter.h"

#include "game/play/MotionPlan.h"

#include <string>

namespace game {
namespace {

constexpr const char* missingEmojiText =
    "Error in creating emoji's, sorry for this, the mess up will be fixed soon after being notified.Restart the game "
    "and see if the problem goes away or not. Thank you.";

}  // namespace

void cancelBoardSceneTweens(engine::Tweens& tweens, const BoardTags& tags) {
    tweens.cancelTag(tags.paused);
    tweens.cancelTag(tags.own);
}

// objects holds references, so what it refers to has to outlive this presenter.
BoardPresenter::BoardPresenter(engine::Engine& engine, engine::NodeHandle view, std::string ownTag,
                               BoardObjects objects, BoardLook look, engine::TouchListener onTap)
    : engine(engine),
      view(view),
      ownTag(std::move(ownTag)),
      objects(objects),
      look(std::move(look)),
      onTap(std::move(onTap)) {}

// Callers must check for null, in which case nothing was entered on the board. The pointer leads
// into the board's vector and should not be kept across another place or a removal.
BoardEmoji* BoardPresenter::place(int emojiNumber, const EmojiPlacement& slot) {
    const std::optional<EmojiImage> image = look.imageOf(emojiNumber);
    if (!image) {
        showMissingEmoji();
        return nullptr;
    }
    const engine::NodeHandle object = engine.displayList.createImage(view, image->sheet, image->frame);
    engine::Node& emoji = *engine.displayList.get(object);
    emoji.x = slot.x;
    emoji.y = slot.y;
    emoji.name = std::to_string(emojiNumber);
    emoji.xScale = slot.xScale;
    emoji.yScale = slot.yScale;
    engine.tweens.fadeIn(object, 60.0, ownTag);
    emoji.onTouch = onTap;
    objects.board.insert(slot.pos, BoardEmoji{emojiNumber, object, image->frame, false, {}});
    // Looked up by handle, since insert may have clamped slot.pos to another index.
    return objects.board.find(object);
}

void BoardPresenter::showMissingEmoji() {
    engine::TextStyle style;
    style.text = missingEmojiText;
    style.fontSize = 23.0;
    style.wrapWidth = look.missingEmoji.wrapWidth;
    engine.displayList.createText(view, style, look.missingEmoji.x, look.missingEmoji.y);
}

void BoardPresenter::dropIn(const BoardEmoji& emoji) {
    const engine::ContentMetrics& metrics = engine.metrics();
    engine::Tween drop;
    // These are starting values: the tween runs from here to where the emoji stands now, so it
    // must already be in its slot. With a content height of 1000 it starts 200 units above the top
    // edge.
    drop.values = {{engine::TweenProperty::x, metrics.centerX()},
                   {engine::TweenProperty::y, -0.2 * metrics.contentHeight}};
    drop.time = dropInMs;
    drop.easing = engine::Easing::outExpo;
    drop.tag = ownTag;
    engine.tweens.from(emoji.object, std::move(drop));
}

void BoardPresenter::addEffect(BoardEmoji& emoji, engine::Tween loop) {
    // The handle is kept so that this loop can be stopped without touching the emoji's other
    // tweens. The loop keeps the tag its caller gave it; ownTag is not applied here.
    emoji.effects.push_back(engine.tweens.to(emoji.object, std::move(loop)));
}

void BoardPresenter::cancelEffects(const BoardEmoji& emoji) {
    for (engine::TweenHandle effect : emoji.effects) engine.tweens.cancel(effect);
}

bool BoardPresenter::nameTarget() {
    const std::vector<BoardEmoji>& entries = objects.board.entries();
    // An empty board leaves the previous target's number and picture as they were and draws no
    // random number.
    if (entries.empty()) return false;
    // Five entries give a pick from 0 to 4.
    const int pick = engine.random.between(0, static_cast<int>(entries.size()) - 1);
    const BoardEmoji& chosen = entries[static_cast<std::size_t>(pick)];
    objects.targetEmojiNumber = chosen.emojiNumber;
    const std::optional<EmojiImage> image = look.imageOf(chosen.emojiNumber);
    // This overwrites the handle without removing the picture it named, so removeTargetImage has
    // to come first or the old picture stays on screen with nothing pointing to it.
    objects.targetEmojiImage = engine.displayList.createImage(view, image ? image->sheet : nullptr, chosen.frameNum);
    const engine::ContentMetrics& metrics = engine.metrics();
    engine::Node& picture = *engine.displayList.get(objects.targetEmojiImage);
    picture.name = std::to_string(chosen.emojiNumber);
    picture.x = metrics.visibleX(0.44);
    picture.y = metrics.visibleY(0.1);
    picture.xScale = picture.yScale = 0.001;
    engine::Tween grow;
    grow.values = {{engine::TweenProperty::xScale, 0.95}, {engine::TweenProperty::yScale, 0.95}};
    grow.easing = look.targetGrowth;
    // The target is still on the board here, so a size of 1 means it is the last emoji: it grows
    // over 1500 ms instead of 75.
    grow.time = entries.size() == 1 ? 1500.0 : 75.0;
    grow.tag = ownTag;
    engine.tweens.to(objects.targetEmojiImage, std::move(grow));
    return true;
}

void BoardPresenter::removeTargetImage() {
    engine.displayList.remove(objects.targetEmojiImage);
    // Reset so that the handle does not go on naming a removed picture.
    objects.targetEmojiImage = {};
}

void BoardPresenter::shrinkAway(int emojiNumber) {
    // Taken off before the animation, so a second call for the same number finds nothing and
    // returns, and nameTarget cannot pick an emoji that is shrinking.
    const std::optional<BoardEmoji> tapped = objects.board.take(emojiNumber);
    if (!tapped) return;
    // A loop that scales the emoji would work against the shrink.
    cancelEffects(*tapped);
    engine::Tween shrink;
    shrink.values = {{engine::TweenProperty::xScale, look.tappedShrinkScale},
                     {engine::TweenProperty::yScale, look.tappedShrinkScale}};
    shrink.time = 150.0;
    shrink.tag = ownTag;
    // Captures the display list and a copy of the handle, because tapped is gone by the time the
    // tween completes.
    shrink.onComplete = [&displayList = engine.displayList, object = tapped->object] { displayList.remove(object); };
    engine.tweens.to(tapped->object, std::move(shrink));
}

void BoardPresenter::flyOutAll() {
    const engine::ContentMetrics& metrics = engine.metrics();
    // The entries move to a local list, so the board can be dealt again while the old pictures are
    // still in flight.
    std::vector<BoardEmoji> cleared = objects.board.takeAll();
    for (auto emoji = cleared.rbegin(); emoji != cleared.rend(); ++emoji) {
        // A cleared emoji flies out untouchable; its loops would fight the flight.
        cancelEffects(*emoji);
        if (engine::Node* object = engine.displayList.get(emoji->object)) object->onTouch = nullptr;
        engine::Tween flyOut;
        // The flight ends below the screen: with a content height of 1000, at y 1200.
        flyOut.values = {{engine::TweenProperty::x, metrics.centerX()},
                         {engine::TweenProperty::y, 1.2 * metrics.contentHeight},
                         {engine::TweenProperty::xScale, 0.5},
                         {engine::TweenProperty::yScale, 0.5},
                         {engine::TweenProperty::alpha, 0.5}};
        flyOut.time = 200.0;
        flyOut.easing = engine::Easing::outExpo;
        flyOut.tag = ownTag;
        flyOut.onComplete = [&displayList = engine.displayList, object = emoji->object] {
            displayList.remove(object);
        };
        engine.tweens.to(emoji->object, std::move(flyOut));
    }
    removeTargetImage();
}

void BoardPresenter::removeAll() {
    // No tween here: the pictures are removed in the same call that empties the board.
    for (const BoardEmoji& emoji : objects.board.takeAll()) engine.displayList.remove(emoji.object);
    removeTargetImage();
}

engine::NodeHandle BoardPresenter::frameEmoji(engine::Point at, FrameColors colors, int flashes) {
    const engine::NodeHandle frame = engine.displayList.createRoundedRect(view, at.x, at.y, 190.0, 190.0, 16.0);
    engine::Node& rect = *engine.displayList.get(frame);
    rect.fill = engine::Paint::solid(colors.fill);
    rect.stroke = {5.0, colors.border};
    rect.alpha = 0.0;
    engine::Tween show;
    show.values = {{engine::TweenProperty::alpha, 0.35}};
    show.time = 300.0;
    show.tag = ownTag;
    // The looping easing ends each pass where it began, at alpha 0, so the completion handler sets
    // 0.35 or the frame would vanish after its last flash. The frame may have been removed by
    // then, hence the check.
    if (flashes > 0) {
        show.iterations = flashes;
        show.easing = engine::Easing::continuousLoop;
        show.onComplete = [&displayList = engine.displayList, frame] {
            if (engine::Node* shown = displayList.get(frame)) shown->alpha = 0.35;
        };
    }
    engine.tweens.to(frame, std::move(show));
    return frame;
}

engine::NodeHandle BoardPresenter::putUpTouchBlocker() {
    const engine::ContentMetrics& metrics = engine.metrics();
    // At 1.1 times the content size the cover reaches 5 percent past each edge. The caller gets
    // the handle and has to remove the cover to let touches through again.
    const engine::NodeHandle cover = engine.displayList.createRect(view, metrics.centerX(), metrics.centerY(),
                                                                   1.1 * metrics.contentWidth,
                                                                   1.1 * metrics.contentHeight);
    engine::Node& blocker = *engine.displayList.get(cover);
    blocker.fill = engine::Paint::solid({0.15, 0.15, 0.15});
    blocker.alpha = 0.0;
    // The cover has alpha 0, so hit testing is requested explicitly; returning true then claims
    // the touch.
    blocker.isHitTestable = true;
    blocker.onTouch = [](const engine::TouchEvent&) { return true; };
    return cover;
}

// The emoji keeps its place on the board, so find and nameTarget still see it. Its loops are
// stopped first, as they would pull against the fade's scale of 1.
void BoardPresenter::fadeWrongTap(const BoardEmoji& emoji, double ms, std::function<void()> onFaded) {
    cancelEffects(emoji);
    engine::Tween fade;
    fade.values = {{engine::TweenProperty::alpha, 0.4}, {engine::TweenProperty::xScale, 1.0},
                   {engine::TweenProperty::yScale, 1.0}};
    fade.time = ms;
    fade.tag = ownTag;
    fade.onComplete = std::move(onFaded);
    engine.tweens.to(emoji.object, std::move(fade));
}

}  // namespace game
