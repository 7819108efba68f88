#pragma once

#include "engine/sdl/SdlBackend.h"

namespace bench {

// One headless backend at a phone's 1080 x 1920 pixels, shared by every
// benchmark of the run.
engine::SdlBackend& phoneBackend();

}  // namespace bench
