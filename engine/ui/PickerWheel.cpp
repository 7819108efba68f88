/*
 * Builds a wheel of text rows and moves it by a single number, the offset, from which layoutRows
 * derives each label's place, fade and colour. An invisible catcher feeds touches to onTouch,
 * which changes the offset directly during a drag and hands over to settleOn when the touch ends.
 * settleOn glides to a whole row on a timer and then calls onSelect. The catcher's listener keeps
 * the shared state alive, while the timer holds it only weakly.
 */
#include "engine/ui/PickerWheel.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {
constexpr double dragSlop = 12.0;        // content units before a touch becomes a drag
constexpr double settleMs = 250.0;
constexpr double frameMs = 1000.0 / 60.0;
constexpr double flingReachMs = 150.0;   // how far a fling carries: its speed times this
constexpr double stillAfterMs = 100.0;   // a finger held this long before lifting does not fling

// Stretches an image so that its untrimmed box is `width` by `height`.
void stretchImage(Node& node, double width, double height) {
    if (!node.sheet || !node.sheet->info || !node.sheet->info->hasFrame(node.frame)) return;
    const SheetFrame& frame = node.sheet->info->frame(node.frame);
    // Trimmed frames are scaled by the share they keep: 30 units left of an untrimmed 40,
    // stretched to a width of 80, give a node 60 wide.
    node.width = width * frame.width / frame.untrimmedWidth();
    node.height = height * frame.height / frame.untrimmedHeight();
}

void addPiece(DisplayList& displayList, NodeHandle parent, const PickerBorder& border, int frame, double x, double y,
              double width, double height) {
    const NodeHandle piece = displayList.createImage(parent, border.sheet, frame);
    Node& node = *displayList.get(piece);
    node.x = x;
    node.y = y;
    stretchImage(node, width, height);
}

double untrimmedWidth(const PickerBorder& border, int frame) {
    const SheetInfo* info = border.sheet ? border.sheet->info : nullptr;
    // A missing sheet or frame counts as thickness 0, so the layout still works out without that
    // piece.
    return info && info->hasFrame(frame) ? info->frame(frame).untrimmedWidth() : 0.0;
}

double untrimmedHeight(const PickerBorder& border, int frame) {
    const SheetInfo* info = border.sheet ? border.sheet->info : nullptr;
    return info && info->hasFrame(frame) ? info->frame(frame).untrimmedHeight() : 0.0;
}

}  // namespace

struct PickerWheel::State {
    explicit State(Engine& engine) : engine(engine) {}
    Engine& engine;
    NodeHandle group;
    std::vector<NodeHandle> labels;
    double rowHeight = 0.0;
    double halfRows = 0.0;  // rows from the band to the last whole row shown
    Color labelColor;
    Color selectedColor;
    std::function<void(int row)> onSelect;
    double offset = 0.0;  // row k (from 0) is in the band when this is k times rowHeight
    double touchStartY = 0.0;
    double offsetAtTouch = 0.0;
    std::optional<int> heldTouch;  // the touch that began on the wheel, until it ends
    bool isDragging = false;
    // The last two samples of the finger, from which the fling speed is taken.
    double olderMs = 0.0, olderY = 0.0, newerMs = 0.0, newerY = 0.0;
    TimerHandle settling;
    std::weak_ptr<State> self;  // for the settling timer, which must not keep a removed wheel alive

    // Needs at least one label, since size() - 1 wraps around on an empty list; callers check for
    // that first.
    double maxOffset() const { return rowHeight * static_cast<double>(labels.size() - 1); }
    int nearestRow(double at) const {
        // With five rows 40 high, offset 90 gives 2.25, rounded to 2, hence row 3; offset 500 is
        // clamped to 160 and gives row 5.
        const double row = std::round(std::clamp(at, 0.0, maxOffset()) / rowHeight);
        return static_cast<int>(row) + 1;
    }
};

