/*
 * Turns a picker wheel by touches and stepped time, then checks that the selected row, the label
 * in the band and the last reported row agree. Lifting the finger starts a glide to a row, and the
 * callback waits until the wheel is at rest, so tests must advance the engine before reading what
 * was reported. Labels are found by their text in the display list, and their place on screen
 * comes from the world transform.
 */
#include "engine/app/Engine.h"
#include "engine/null/NullBackend.h"
#include "engine/ui/PickerWheel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using engine::TouchPhase;

constexpr std::array<engine::SheetFrame, 4> frames{{{0, 0, 40, 40}, {40, 0, 100, 40}, {0, 40, 40, 100}, {40, 40, 100, 20}}};
constexpr engine::SheetInfo borderInfo{"border", {frames, 140, 140}, {}};
constexpr double frameMs = 1000.0 / 60.0;
// Two plain, distinct colours, so a label's colour tells at once whether it is drawn as chosen.
constexpr engine::Color green{0.0, 1.0, 0.0, 1.0};
constexpr engine::Color red{1.0, 0.0, 0.0, 1.0};

// Eleven rows of 100 on a wheel whose band is centred at y 700, five rows showing.
struct PickerWheelTest : ::testing::Test {
    engine::NullBackend backend;
    engine::Engine engine{backend};
    std::vector<int> reported;

    // Builds the wheel under the scenes layer and collects its reports in order. The nodes belong
    // to the display list, so the labels can be inspected even when the returned object is
    // dropped.
    engine::PickerWheel makeWheel(int startRow) {
        engine::PickerWheelOptions options;
        options.id = "wheel";
        for (int k = 1; k <= 11; ++k) options.rows.push_back({"row " + std::to_string(k), "en"});
        options.startRow = startRow;
        options.centreX = 300.0;
        options.centreY = 700.0;
        options.width = 600.0;
        options.rowHeight = 100.0;
        options.labelInset = 40.0;
        options.labelColor = green;
        options.selectedColor = red;
        options.border = {backend.loadSheet(borderInfo), 1, 2, 3, 4, 10.0};
        options.onSelect = [this](int row) { reported.push_back(row); };
        return engine::PickerWheel::create(engine, engine.scenes.scenesLayer(), std::move(options));
    }
    // Walks the whole tree below the scenes layer, so it does not depend on how the wheel nests
    // its labels. Handles without a live node are skipped, and null means that no label has that
    // text.
    const engine::Node* label(int row) const {
        std::vector<engine::NodeHandle> pending{engine.scenes.scenesLayer()};
        while (!pending.empty()) {
            const engine::Node* node = engine.displayList.get(pending.back());
            pending.pop_back();
            if (!node) continue;
            if (node->kind == engine::NodeKind::text && node->text.text == "row " + std::to_string(row)) return node;
            pending.insert(pending.end(), node->children.begin(), node->children.end());
        }
        return nullptr;
    }
    // A slow drag held still before the lift, so it does not fling.
    void drag(double fromY, double toY) {
        engine.touch(TouchPhase::began, 1, 300.0, fromY);
        engine.step(frameMs);
        for (int k = 1; k <= 10; ++k) {
            engine.touch(TouchPhase::moved, 1, 300.0, fromY + (toY - fromY) * k / 10.0);
            engine.step(frameMs);
        }
        // The finger rests for 200 ms, so the speed of the earlier moves no longer counts at the
        // lift.
        engine.advance(200.0);
        engine.touch(TouchPhase::ended, 1, 300.0, toY);
    }
    void tap(double y) {
        engine.touch(TouchPhase::began, 1, 300.0, y);
        engine.step(frameMs);
        engine.touch(TouchPhase::ended, 1, 300.0, y);
    }
};

struct StartCase {
    int startRow;
    int shownRow;
};

class PickerWheelStart : public PickerWheelTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PickerWheelStart, TheStartRowSitsInTheBandInTheSelectedColor) {
    const engine::PickerWheel wheel = makeWheel(GetParam().startRow);
    const int shown = GetParam().shownRow;
    EXPECT_EQ(wheel.selectedRow(), shown);
    for (int row = 1; row <= 11; ++row) {
        const engine::Node* node = label(row);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->text.color, row == shown ? red : green) << row;
        EXPECT_DOUBLE_EQ(node->anchorX, 0.0);
    }
    // A label's own y is relative to its parents, so it is turned into screen coordinates before
    // being compared with the band's middle at 700.
    EXPECT_DOUBLE_EQ(engine.displayList.worldTransform(label(shown)->self).apply({0.0, 0.0}).y, 700.0);
    EXPECT_TRUE(reported.empty());  // nothing is chosen until the player turns the wheel
}

