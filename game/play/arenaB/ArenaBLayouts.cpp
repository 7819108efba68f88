/*
 * Describes arena B's fifteen board layouts as compile-time tables. Small helpers turn a row and
 * column, or an angle on a circle, into a slot with its home position, spin, motion number and
 * travel, and each layout is a list of such slots. The motion numbers match positions, counted
 * from 0, in the kinds table behind arenaBMotions: 0 rests, 8 travels along one axis and 10 moves
 * diagonally, so the two tables have to change together. The layouts table at the end gathers the
 * lists in layout order and is the one thing other files can reach.
 */
#include "game/play/arenaB/ArenaBLayout.h"

namespace game::arenaB {
namespace {

using enum Spin;

// These fill the second field of the layouts table. The choice goes by the shape of a board and
// not by its slot count: the ring of eight uses large while the scattered eight uses small.
constexpr double large = 0.83;
constexpr double medium = 0.78;
constexpr double small = 0.7;

// Layout 1, bracket: rows of four at the top and bottom, three down the left.
constexpr double bracketX(int column) { return 0.12 + 0.25 * (column - 1); }
// The left column stands at 0.1, slightly outside the 0.12 where the rows of four begin. It also
// uses motion 7, a sideways sweep, where the rows pulse and bob with motion 3.
constexpr std::array<Slot, 11> bracket{{
    {at(bracketX(1), gridY(1)), coin, 3}, {at(bracketX(2), gridY(1)), coin, 3},
    {at(bracketX(3), gridY(1)), coin, 3}, {at(bracketX(4), gridY(1)), coin, 3},
    {at(0.1, gridY(2)), coin, 7},         {at(0.1, gridY(3)), coin, 7},
    {at(0.1, gridY(4)), coin, 7},         {at(bracketX(1), gridY(5)), coin, 3},
    {at(bracketX(2), gridY(5)), coin, 3}, {at(bracketX(3), gridY(5)), coin, 3},
    {at(bracketX(4), gridY(5)), coin, 3},
}};

// Layout 2, two rings around a centre lowered by the board's lift.
constexpr Where ring(double radius, double angle) { return {0.5, 0.45, 0.0, radius, false, angle, true}; }
// With k from 1 to 8 the angles run from 45 to 360 degrees, one full turn. The major flag is set
// here and cleared on the inner ring, so the rings pulse in different phases.
constexpr Slot outer(int k) { return Slot{ring(0.4, 45.0 * k), plus, 6}.major(true).shrink(0.4); }
// k carries on from the outer ring, so it starts at 9. The angles still spread evenly, because
// whole turns drop out: 9 gives 648, which is 288 degrees, 10 gives 720, which is 0, and 11 to 13
// give 72, 144 and 216.
constexpr Slot inner(int k) { return Slot{ring(0.2, 72.0 * k), minus, 6}.major(false).shrink(0.4); }
constexpr std::array<Slot, 13> twoRings{{
    outer(1), outer(2), outer(3), outer(4), outer(5), outer(6), outer(7), outer(8),
    inner(9), inner(10), inner(11), inner(12), inner(13),
}};

// Layout 3, conveyor ring: the border of four columns by five rows, each slot
// travelling towards its neighbour; the second form runs the other way.
constexpr Where conveyor(int row, int column) { return at(0.1 + 0.27 * (column - 1), gridY(row)); }
// Belts travel sideways and lifts up or down. A belt's 0.27 repeats the column step in conveyor,
// so changing the spacing of the columns means changing the offsets in both lists too.
constexpr Slot belt(int row, int column, Spin spin, Offset x) { return Slot{conveyor(row, column), spin, 8}.moveX(x); }
constexpr Slot lift(int row, int column, Spin spin, Offset y) { return Slot{conveyor(row, column), spin, 8}.moveY(y); }
// A corner already moves along the side that follows it: slot (1, 4) ends the top row but goes
// down, and (5, 1) ends the bottom row but goes up.
constexpr std::array<Slot, 14> clockwise{{
    belt(1, 1, plus, cw(0.27)),  belt(1, 2, plus, cw(0.27)),  belt(1, 3, plus, cw(0.27)),
    lift(1, 4, plus, ch(0.17)),  lift(2, 1, plus, ch(-0.17)), lift(2, 4, plus, ch(0.17)),
    lift(3, 1, plus, ch(-0.17)), lift(3, 4, plus, ch(0.17)),  lift(4, 1, plus, ch(-0.17)),
    lift(4, 4, plus, ch(0.17)),  lift(5, 1, plus, ch(-0.17)), belt(5, 2, plus, cw(-0.27)),
    belt(5, 3, plus, cw(-0.27)), belt(5, 4, plus, cw(-0.27)),
}};
// The slots have the same homes in the same order as in the clockwise list, with spin and
// direction reversed. Corners therefore swap between belt and lift: (1, 4) goes down in the first
// form and left in this one.
constexpr std::array<Slot, 14> anticlockwise{{
    lift(1, 1, minus, ch(0.17)),  belt(1, 2, minus, cw(-0.27)), belt(1, 3, minus, cw(-0.27)),
    belt(1, 4, minus, cw(-0.27)), lift(2, 1, minus, ch(0.17)),  lift(2, 4, minus, ch(-0.17)),
    lift(3, 1, minus, ch(0.17)),  lift(3, 4, minus, ch(-0.17)), lift(4, 1, minus, ch(0.17)),
    lift(4, 4, minus, ch(-0.17)), belt(5, 1, minus, cw(0.27)),  belt(5, 2, minus, cw(0.27)),
    belt(5, 3, minus, cw(0.27)),  lift(5, 4, minus, ch(-0.17)),
}};

// Layout 4, snake: its ends, links and middle pulse; the rest shake forward and back.
constexpr Slot bend(int row, int column, bool major) {
    // Just the bend at the centre, (3, 3), is major, so it pulses in the other phase from the four
    // bends along the body.
    return Slot{cell(row, column), coin, 6}.major(major).shrink(0.5).turning(60.0);
}
// The vertical shake is measured with cw, as the sideways move is, so both scale together. A
// forward slot followed by a back slot in the same row closes in on it: in row 1, column 2 moves
// right while column 3 moves left.
constexpr Slot forward(int row, int column) { return Slot{cell(row, column), coin, 9}.moveX(cw(0.09)).shakeY(cw(0.1)); }
constexpr Slot back(int row, int column) { return Slot{cell(row, column), coin, 9}.moveX(cw(-0.09)).shakeY(cw(-0.1)); }
constexpr std::array<Slot, 17> snake{{
    bend(1, 1, false), forward(1, 2), back(1, 3),    forward(1, 4), back(1, 5),    bend(2, 5, false),
    forward(3, 1),     back(3, 2),    bend(3, 3, true), forward(3, 4), back(3, 5), bend(4, 1, false),
    forward(5, 1),     back(5, 2),    forward(5, 3), back(5, 4),    bend(5, 5, false),
}};

// Layout 5, two arcs bulging in from the sides: the ends move up or down,
// the middles towards their edge by a share of their own x.
constexpr Where leftArc(double angle) { return {-0.2, 0.6, 40.0, 0.3, true, angle, false}; }
// The right arc's angles are the left arc's plus 180 degrees, so -63 becomes 117 and 62 becomes
// 242. Both arcs step by 25 degrees, and both centres lie beyond the sides, at -0.2 and 1.2.
constexpr Where rightArc(double angle) { return {1.2, 0.55, 40.0, 0.3, true, angle, false}; }
// The shares differ because x is small on the left and large on the right. A slot at x 100 moves
// 60 to the left with -0.6, and one at x 240 moves 60 to the right with 0.25.
constexpr Slot leftMiddle(double angle) { return Slot{leftArc(angle), minus, 8}.moveX(ofOwnX(-0.6)); }
constexpr Slot rightMiddle(double angle) { return Slot{rightArc(angle), plus, 8}.moveX(ofOwnX(0.25)); }
constexpr std::array<Slot, 12> twoArcs{{
    Slot{leftArc(-63.0), minus, 8}.moveY(ch(-0.06)),
    leftMiddle(-38.0), leftMiddle(-13.0), leftMiddle(12.0), leftMiddle(37.0),
    Slot{leftArc(62.0), minus, 8}.moveY(ch(0.06)),
    Slot{rightArc(117.0), plus, 8}.moveY(ch(0.06)),
    rightMiddle(142.0), rightMiddle(167.0), rightMiddle(192.0), rightMiddle(217.0),
    Slot{rightArc(242.0), plus, 8}.moveY(ch(-0.06)),
}};

// Layout 6, lattice: outer columns slide in, the middle column rests.
constexpr Slot slide(int row, int column, Spin spin, double by) { return Slot{cell(row, column), spin, 8}.moveX(cw(by)); }
// Columns 2 and 4 slide outwards by the same 0.21 that columns 1 and 5 slide inwards, and they
// spin the other way. The middle column takes motion 0 and needs no offset.
constexpr std::array<Slot, 13> lattice{{
    slide(1, 1, plus, 0.21),   {cell(1, 3), plus, 0},     slide(1, 5, plus, -0.21), slide(2, 2, minus, -0.21),
    slide(2, 4, minus, 0.21),  slide(3, 1, plus, 0.21),   {cell(3, 3), plus, 0},    slide(3, 5, plus, -0.21),
    slide(4, 2, minus, -0.21), slide(4, 4, minus, 0.21),  slide(5, 1, plus, 0.21),  {cell(5, 3), plus, 0},
    slide(5, 5, plus, -0.21),
}};

// Layout 7, staggered columns: odd columns travel down, even ones, set lower, up.
constexpr Slot upright(int row, int column) {
    // Vertical travel is measured with cw here, not with ch as in glide, and the two directions
    // use the same 0.3, so neighbouring columns pass each other at equal distances.
    if (column % 2 == 1) return Slot{cell(row, column), plus, 8}.moveY(cw(0.3));
    // The height comes to 0.285 plus 0.157 a row, so row 1 stands at 0.442 and row 4 at 0.913. A
    // fifth row would land at 1.07, which is why the columns stop at four.
    return Slot{at(gridX(column), 0.15 + 0.13 * row + 0.027 * (row + 5)), minus, 8}.moveY(cw(-0.3));
}
// Listed column by column, unlike the grid layouts that go row by row.
constexpr std::array<Slot, 20> staggered{{
    upright(1, 1), upright(2, 1), upright(3, 1), upright(4, 1), upright(1, 2), upright(2, 2), upright(3, 2),
    upright(4, 2), upright(1, 3), upright(2, 3), upright(3, 3), upright(4, 3), upright(1, 4), upright(2, 4),
    upright(3, 4), upright(4, 4), upright(1, 5), upright(2, 5), upright(3, 5), upright(4, 5),
}};

constexpr Slot glide(int row, int column, Spin spin, bool major, double x, double y) {
    return Slot{cell(row, column), spin, 10}.major(major).move(cw(x), ch(y));
}

// Layout 8, diamond: the tips and diagonals travel towards the resting centre.
constexpr std::array<Slot, 9> diamond{{
    glide(1, 3, minus, true, 0.0, 0.16),    glide(2, 2, plus, false, 0.08, 0.08),
    glide(2, 4, plus, false, -0.08, 0.08),  glide(3, 1, minus, true, 0.16, 0.0),
    {cell(3, 3), minus, 0},                 glide(3, 5, minus, true, -0.16, 0.0),
    glide(4, 2, plus, false, 0.08, -0.08),  glide(4, 4, plus, false, -0.08, -0.08),
    glide(5, 3, minus, true, 0.0, -0.16),
}};

// Layout 9, full grid: a checkerboard of pulses in two phases.
constexpr Slot checker(int slot) {
    // Slots count from 1. Slot 8 gives 7 / 5 + 1 = 2 and 7 % 5 + 1 = 3, so row 2, column 3; the
    // sum 5 is odd, which makes it a minus slot of the minor phase. Slot 0 would give column 0,
    // outside the grid.
    const int row = (slot - 1) / 5 + 1;
    const int column = (slot - 1) % 5 + 1;
    const bool even = (row + column) % 2 == 0;
    return Slot{cell(row, column), even ? plus : minus, 6}.major(even);
}
constexpr std::array<Slot, 25> fullGrid{{
    checker(1),  checker(2),  checker(3),  checker(4),  checker(5),  checker(6),  checker(7),
    checker(8),  checker(9),  checker(10), checker(11), checker(12), checker(13), checker(14),
    checker(15), checker(16), checker(17), checker(18), checker(19), checker(20), checker(21),
    checker(22), checker(23), checker(24), checker(25),
}};

// Layout 10, scattered eight, each emoji turning its own way.
constexpr std::array<Slot, 8> scattered{{
    glide(1, 1, coin, true, 0.2, 0.1),   glide(2, 3, coin, true, 0.1, -0.15), glide(2, 5, coin, true, -0.1, -0.15),
    glide(3, 1, coin, true, 0.2, -0.1),  glide(3, 5, coin, true, -0.2, 0.1),  glide(4, 1, coin, true, 0.1, 0.2),
    glide(4, 3, coin, true, -0.1, 0.2),  glide(5, 5, coin, true, -0.2, -0.1),
}};

// Layout 11, frame and inner square.
constexpr std::array<Slot, 12> frame{{
    glide(1, 1, plus, true, 0.3, 0.0),   glide(1, 3, plus, true, 0.0, 0.1),    glide(1, 5, minus, true, -0.3, 0.0),
    glide(2, 2, plus, false, 0.1, 0.1),  glide(2, 4, plus, false, -0.1, 0.1),  glide(3, 1, plus, true, 0.3, 0.0),
    glide(3, 5, minus, true, -0.3, 0.0), glide(4, 2, plus, false, 0.1, -0.1),  glide(4, 4, plus, false, -0.1, -0.1),
    glide(5, 1, plus, true, 0.3, 0.0),   glide(5, 3, plus, true, 0.0, -0.1),   glide(5, 5, minus, true, -0.3, 0.0),
}};

// Layout 12, ring of eight on a 3 by 3 grid.
constexpr Slot around(int row, int column, Spin spin, bool major, double x, double y) {
    // Columns stand at 0.12, 0.5 and 0.88, rows at 0.29, 0.58 and 0.87.
    const Where where = at(0.12 + 0.38 * (column - 1), 0.15 + 0.14 * row + 0.15 * (row - 1));
    return Slot{where, spin, 10}.major(major).move(cw(x), ch(y));
}
// The centre cell stays empty. Corners move diagonally inwards, while the four side slots circle
// clockwise, each towards the next: (1, 2) heads for (2, 3), that one for (3, 2), then (2, 1), and
// back to (1, 2).
constexpr std::array<Slot, 8> ringOfEight{{
    around(1, 1, minus, true, 0.13, 0.13),   around(1, 2, minus, false, 0.35, 0.27),
    around(1, 3, minus, true, -0.13, 0.13),  around(2, 1, plus, false, 0.35, -0.27),
    around(2, 3, plus, false, -0.35, 0.27),  around(3, 1, minus, true, 0.13, -0.13),
    around(3, 2, minus, false, -0.35, -0.27), around(3, 3, minus, true, -0.13, -0.13),
}};

// Layout 13, offset bars; its left corners pulse and sway in place.
constexpr std::array<Slot, 16> offsetBars{{
    {cell(1, 1), plus, 1},                glide(1, 2, plus, true, 0.0, 0.15),  glide(1, 3, plus, true, 0.0, 0.15),
    glide(2, 2, minus, true, -0.21, 0.0), glide(2, 3, plus, true, 0.21, 0.0),  glide(2, 4, plus, true, 0.21, 0.0),
    glide(2, 5, plus, true, 0.0, -0.15),  glide(3, 2, minus, true, -0.21, 0.0), glide(3, 3, plus, true, 0.42, 0.0),
    glide(4, 2, minus, true, -0.21, 0.0), glide(4, 3, plus, true, 0.21, 0.0),  glide(4, 4, plus, true, 0.21, 0.0),
    glide(4, 5, plus, true, 0.0, 0.15),   {cell(5, 1), plus, 1},               glide(5, 2, plus, true, 0.0, -0.15),
    glide(5, 3, plus, true, 0.0, -0.15),
}};

// Layout 14, staircase triangle: the full row at the top, or its mirror at
// the bottom with motions of its own.
constexpr std::array<Slot, 15> stairsDown{{
    glide(1, 1, plus, true, 0.0, 0.5),   glide(1, 2, plus, true, 0.0, 0.22),  glide(1, 3, plus, true, 0.19, 0.0),
    glide(1, 4, plus, true, 0.19, 0.0),  glide(1, 5, plus, true, 0.0, 0.2),   glide(2, 2, plus, true, 0.0, 0.22),
    glide(2, 3, plus, true, 0.0, -0.16), glide(2, 4, plus, true, 0.0, 0.2),   glide(2, 5, plus, true, 0.0, 0.2),
    glide(3, 3, plus, true, 0.0, -0.16), glide(3, 4, plus, true, 0.0, 0.2),   glide(3, 5, plus, true, 0.0, 0.2),
    glide(4, 4, minus, true, -0.4, 0.0), glide(4, 5, plus, true, 0.0, 0.2),   glide(5, 5, minus, true, -0.85, 0.0),
}};
// Row r starts at column 6 - r here and at column r in stairsDown. Both hold fifteen slots, as
// they must, because one size in the layouts table serves both forms.
constexpr std::array<Slot, 15> stairsUp{{
    glide(1, 5, minus, true, -0.82, 0.0), glide(2, 4, minus, true, -0.4, 0.0), glide(2, 5, plus, true, 0.0, -0.2),
    glide(3, 3, plus, true, 0.0, 0.2),    glide(3, 4, plus, true, 0.0, 0.2),   glide(3, 5, plus, true, 0.0, -0.2),
    glide(4, 2, plus, true, 0.0, -0.2),   glide(4, 3, plus, true, 0.0, 0.2),   glide(4, 4, plus, true, 0.0, 0.2),
    glide(4, 5, plus, true, 0.0, -0.2),   glide(5, 1, plus, true, 0.0, -0.5),  glide(5, 2, minus, true, -0.24, 0.0),
    glide(5, 3, minus, true, -0.25, 0.0), glide(5, 4, plus, true, 0.2, 0.0),  glide(5, 5, plus, true, 0.0, -0.2),
}};

// Layout 15, two square rings linked at the centre, which only bobs.
constexpr std::array<Slot, 15> linkedRings{{
    glide(1, 1, plus, true, 0.0, 0.18),  glide(1, 2, minus, true, -0.2, 0.0), glide(1, 3, plus, true, 0.4, 0.0),
    glide(2, 1, plus, true, 0.0, 0.2),   glide(2, 3, plus, true, 0.4, 0.0),   glide(3, 1, plus, true, 0.22, 0.0),
    glide(3, 2, plus, true, 0.2, -0.18), {cell(3, 3), plus, 4},               glide(3, 4, plus, true, -0.2, 0.18),
    glide(3, 5, minus, true, -0.22, 0.0), glide(4, 3, minus, true, -0.4, 0.0), glide(4, 5, plus, true, 0.0, -0.18),
    glide(5, 3, minus, true, -0.4, 0.0), glide(5, 4, plus, true, 0.2, 0.0),   glide(5, 5, plus, true, 0.0, -0.2),
}};

}  // namespace

// The first field is one more than the number of slots, so the 25 slots of fullGrid give 26; empty
// braces mean the layout has no second form. The score thresholds in the rules hang on the same
// counts: layout 1 has 11 slots and closes at 60 points, ten taps of 6. Adding a slot to a layout
// therefore also moves its threshold and those after it.
constinit const std::array<Layout, layoutCount> layouts{{
    {12, large, 60.0, bracket, {}, false, 0},
    {14, medium, 60.0, twoRings, {}, true, 0},
    {15, large, 50.0, clockwise, anticlockwise, false, 0},
    {18, small, 50.0, snake, {}, false, 0},
    {13, medium, 50.0, twoArcs, {}, false, 6},
    {14, small, 50.0, lattice, {}, false, 0},
    {21, small, 50.0, staggered, {}, false, 0},
    {10, small, 50.0, diamond, {}, false, 0},
    {26, small, 60.0, fullGrid, {}, false, 0},
    {9, small, 50.0, scattered, {}, false, 0},
    {13, small, 50.0, frame, {}, false, 0},
    {9, large, 50.0, ringOfEight, {}, false, 0},
    {17, small, 50.0, offsetBars, {}, false, 0},
    {16, small, 50.0, stairsDown, stairsUp, false, 0},
    {16, small, 50.0, linkedRings, {}, false, 0},
}};

}  // namespace game::arenaB
