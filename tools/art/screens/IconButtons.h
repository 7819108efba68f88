/*
 * Glyph, palette and pressed state are template arguments, so every instance is a plain function
 * that fits PaintFunction and can sit in a constexpr painter table.
 */
#pragma once

#include "tools/art/screens/ButtonStyle.h"
#include "tools/art/screens/FrameArt.h"

// Frame painters for the common button: one glyph on a glossy base.
namespace screenart {

using GlyphFunction = void (*)(cairo_t*);

// The base comes first because it returns the face on which inkGlyph places the glyph.
template <GlyphFunction Glyph, const Palette& Colors, bool Pressed>
void drawGlyphDisc(cairo_t* cr, const ArtTools&, double w, double h) {
    const ButtonFace face = drawDiscButton(cr, w, h, Colors, Pressed);
    inkGlyph(cr, Glyph, face, 0.56, Colors.bottom, Pressed);
}

template <GlyphFunction Glyph, const Palette& Colors, bool Pressed>
void drawGlyphTile(cairo_t* cr, const ArtTools&, double w, double h) {
    const ButtonFace face = drawTileButton(cr, w, h, Colors, Pressed);
    inkGlyph(cr, Glyph, face, 0.58, Colors.bottom, Pressed);
}

}  // namespace screenart
