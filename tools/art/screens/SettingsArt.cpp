/*
 * Lists painters for settings buttons by frame name and defines the two that no shared template
 * covers: a pill with an emoji and a credit text, and a wordmark made of a tile and lettering. The
 * other entries are instances of drawGlyphTile or drawGlyphDisc, which take a glyph function, a
 * palette and a pressed flag as template arguments. Each name thus leads to a plain function with
 * the same parameters. The two painters here take their lettering and emoji from ArtTools.
 */
#include "tools/art/screens/FrameArt.h"

#include "tools/art/screens/EmojiFrames.h"
#include "tools/art/screens/Glyphs.h"
#include "tools/art/screens/IconButtons.h"
#include "tools/art/screens/Palettes.h"

#include <array>

namespace screenart {
namespace {

constexpr char32_t grinningFace = 0x1f600;

template <bool Pressed>
void drawArtworkCredit(cairo_t* cr, const ArtTools& tools, double w, double h) {
    const ButtonFace face = drawPillButton(cr, w, h, palette::yellow, Pressed);
    const double side = face.size * 0.78;
    // left is the emoji's centre, not its edge, so half a side is taken off for the corner passed
    // to drawEmoji. With w = 200 and a face size of 50, the emoji is 39 square and centred 72 left
    // of the face's centre.
    const double left = face.cx - w * 0.36;
    drawEmoji(cr, tools, grinningFace, left - side / 2, face.cy - side / 2, side, side);
    cairo_save(cr);
    // At w = 200 the text has 120 to fill around a point 14 right of the centre, so it starts no
    // further than 46 to the left, clear of the emoji's edge at 52.5.
    tools.lettering.textPath(cr, "Twemoji", face.cx + w * 0.07, face.cy, face.size * 0.36, w * 0.6);
    setColor(cr, palette::ink, Pressed ? 0.8 : 1.0);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The maker's wordmark: its monogram tile and its name, on warm white.
void drawMakerLogo(cairo_t* cr, const ArtTools& tools, double w, double h) {
    const double tile = h * 0.92;
    cairo_save(cr);
    // The tile's centre is 0.46h + 0.04h = 0.5h from the left, so a logo 100 high has a tile of 92
    // centred on (50, 50). Scaling by the tile size maps the glyph's unit box onto it.
    cairo_translate(cr, tile / 2 + h * 0.04, h / 2);
    cairo_scale(cr, tile, tile);
    // The shadow carries the monogram's cut-out too, so the letter stays clear.
    cairo_push_group(cr);
    // The shift is part of the state that the group saves, so popping the group undoes it and the
    // tile itself is not moved. For a tile of 92 it comes to 2.76.
    cairo_translate(cr, 0, 0.03);
    cairo_set_source_rgb(cr, 0, 0, 0);
    glyph::monogram(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.22);
    // A second group confines the letter's cut to the tile layer. Drawn straight onto the target,
    // it would eat into the shadow already painted.
    cairo_push_group(cr);
    // The pattern is tied to the coordinates in force when it becomes the source, so it must be
    // set after the scaling. Its reach of 0.45 each way covers the tile's 0.42.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, -0.45, 0, 0.45);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.55, 0.36, 0.98);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.19, 0.16, 0.55);
    cairo_set_source(cr, fill);
    cairo_pattern_destroy(fill);
    glyph::monogram(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);

    const double textLeft = tile + h * 0.2;
    // At 400 by 100 the text starts at 112 and gets 400 - 112 - 5 = 283. The width must exceed
    // 1.17 times the height, or no room is left for the text.
    const double textWidth = w - textLeft - h * 0.05;
    tools.lettering.textPath(cr, "Tannvik", textLeft + textWidth / 2, h * 0.52, h * 0.6, textWidth);
    fillVertical(cr, h * 0.2, h * 0.8, rgbHex(0x4A3AB8), rgbHex(0x231C5E));
}

// Def and Over entries give the unpressed and pressed look of one drawing. The light and sound
// entries have a single look each and are told apart by glyph and colour.
constexpr std::array painters{
    NamedPainter{"accountDef", drawGlyphTile<glyph::person, palette::purple, false>},
    NamedPainter{"accountOver", drawGlyphTile<glyph::person, palette::purple, true>},
    NamedPainter{"cloudDownloadDef", drawGlyphTile<glyph::cloudDownload, palette::blue, false>},
    NamedPainter{"cloudDownloadOver", drawGlyphTile<glyph::cloudDownload, palette::blue, true>},
    NamedPainter{"cloudUploadDef", drawGlyphTile<glyph::cloudUpload, palette::teal, false>},
    NamedPainter{"cloudUploadOver", drawGlyphTile<glyph::cloudUpload, palette::teal, true>},
    NamedPainter{"creditsButtonDef", drawGlyphTile<glyph::info, palette::yellow, false>},
    NamedPainter{"creditsButtonOver", drawGlyphTile<glyph::info, palette::yellow, true>},
    NamedPainter{"fbDef", drawGlyphDisc<glyph::people, palette::blue, false>},
    NamedPainter{"fbOver", drawGlyphDisc<glyph::people, palette::blue, true>},
    NamedPainter{"instagramDef", drawGlyphDisc<glyph::camera, palette::pink, false>},
    NamedPainter{"instagramOver", drawGlyphDisc<glyph::camera, palette::pink, true>},
    NamedPainter{"languageButtonDef", drawGlyphTile<glyph::globe, palette::green, false>},
    NamedPainter{"languageButtonOver", drawGlyphTile<glyph::globe, palette::green, true>},
    NamedPainter{"lightOff", drawGlyphTile<glyph::moon, palette::navy, false>},
    NamedPainter{"lightOn", drawGlyphTile<glyph::sun, palette::yellow, false>},
    NamedPainter{"messengerDef", drawGlyphDisc<glyph::speechBubble, palette::purple, false>},
    NamedPainter{"messengerOver", drawGlyphDisc<glyph::speechBubble, palette::purple, true>},
    NamedPainter{"moreAppsButtonDef", drawGlyphTile<glyph::appGrid, palette::pink, false>},
    NamedPainter{"moreAppsButtonOver", drawGlyphTile<glyph::appGrid, palette::pink, true>},
    NamedPainter{"rateButtonDef", drawGlyphTile<glyph::star, palette::orange, false>},
    NamedPainter{"rateButtonOver", drawGlyphTile<glyph::star, palette::orange, true>},
    NamedPainter{"TannvikLogoDef", drawGlyphTile<glyph::monogram, palette::navy, false>},
    NamedPainter{"TannvikLogoOver", drawGlyphTile<glyph::monogram, palette::navy, true>},
    NamedPainter{"shopButtonDef", drawGlyphTile<glyph::bag, palette::red, false>},
    NamedPainter{"shopButtonOver", drawGlyphTile<glyph::bag, palette::red, true>},
    NamedPainter{"soundOffButtonDef", drawGlyphTile<glyph::speakerOff, palette::grey, false>},
    NamedPainter{"soundOnButtonDef", drawGlyphTile<glyph::speakerOn, palette::green, false>},
    NamedPainter{"twitterDef", drawGlyphDisc<glyph::hashTag, palette::teal, false>},
    NamedPainter{"twitterOver", drawGlyphDisc<glyph::hashTag, palette::teal, true>},
    NamedPainter{"youtubeDef", drawGlyphDisc<glyph::video, palette::red, false>},
    NamedPainter{"youtubeOver", drawGlyphDisc<glyph::video, palette::red, true>},
    NamedPainter{"consentSettingsDef", drawGlyphTile<glyph::sliders, palette::blue, false>},
    NamedPainter{"consentSettingsOver", drawGlyphTile<glyph::sliders, palette::blue, true>},
    NamedPainter{"privacyPolicyDef", drawGlyphTile<glyph::shield, palette::green, false>},
    NamedPainter{"privacyPolicyOver", drawGlyphTile<glyph::shield, palette::green, true>},
    NamedPainter{"termsDef", drawGlyphTile<glyph::document, palette::orange, false>},
    NamedPainter{"termsOver", drawGlyphTile<glyph::document, palette::orange, true>},
    NamedPainter{"artworkLogoDef", drawArtworkCredit<false>},
    NamedPainter{"artworkLogoOver", drawArtworkCredit<true>},
    NamedPainter{"musicCreditButtonDef", drawGlyphDisc<glyph::musicNote, palette::purple, false>},
    NamedPainter{"musicCreditButtonOver", drawGlyphDisc<glyph::musicNote, palette::purple, true>},
    NamedPainter{"Tannvik-logo", drawMakerLogo},
};

}  // namespace

// The unnamed namespace keeps painters local, so another source file may use the same name for its
// own table.
std::span<const NamedPainter> settingsPainters() { return painters; }

}  // namespace screenart
