#pragma once

#include "engine/app/Engine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct PickerRow {
    std::string label;
    std::string language = "en";  // picks the font for the label's script
};

// Frames of one sheet that draw the wheel's border: the corner (drawn as
// the top left one and mirrored for the others), the top edge (mirrored for
// the bottom), the left edge (mirrored for the right) and the line above
// the selection band (mirrored below it).
struct PickerBorder {
    ImageSheetHandle sheet;
    int cornerFrame = 0;
    int horizontalEdgeFrame = 0;
    int verticalEdgeFrame = 0;
    int selectionLineFrame = 0;
    double gap = 0.0;  // between the border and the rows
};

struct PickerWheelOptions {
    std::string id;  // scripts find the wheel by it
    std::vector<PickerRow> rows;
    int startRow = 1;  // numbered from 1; out of range starts at 1
    double centreX = 0.0;
    double centreY = 0.0;
    double width = 0.0;  // outside the border
    double rowHeight = 0.0;
    int visibleRows = 5;  // odd: the middle one is the selection band
    double labelInset = 0.0;  // labels are aligned left, this far in from the column's left
    double fontSize = 24.0;
    Color labelColor;
    Color selectedColor;
    PickerBorder border;
    std::function<void(int row)> onSelect;  // the row that came to rest in the band
};

// A one-column picker wheel. Drag the column or fling it and it settles on
// the nearest row; a tap on a row above or below the band turns that row
// into it. Each time a row settles in the band it takes the selected color
// and the wheel reports it. Copies refer to the same wheel.
class PickerWheel final {
public:
    static PickerWheel create(Engine& engine, NodeHandle parent, PickerWheelOptions options);

    NodeHandle node() const;
    // The row in the band, numbered from 1.
    int selectedRow() const;

private:
    struct State;
    explicit PickerWheel(std::shared_ptr<State> state) : state(std::move(state)) {}
    static bool onTouch(State& state, const TouchEvent& event);
    static void layoutRows(State& state);
    static void settleOn(State& state, int row);

    std::shared_ptr<State> state;
};

}  // namespace engine
