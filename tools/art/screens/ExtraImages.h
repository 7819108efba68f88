#pragma once

#include "tools/art/screens/FrameArt.h"
#include "tools/art/screens/Surface.h"

namespace screenart {

// A soft white dot fading out to its edge, for particle emitters.
SurfacePtr makeParticleCircle();
// The share picture: the title on the game's colors among a few emoji.
SurfacePtr makeShareCover(const ArtTools& tools);

}  // namespace screenart