PickerWheel PickerWheel::create(Engine& engine, NodeHandle parent, PickerWheelOptions options) {
    DisplayList& displayList = engine.displayList;
    auto state = std::make_shared<State>(engine);
    state->self = state;
    state->group = displayList.createGroup(parent);
    Node& group = *displayList.get(state->group);
    group.x = options.centreX;
    group.y = options.centreY;
    // At least 1, because offsets and distances are divided by it.
    state->rowHeight = std::max(1.0, options.rowHeight);
    const int visibleRows = std::max(1, options.visibleRows);
    // Five visible rows give 2: two whole rows on either side of the band.
    state->halfRows = static_cast<double>(visibleRows - 1) / 2.0;
    state->labelColor = options.labelColor;
    state->selectedColor = options.selectedColor;
    state->onSelect = std::move(options.onSelect);

    // The border's pieces are centred on its line, which lies `gap` outside the rows.
    const PickerBorder& border = options.border;
    const double edgeThickness = untrimmedHeight(border, border.horizontalEdgeFrame);
    const double sideThickness = untrimmedWidth(border, border.verticalEdgeFrame);
    // For a width of 300, sides 20 thick and a gap of 5, the line lies 140 from the centre and the
    // rows reach 135. Five rows of 40 reach 100 vertically, so lineY is 105.
    const double lineX = options.width / 2.0 - sideThickness / 2.0;
    const double rowsHalfWidth = std::max(0.0, lineX - border.gap);
    const double rowsHalfHeight = state->rowHeight * visibleRows / 2.0;
    const double lineY = rowsHalfHeight + border.gap;

    const NodeHandle column = displayList.createGroup(state->group);
    for (const PickerRow& row : options.rows) {
        TextStyle style;
        style.text = row.label;
        style.fontSize = options.fontSize;
        style.language = row.language;
        style.color = options.labelColor;
        const NodeHandle label = displayList.createText(column, style, -rowsHalfWidth + options.labelInset, 0.0);
        // Anchored at its left edge, so labels of different lengths line up.
        displayList.get(label)->anchorX = 0.0;
        state->labels.push_back(label);
    }

    const double bandHalf = state->rowHeight / 2.0;
    const double lineHeight = untrimmedHeight(border, border.selectionLineFrame);
    for (double y : {-bandHalf, bandHalf})
        addPiece(displayList, state->group, border, border.selectionLineFrame, 0.0, y, 2.0 * rowsHalfWidth, lineHeight);
    for (double y : {-lineY, lineY})
        addPiece(displayList, state->group, border, border.horizontalEdgeFrame, 0.0, y, 2.0 * lineX, edgeThickness);
    for (double x : {-lineX, lineX})
        addPiece(displayList, state->group, border, border.verticalEdgeFrame, x, 0.0, sideThickness, 2.0 * lineY);
    const double cornerWidth = untrimmedWidth(border, border.cornerFrame);
    const double cornerHeight = untrimmedHeight(border, border.cornerFrame);
    for (double x : {-lineX, lineX})
        for (double y : {-lineY, lineY})
            addPiece(displayList, state->group, border, border.cornerFrame, x, y, cornerWidth, cornerHeight);

    // The whole frame takes touches: a drag may start on the border or in its gap.
    const NodeHandle catcher =
        displayList.createRect(state->group, 0.0, 0.0, 2.0 * lineX + sideThickness, 2.0 * lineY + edgeThickness);
    Node& catcherNode = *displayList.get(catcher);
    // Not drawn, yet still hit by touches.
    catcherNode.isVisible = false;
    catcherNode.isHitTestable = true;
    catcherNode.id = options.id;
    catcherNode.onTouch = [held = state](const TouchEvent& event) { return onTouch(*held, event); };

    // Rows count from 1 and offsets from 0: start row 3 with rows 40 high gives offset 80. An
    // empty list fails the test and starts at 0. onSelect is not called for the start row.
    const bool isStartInRange = options.startRow >= 1 && options.startRow <= static_cast<int>(options.rows.size());
    state->offset = state->rowHeight * (isStartInRange ? options.startRow - 1 : 0);
    layoutRows(*state);
    return PickerWheel(std::move(state));
}

NodeHandle PickerWheel::node() const { return state->group; }

// Returns 0 for a wheel without rows. During a drag or glide it is the row nearest the band at
// that moment.
int PickerWheel::selectedRow() const { return state->labels.empty() ? 0 : state->nearestRow(state->offset); }

// Rows fade out towards the border and are hidden beyond it, since nothing clips them.
void PickerWheel::layoutRows(State& state) {
    DisplayList& displayList = state.engine.displayList;
    const int inBand = state.labels.empty() ? 0 : state.nearestRow(state.offset);
    for (std::size_t k = 0; k < state.labels.size(); ++k) {
        Node* label = displayList.get(state.labels[k]);
        if (!label) continue;
        label->y = state.rowHeight * static_cast<double>(k) - state.offset;
        const double rowsAway = std::abs(label->y) / state.rowHeight;
        // With halfRows 2 a row is opaque up to 1.5 rows from the band, half faded at 2 and gone
        // at 2.5.
        label->alpha = std::clamp(state.halfRows + 0.5 - rowsAway, 0.0, 1.0);
        label->isVisible = label->alpha > 0.0;
        // Follows the nearest row during drags and glides too, not only once the wheel rests.
        label->text.color = static_cast<int>(k) + 1 == inBand ? state.selectedColor : state.labelColor;
    }
}

