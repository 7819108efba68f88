#pragma once

#include "game/play/SlotWalk.h"
#include "game/play/arenaA/ArenaALayout.h"

namespace game::arenaA {

// Arena A's layouts that are lists of slots.
extern const SlotLayout layout1;
extern const SlotLayout layout2;
extern const SlotLayout layout3;
extern const SlotLayout layout4;
extern const SlotLayout layout5;
extern const SlotLayout layout7;
extern const SlotLayout layout8;
extern const SlotLayout layout10;
extern const SlotLayout layout11;
extern const SlotLayout layout12;
extern const SlotLayout layout14;
extern const SlotLayout layout16;
extern const SlotLayout layout18;
extern const SlotLayout layout19;

// The layouts whose places follow a formula: board-wide random values
// first, then the slots in layout order through the walk.
void drawLayout6(SlotWalk& walk);
void drawLayout9(SlotWalk& walk);
void drawLayout13(SlotWalk& walk);
void drawLayout15(SlotWalk& walk);
void drawLayout17(SlotWalk& walk);

}  // namespace game::arenaA
