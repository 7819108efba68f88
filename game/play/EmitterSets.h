#pragma once

#include <nlohmann/json.hpp>

namespace game {

// The burst where a correct tap lands.
nlohmann::json tapBurstEmitterSet();
// The endless emitter behind the countdown dial.
nlohmann::json dialEmitterSet();

}  // namespace game