// Rows count from 1. A start row outside 1 to 11 falls back to the first row and is not clamped to
// the nearest: 12 gives 1, not 11.
INSTANTIATE_TEST_SUITE_P(Rows, PickerWheelStart,
                         ::testing::Values(StartCase{1, 1}, StartCase{4, 4}, StartCase{11, 11}, StartCase{0, 1},
                                           StartCase{12, 1}));

TEST_F(PickerWheelTest, RowsFadeTowardsTheBorderAndAreHiddenBeyondIt) {
    // With row 1 at 700, row 2 lies at 800, row 3 at 900 and row 4 at 1000. Row 2 is still fully
    // opaque, row 3 has begun to fade, and row 4 is past the border.
    makeWheel(1);
    EXPECT_DOUBLE_EQ(label(1)->alpha, 1.0);
    EXPECT_DOUBLE_EQ(label(2)->alpha, 1.0);
    EXPECT_TRUE(label(3)->isVisible);
    EXPECT_LT(label(3)->alpha, 1.0);
    EXPECT_FALSE(label(4)->isVisible);
    EXPECT_FALSE(label(11)->isVisible);
}

struct DragCase {
    int startRow;
    double fromY;
    double toY;
    int settledRow;
};

class PickerWheelDrag : public PickerWheelTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PickerWheelDrag, SettlesOnTheNearestRowAndReportsItOnceAtRest) {
    const DragCase drag = GetParam();
    const engine::PickerWheel wheel = makeWheel(drag.startRow);
    // The local case hides the fixture's method of the same name, hence this.
    this->drag(drag.fromY, drag.toY);
    EXPECT_TRUE(reported.empty());  // still gliding
    engine.advance(400.0);
    EXPECT_EQ(reported, std::vector<int>{drag.settledRow});
    EXPECT_EQ(wheel.selectedRow(), drag.settledRow);
    EXPECT_EQ(label(drag.settledRow)->text.color, red);
    EXPECT_DOUBLE_EQ(engine.displayList.worldTransform(label(drag.settledRow)->self).apply({0.0, 0.0}).y, 700.0);
}

// Moving the finger up raises the row by the distance over the row height. From row 1, 230 up
// gives 3.3 and settles on 3; from 5, 140 down gives 3.6 and settles on 4; from 6, 40 down gives
// 5.6 and returns to 6. The last two would run far outside and stop at the end rows.
INSTANTIATE_TEST_SUITE_P(Drags, PickerWheelDrag,
                         ::testing::Values(DragCase{1, 800.0, 570.0, 3},    // up 2.3 rows
                                           DragCase{5, 600.0, 740.0, 4},    // down 1.4 rows
                                           DragCase{6, 700.0, 740.0, 6},    // less than half a row
                                           DragCase{3, 900.0, -2000.0, 11}, // past the last row
                                           DragCase{3, 500.0, 1300.0, 1})); // past the first

// Gestures that leave the column between rows; whatever comes of them, the
// wheel at rest shows one row in the band, drawn as chosen, and that row is
// the last one reported.
struct Gesture {
    // Becomes part of the test's name, so it must be unique and made of characters googletest
    // accepts there.
    const char* name;
    double fromY;
    double toY;
    double holdMs;  // before the lift; 0 flings
    // A cancelled touch must leave the wheel settled just as an ended one does.
    TouchPhase end;
};

class PickerWheelAtRest : public PickerWheelTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(PickerWheelAtRest, SettlesOnTheRowItShowsAsChosenAndReports) {
    const Gesture& gesture = GetParam();
    const engine::PickerWheel wheel = makeWheel(1);
    // 200 up is two rows, so the wheel goes from 1 to 3. Any start position kept from this drag
    // would disturb the next gesture.
    drag(800.0, 600.0);  // an earlier drag leaves its start behind
    engine.advance(400.0);
    // Also makes sure that reported is not empty when its last entry is read below, even if the
    // gesture reports nothing.
    ASSERT_EQ(reported, std::vector<int>{3});

