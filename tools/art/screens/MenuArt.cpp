#include "tools/art/screens/FrameArt.h"

#include "tools/art/screens/Glyphs.h"
#include "tools/art/screens/IconButtons.h"
#include "tools/art/screens/Palettes.h"

#include <array>

namespace screenart {
namespace {

// Arena A is orange, B teal-blue, C purple, on every play button.
Palette arenaPalette(char arena) {
    switch (arena) {
    case 'A': return palette::orange;
    case 'B': return palette::blue;
    default: return palette::purple;
    }
}

void drawTitle(cairo_t* cr, const ArtTools& tools, double w, double h) {
    tools.lettering.drawTitle(cr, "Blipbash", w / 2, h * 0.47, h * 0.5, w * 0.98, palette::yellow, palette::ink);
    cairo_save(cr);
    cairo_translate(cr, w * 0.93, h * 0.14);
    cairo_scale(cr, h * 0.16, h * 0.16);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    glyph::star(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.05, h * 0.83);
    cairo_scale(cr, h * 0.11, h * 0.11);
    setColor(cr, palette::pink.bottom, 0.9);
    glyph::star(cr);
    cairo_restore(cr);
}

void drawArenaButton(cairo_t* cr, const ArtTools& tools, double w, double h, const char* label, char arena,
                     double capHeight) {
    const ButtonFace face = drawDiscButton(cr, w, h, arenaPalette(arena), false);
    inkGlyph(cr, [&](cairo_t* c) {
        tools.lettering.textPath(c, label, 0, -0.07, capHeight, 0.7);
        cairo_fill(c);
        cairo_save(c);
        cairo_translate(c, 0, 0.27);
        cairo_scale(c, 0.2, 0.2);
        glyph::play(c);
        cairo_restore(c);
    }, face, 1.0, arenaPalette(arena).bottom);
}

template <char Arena>
void drawFullArena(cairo_t* cr, const ArtTools& tools, double w, double h) {
    const char label[] = {Arena, '\0'};
    drawArenaButton(cr, tools, w, h, label, Arena, 0.38);
}

template <char Arena, char Number>
void drawShortArena(cairo_t* cr, const ArtTools& tools, double w, double h) {
    const char label[] = {Arena, Number, '\0'};
    drawArenaButton(cr, tools, w, h, label, Arena, 0.3);
}

void drawPlayPressed(cairo_t* cr, const ArtTools&, double w, double h) {
    const ButtonFace face = drawDiscButton(cr, w, h, palette::gold, true);
    inkGlyph(cr, glyph::play, face, 0.5, palette::gold.bottom, true);
}

template <bool Pressed>
void drawTutorial(cairo_t* cr, const ArtTools& tools, double w, double h) {
    const ButtonFace face = drawDiscButton(cr, w, h, palette::green, Pressed);
    inkGlyph(cr, [&](cairo_t* c) {
        tools.lettering.textPath(c, "?", 0, 0, 0.5, 0.8);
        cairo_fill(c);
    }, face, 1.0, palette::green.bottom, Pressed);
}

constexpr std::array painters{
    NamedPainter{"mainTitle", drawTitle},
    NamedPainter{"playButtonADef", drawFullArena<'A'>},
    NamedPainter{"playButtonBDef", drawFullArena<'B'>},
    NamedPainter{"playButtonCDef", drawFullArena<'C'>},
    NamedPainter{"playButtonOver", drawPlayPressed},
    NamedPainter{"playButtonA1Def", drawShortArena<'A', '1'>},
    NamedPainter{"playButtonA2Def", drawShortArena<'A', '2'>},
    NamedPainter{"playButtonA3Def", drawShortArena<'A', '3'>},
    NamedPainter{"playButtonB1Def", drawShortArena<'B', '1'>},
    NamedPainter{"playButtonB2Def", drawShortArena<'B', '2'>},
    NamedPainter{"playButtonC1Def", drawShortArena<'C', '1'>},
    NamedPainter{"rewardedAdsDef", drawGlyphDisc<glyph::video, palette::pink, false>},
    NamedPainter{"rewardedAdsOver", drawGlyphDisc<glyph::video, palette::pink, true>},
    NamedPainter{"scoreboardButtonDef", drawGlyphDisc<glyph::bars, palette::yellow, false>},
    NamedPainter{"scoreboardButtonOver", drawGlyphDisc<glyph::bars, palette::yellow, true>},
    NamedPainter{"settingsButtonDef", drawGlyphDisc<glyph::gear, palette::navy, false>},
    NamedPainter{"settingsButtonOver", drawGlyphDisc<glyph::gear, palette::navy, true>},
    NamedPainter{"tutorialButtonDef", drawTutorial<false>},
    NamedPainter{"tutorialButtonOver", drawTutorial<true>},
};

}  // namespace

std::span<const NamedPainter> menuPainters() { return painters; }

}  // namespace screenart
