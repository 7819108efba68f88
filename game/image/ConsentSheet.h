#pragma once

#include "engine/display/SheetInfo.h"

namespace game {

// The "consent" sprite sheet and its "@2x" twin.
const engine::SheetInfo& consentSheet();
const engine::SheetInfo& consentSheet2x();

}  // namespace game
