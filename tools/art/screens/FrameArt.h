#pragma once

#include "tools/art/screens/EmojiFont.h"
#include "tools/art/screens/Lettering.h"

#include <cairo.h>

#include <functional>
#include <span>
#include <string_view>

namespace screenart {

struct ArtTools {
    const Lettering& lettering;
    const EmojiFont& emoji;
};

// Draws one frame into the box (0, 0)-(w, h) of the current user space.
using PaintFunction = void (*)(cairo_t* cr, const ArtTools& tools, double w, double h);
using FramePainter = std::function<void(cairo_t* cr, const ArtTools& tools, double w, double h)>;

struct NamedPainter {
    std::string_view frameName;
    PaintFunction paint;
};

// A frame's art by its name: one name, one picture on every sheet. Empty
// for frames that stay blank.
FramePainter painterFor(std::string_view frameName);

// The painters of each group of screens.
std::span<const NamedPainter> menuPainters();
// A play button's default frame, "playButton<label>Def", painted from its
// label in the colors of the label's arena; empty for any other name.
FramePainter playButtonPainter(std::string_view frameName);
std::span<const NamedPainter> playPainters();
std::span<const NamedPainter> settingsPainters();
std::span<const NamedPainter> scoreboardPainters();

}  // namespace screenart
