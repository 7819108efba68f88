/*
 * Holds the color pairs as inline constants, one object shared by every file that includes them.
 * They have the static storage and linkage that IconButtons needs to take a palette by reference
 * as a template argument.
 */
#pragma once

#include "tools/art/screens/ButtonStyle.h"

// The game's button colors, light top to dark bottom.
namespace screenart::palette {

inline const Palette orange{rgbHex(0xFFC35E), rgbHex(0xFF7A1A)};
inline const Palette green{rgbHex(0x9BEF6E), rgbHex(0x22AE4C)};
inline const Palette blue{rgbHex(0x7DD3FF), rgbHex(0x2B7DE9)};
inline const Palette purple{rgbHex(0xCDA6FF), rgbHex(0x7B43EE)};
inline const Palette pink{rgbHex(0xFFA3CF), rgbHex(0xEC3C88)};
inline const Palette teal{rgbHex(0x84F4DD), rgbHex(0x10AC9C)};
inline const Palette yellow{rgbHex(0xFFEA85), rgbHex(0xF6A900)};
inline const Palette red{rgbHex(0xFF8F85), rgbHex(0xDE2F2C)};
inline const Palette grey{rgbHex(0xDDE3EA), rgbHex(0x8793A6)};
inline const Palette navy{rgbHex(0x7C8BE6), rgbHex(0x2C3189)};
inline const Palette gold{rgbHex(0xFFE9A0), rgbHex(0xE39A12)};

// Serves as the outline color of the titles.
inline const Rgb ink = rgbHex(0x3B1C6B);

}  // namespace screenart::palette