bool PickerWheel::onTouch(State& state, const TouchEvent& event) {
    if (state.labels.empty()) return false;
    Engine& engine = state.engine;
    const double now = engine.clock.now();
    // A touch that began elsewhere and slides over the wheel would move it
    // with another touch's start, and its end might never come here.
    if (event.phase != TouchPhase::began && state.heldTouch != event.touchId) return false;
    if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) state.heldTouch.reset();
    switch (event.phase) {
    case TouchPhase::began:
        // A newer touch takes the wheel over; later events of the previous one no longer match and
        // are refused.
        state.heldTouch = event.touchId;
        // Stops a glide where it is. Its row is not reported, as onSelect runs only on the last
        // tick.
        engine.timers.cancel(state.settling);
        state.touchStartY = event.y;
        state.offsetAtTouch = state.offset;
        state.isDragging = false;
        // Equal samples make the time span 0, so a touch without later moves cannot fling.
        state.olderMs = state.newerMs = now;
        state.olderY = state.newerY = event.y;
        return true;
    case TouchPhase::moved:
        // Moves within the same clock reading only replace the newer sample, which keeps the two
        // apart in time.
        if (now > state.newerMs) {
            state.olderMs = state.newerMs;
            state.olderY = state.newerY;
        }
        state.newerMs = now;
        state.newerY = event.y;
        // Stays set once passed, so a finger returning to its start still drags.
        if (std::abs(event.y - state.touchStartY) > dragSlop) state.isDragging = true;
        if (state.isDragging) {
            // Measured from the touch's start, so clamping at the ends builds up no error. A
            // finger 30 units up takes offset 80 to 110.
            state.offset = std::clamp(state.offsetAtTouch - (event.y - state.touchStartY), 0.0, state.maxOffset());
            layoutRows(state);
        }
        return true;
    case TouchPhase::ended: {
        if (!state.isDragging) {
            // A tap: the row under the finger comes to the band.
            const Point local = engine.displayList.worldTransform(state.group).applyInverse({event.x, event.y});
            // A tap on the border counts as one on the outermost whole row. With rows 40 high and
            // offset 80, a tap 38 below the centre gives 118, hence row 4.
            const double shownReach = state.halfRows * state.rowHeight;
            settleOn(state, state.nearestRow(state.offset + std::clamp(local.y, -shownReach, shownReach)));
            return true;
        }
        const double span = state.newerMs - state.olderMs;
        const bool isFling = span > 0.0 && now - state.newerMs <= stillAfterMs;
        const double velocity = isFling ? (state.newerY - state.olderY) / span : 0.0;
        // The offset runs against the finger: at -0.8 units per ms it gains 120, three rows of 40.
        // A finger held still has velocity 0 and settles on the nearest row.
        settleOn(state, state.nearestRow(state.offset - velocity * flingReachMs));
        return true;
    }
    case TouchPhase::cancelled:
        settleOn(state, state.nearestRow(state.offset));
        return true;
    }
    return true;
}

// Glides the column to the row on the game clock, then reports it.
void PickerWheel::settleOn(State& state, int row) {
    Engine& engine = state.engine;
    // One timer at a time may move the offset.
    engine.timers.cancel(state.settling);
    const double from = state.offset;
    const double to = state.rowHeight * (row - 1);
    const double startMs = engine.clock.now();
    // 250 ms at 60 ticks per second makes 15 steps.
    const int steps = static_cast<int>(std::ceil(settleMs / frameMs));
    state.settling = engine.timers.start(frameMs, steps, [weak = state.self, from, to, startMs, steps, row](int count) {
        const std::shared_ptr<State> held = weak.lock();
        // A removed wheel neither moves nor reports, even if its state still exists.
        if (!held || !held->engine.displayList.isAlive(held->group)) return;
        // Progress comes from the clock rather than the tick count, so late ticks do not slow the
        // glide.
        const double progress = std::clamp((held->engine.clock.now() - startMs) / settleMs, 0.0, 1.0);
        // Fast at first, then slowing: halfway through the time, 1 - 0.5 cubed = 0.875 of the way
        // is done.
        const double eased = 1.0 - std::pow(1.0 - progress, 3.0);
        // The last tick lands exactly on the row, whatever the clock says.
        held->offset = count == steps ? to : from + (to - from) * eased;
        layoutRows(*held);
        if (count == steps && held->onSelect) held->onSelect(row);
    });
}

}  // namespace engine
