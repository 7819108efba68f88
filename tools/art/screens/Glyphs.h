#pragma once

#include <cairo.h>

// Icon glyphs in unit coordinates (-0.5..0.5, y down). Each one fills or
// strokes with the current source and may knock holes into what it drew,
// so callers draw it into a group of its own (inkGlyph does).
namespace screenart::glyph {

void play(cairo_t* cr);
void replay(cairo_t* cr);
void home(cairo_t* cr);
void gear(cairo_t* cr);
void bars(cairo_t* cr);
void share(cairo_t* cr);
void star(cairo_t* cr);
void person(cairo_t* cr);
void people(cairo_t* cr);
void cloudUpload(cairo_t* cr);
void cloudDownload(cairo_t* cr);
void globe(cairo_t* cr);
void moon(cairo_t* cr);
void sun(cairo_t* cr);
void speakerOn(cairo_t* cr);
void speakerOff(cairo_t* cr);
void appGrid(cairo_t* cr);
void bag(cairo_t* cr);
void speechBubble(cairo_t* cr);
void camera(cairo_t* cr);
void hashTag(cairo_t* cr);
void video(cairo_t* cr);
void controller(cairo_t* cr);
void musicNote(cairo_t* cr);
void shield(cairo_t* cr);
void document(cairo_t* cr);
void sliders(cairo_t* cr);
void info(cairo_t* cr);
void monogram(cairo_t* cr);

}  // namespace screenart::glyph
