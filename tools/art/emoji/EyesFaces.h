#pragma once

#include <optional>
#include <string_view>

namespace emojiart {

// A picture with no code point: a face emoji with a small emoji over each eye.
struct EyesFace {
    std::string_view frameName;
    std::string_view face;  // code-point frame names
    std::string_view eye;
    double eyeY = 0;  // the eyes' centre, as a fraction of the face's height
};

std::optional<EyesFace> eyesFace(std::string_view frameName);

}  // namespace emojiart