    engine.touch(TouchPhase::began, 1, 300.0, gesture.fromY);
    engine.step(frameMs);
    for (int k = 1; k <= 8; ++k) {
        engine.touch(TouchPhase::moved, 1, 300.0, gesture.fromY + (gesture.toY - gesture.fromY) * k / 8.0);
        engine.step(frameMs);
    }
    // With a hold of 0 the lift follows the last move without a pause, so the speed of the moves
    // carries over into a fling.
    engine.advance(gesture.holdMs);
    engine.touch(gesture.end, 1, 300.0, gesture.toY);
    engine.advance(1000.0);

    // No fixed row is expected, as a fling's reach is not this test's concern. What counts is that
    // selection, report, position and colour all name the same row.
    const int row = wheel.selectedRow();
    EXPECT_EQ(reported.back(), row);
    EXPECT_DOUBLE_EQ(engine.displayList.worldTransform(label(row)->self).apply({0.0, 0.0}).y, 700.0);
    for (int other = 1; other <= 11; ++other) EXPECT_EQ(label(other)->text.color, other == row ? red : green) << other;
}

// The frame's border runs 260 to 280 from the band's middle: 420 to 980.
INSTANTIATE_TEST_SUITE_P(Gestures, PickerWheelAtRest,
                         ::testing::Values(Gesture{"FromAboveTheFrameToBelowIt", 400.0, 1030.0, 200.0, TouchPhase::ended},
                                           Gesture{"FromTheBorderGapToBelowTheFrame", 445.0, 1030.0, 200.0,
                                                   TouchPhase::ended},
                                           Gesture{"FromInsideToHalfARowOff", 800.0, 650.0, 200.0, TouchPhase::ended},
                                           Gesture{"AFlingThatEndsBetweenRows", 900.0, 530.0, 0.0, TouchPhase::ended},
                                           Gesture{"AFlingOffTheFrame", 600.0, 1100.0, 0.0, TouchPhase::ended},
                                           Gesture{"CancelledHalfARowOff", 700.0, 755.0, 200.0, TouchPhase::cancelled}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PickerWheelTest, AFlingCarriesTheWheelFurtherThanTheFingerWent) {
    const engine::PickerWheel wheel = makeWheel(1);
    engine.touch(TouchPhase::began, 1, 300.0, 850.0);
    engine.step(frameMs);
    for (int k = 1; k <= 3; ++k) {
        // Moves 50 up per frame to 700. Without a fling the wheel would stand at 1 + 1.5 = 2.5 and
        // settle on 3 at the furthest, so a higher row proves the extra travel.
        engine.touch(TouchPhase::moved, 1, 300.0, 850.0 - 50.0 * k);
        engine.step(frameMs);
    }
    engine.touch(TouchPhase::ended, 1, 300.0, 700.0);
    engine.advance(400.0);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_GT(reported[0], 3);  // the finger alone moved 1.5 rows
}

TEST_F(PickerWheelTest, ATapBringsTheRowUnderTheFingerToTheBand) {
    const engine::PickerWheel wheel = makeWheel(5);
    // 900 is 200 below the band's middle, so the row there is 5 + 2 = 7.
    tap(900.0);
    engine.advance(400.0);
    EXPECT_EQ(reported, std::vector<int>{7});
    tap(700.0);
    engine.advance(400.0);
    EXPECT_EQ(reported, (std::vector<int>{7, 7}));  // a tap on the band chooses it again
    // With row 7 in the band, row 5 is centred on 500 and reaches from 450 to 550. The tap at 520
    // is off its middle but still picks it.
    tap(520.0);
    engine.advance(400.0);
    EXPECT_EQ(reported.back(), 5);
}

TEST_F(PickerWheelTest, AWheelRemovedWhileItSettlesReportsNothing) {
    const engine::PickerWheel wheel = makeWheel(1);
    tap(800.0);
    // Comes after the tap has set the wheel moving towards row 2 but before it is at rest. The
    // glide must end with its node, or the callback would run for a wheel that is gone.
    engine.displayList.remove(wheel.node());
    engine.advance(400.0);
    EXPECT_TRUE(reported.empty());
}

}  // namespace
