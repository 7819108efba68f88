#pragma once

#include "engine/app/Engine.h"

#include <string>

namespace engine {

// The desktop's share pop-up: a small panel showing the link, with a
// button that copies it to the clipboard.
void showSharePanel(Engine& engine, const std::string& link);

}  // namespace engine
