/*
 * Supplies the menu painters in two ways: a fixed table for names known in advance, and
 * playButtonPainter, which builds a painter from the label inside the name. The label's first
 * letter picks the palette, so a new button in an arena that has a row needs no change here.
 * painterFor tries the tables first, and "playButtonOver" is found there.
 */
#include "tools/art/screens/FrameArt.h"

#include "tools/art/screens/Glyphs.h"
#include "tools/art/screens/IconButtons.h"
#include "tools/art/screens/Palettes.h"

#include <array>
#include <stdexcept>
#include <string>

namespace screenart {
namespace {

// The colors of an arena's play buttons, full game and short games alike;
// a new arena adds its row.
struct ArenaPalette {
    char arena;
    Palette palette;
};
const std::array arenaPalettes{
    ArenaPalette{'A', palette::orange},
    ArenaPalette{'B', palette::blue},
    ArenaPalette{'C', palette::purple},
};

// An arena without a row stops the art step, and with it the build.
Palette arenaPalette(char arena) {
    for (const ArenaPalette& row : arenaPalettes)
        if (row.arena == arena) return row.palette;
    throw std::runtime_error(std::string("no palette for the play buttons of arena ") + arena);
}

void drawTitle(cairo_t* cr, const ArtTools& tools, double w, double h) {
    tools.lettering.drawTitle(cr, "Blipbash", w / 2, h * 0.47, h * 0.5, w * 0.98, palette::yellow, palette::ink);
    // The star is scaled by the frame's height alone, so it keeps its shape in a wide frame: with
    // h at 200 it is centred 28 down and scaled by 32.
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

void drawArenaButton(cairo_t* cr, const ArtTools& tools, double w, double h, const std::string& label,
                     Palette colors) {
    // A full arena's single letter stands taller than a short game's two characters.
    const double capHeight = label.size() == 1 ? 0.38 : 0.3;
    const ButtonFace face = drawDiscButton(cr, w, h, colors, false);
    // Label and play mark form one glyph in unit coordinates. A single letter's capitals span
    // -0.26 to 0.12 down and the mark's unit box 0.17 to 0.37, so they stay apart; a taller label
    // or a lower centre eats into that gap.
    inkGlyph(cr, [&](cairo_t* c) {
        tools.lettering.textPath(c, label, 0, -0.07, capHeight, 0.7);
        cairo_fill(c);
        cairo_save(c);
        cairo_translate(c, 0, 0.27);
        cairo_scale(c, 0.2, 0.2);
        glyph::play(c);
        cairo_restore(c);
    }, face, 1.0, colors.bottom);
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
    NamedPainter{"playButtonOver", drawPlayPressed},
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

FramePainter playButtonPainter(std::string_view frameName) {
    constexpr std::string_view prefix = "playButton";
    constexpr std::string_view suffix = "Def";
    // The size test guarantees a label of at least one character, which front() below needs:
    // "playButtonDef" is 13 long and gives an empty painter, "playButtonADef" gives "A".
    if (frameName.size() <= prefix.size() + suffix.size() || !frameName.starts_with(prefix) ||
        !frameName.ends_with(suffix))
        return {};
    std::string label(frameName.substr(prefix.size(), frameName.size() - prefix.size() - suffix.size()));
    // The palette is looked up now, so an arena without a row throws while the name is resolved,
    // before the frame is drawn.
    const Palette colors = arenaPalette(label.front());
    // The painter owns its label, since frameName is only a view that it may outlive.
    return [label = std::move(label), colors](cairo_t* cr, const ArtTools& tools, double w, double h) {
        drawArenaButton(cr, tools, w, h, label, colors);
    };
}

}  // namespace screenart
