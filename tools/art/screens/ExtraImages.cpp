/*
 * Paints two pictures of fixed size, each on a new surface handed to the caller. The dot is a
 * single radial gradient. The cover is built back to front, from gradient, faint discs, emoji and
 * small stars to the title on top, so the order of the calls is part of the picture.
 */
#include "tools/art/screens/ExtraImages.h"

#include "tools/art/screens/EmojiFrames.h"
#include "tools/art/screens/GlyphKit.h"
#include "tools/art/screens/Glyphs.h"
#include "tools/art/screens/Palettes.h"

#include <array>

namespace screenart {
namespace {

constexpr int particleSide = 64;
constexpr int coverWidth = 1024;
constexpr int coverHeight = 500;

// The position is the top left corner of a square box in cover pixels: the first emoji spans 70 to
// 180 across and 60 to 170 down.
struct Placed {
    char32_t codePoint;
    double x;
    double y;
    double side;
};

constexpr std::array coverEmoji{
    Placed{0x1f600, 70, 60, 110},  Placed{0x1f60e, 850, 40, 120}, Placed{0x1f389, 880, 330, 110},
    Placed{0x1f917, 60, 320, 120}, Placed{0x1f44f, 230, 380, 80}, Placed{0x1f64c, 720, 390, 80},
};

}  // namespace

SurfacePtr makeParticleCircle() {
    SurfacePtr surface = makeSurface(particleSide, particleSide);
    ContextPtr cr(cairo_create(surface.get()));
    const double c = particleSide / 2.0;
    // The outer radius is half the side, 32, so the dot reaches alpha 0 at the middle of each edge
    // and the corners stay clear.
    cairo_pattern_t* dot = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(dot, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(dot, 0.35, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(dot, 0.7, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(dot, 1, 1, 1, 1, 0);
    cairo_set_source(cr.get(), dot);
    cairo_paint(cr.get());
    cairo_pattern_destroy(dot);
    return surface;
}

SurfacePtr makeShareCover(const ArtTools& tools) {
    SurfacePtr surface = makeSurface(coverWidth, coverHeight);
    ContextPtr owner(cairo_create(surface.get()));
    cairo_t* cr = owner.get();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, coverWidth, coverHeight);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.45, 0.3, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.1, 0.62, 0.85);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
    // The discs overlap, so the inner one reads brighter: two layers of 0.08 white give about
    // 0.15.
    glyph::fillCircle(cr, coverWidth * 0.5, coverHeight * 0.5, coverHeight * 0.46);
    glyph::fillCircle(cr, coverWidth * 0.5, coverHeight * 0.5, coverHeight * 0.33);
    for (const Placed& emoji : coverEmoji)
        drawEmoji(cr, tools, emoji.codePoint, emoji.x, emoji.y, emoji.side, emoji.side);
    for (auto [x, y, side] : std::array<std::array<double, 3>, 5>{
             {{300, 70, 34}, {690, 90, 26}, {520, 420, 30}, {180, 250, 22}, {820, 250, 24}}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, side, side);
        cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.9);
        glyph::star(cr);
        cairo_restore(cr);
    }
    tools.lettering.drawTitle(cr, "Blipbash", coverWidth / 2.0, coverHeight * 0.47, 150, 640, palette::yellow,
                              palette::ink);
    return surface;
}

}  // namespace screenart
