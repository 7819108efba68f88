/*
 * Writes one prefixed, escaped line to standard error and flushes it at once.
 */
#include "game/startup/ErrorLine.h"

#include "engine/script/EscapeUnprintable.h"

#include <iostream>

namespace game {

void printErrorLine(std::string_view message) {
    std::cerr << "blipbash: " << engine::escapeUnprintable(message) << std::endl;
}

}  // namespace game
