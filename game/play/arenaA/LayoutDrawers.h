#pragma once

#include "game/play/SlotWalk.h"

namespace game::arenaA {

// One function per arena A layout: board-wide random values first, then the
// slots in layout order through the walk.
void drawLayout1(SlotWalk& walk);
void drawLayout2(SlotWalk& walk);
void drawLayout3(SlotWalk& walk);
void drawLayout4(SlotWalk& walk);
void drawLayout5(SlotWalk& walk);
void drawLayout6(SlotWalk& walk);
void drawLayout7(SlotWalk& walk);
void drawLayout8(SlotWalk& walk);
void drawLayout9(SlotWalk& walk);
void drawLayout10(SlotWalk& walk);
void drawLayout11(SlotWalk& walk);
void drawLayout12(SlotWalk& walk);
void drawLayout13(SlotWalk& walk);
void drawLayout14(SlotWalk& walk);
void drawLayout15(SlotWalk& walk);
void drawLayout16(SlotWalk& walk);
void drawLayout17(SlotWalk& walk);
void drawLayout18(SlotWalk& walk);
void drawLayout19(SlotWalk& walk);

}  // namespace game::arenaA
