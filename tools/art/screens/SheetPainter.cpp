/*
 * Paints a sheet by walking its frame index, looking up each name's painter and running it inside
 * that frame's clipped rectangle.
 */
#include "tools/art/screens/SheetPainter.h"

namespace screenart {

SurfacePtr paintSheet(const engine::SheetInfo& sheet, int scale, const ArtTools& tools) {
    SurfacePtr surface = makeSurface(sheet.sheet.sheetContentWidth * scale, sheet.sheet.sheetContentHeight * scale);
    ContextPtr cr(cairo_create(surface.get()));
    for (const engine::FrameName& entry : sheet.frameIndex) {
        const FramePainter paint = painterFor(entry.name);
        // A frame without a painter stays transparent.
        if (!paint) continue;
        const engine::SheetFrame& frame = sheet.frame(entry.frame);
        cairo_save(cr.get());
        // Scaling first keeps frame positions in 1x units: x = 10 lands at pixel 20 when scale is
        // 2.
        cairo_scale(cr.get(), scale, scale);
        cairo_translate(cr.get(), frame.x, frame.y);
        cairo_rectangle(cr.get(), 0, 0, frame.width, frame.height);
        cairo_clip(cr.get());
        paint(cr.get(), tools, frame.width, frame.height);
        cairo_restore(cr.get());
    }
    return surface;
}

}  // namespace screenart
