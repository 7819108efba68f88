#include "tools/art/emoji/EyesFaces.h"

#include <array>

namespace emojiart {
namespace {

// Each face differs from the others by its mouth too, so no two frames look alike.
constexpr std::array<EyesFace, 6> eyesFaces{{
    {"beerEyes", "1f600", "1f37a", 0.38},      // grinning face, beer mugs
    {"explorerEyes", "1f642", "1f9ed", 0.38},  // slightly smiling face, compasses
    {"fireEyes", "1f620", "1f525", 0.46},      // angry face, flames
    {"mapleEyes", "1f60a", "1f341", 0.38},     // smiling face, maple leaves
    {"leafEyes", "1f60c", "1f343", 0.38},      // relieved face, leaves in the wind
    {"moneyEyes", "1f604", "1f4b5", 0.36},     // smiling eyes and open mouth, banknotes
}};

}  // namespace

std::optional<EyesFace> eyesFace(std::string_view frameName) {
    for (const EyesFace& face : eyesFaces)
        if (face.frameName == frameName) return face;
    return std::nullopt;
}

}  // namespace emojiart
