#pragma once

#include "engine/display/DisplayList.h"

namespace engine {

// Whether the opaque fills of a display list hide every pixel of `area`
// between them, so that nothing drawn under them, a clear included, can
// show. `toPixels` maps content units to device pixels, and `area` is in
// device pixels. A shape counts only from `margin` pixels inside its
// outline, how far in its soft edge and a circle's chords reach; only
// visible circles, rects and convex polygons count whose fill, and every
// node above them, are wholly opaque, outside any clipping group.
bool isCoveredOpaquely(const DisplayList& displayList, const Affine& toPixels, const DisplayList::Box& area,
                       double margin);

}  // namespace engine
