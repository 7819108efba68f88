/*
 * Lays the frames of several sheets out in rows on one page and paints each with a backdrop and a
 * label. The layout is a separate first pass because the page height must be known before the
 * surface can be made. The drawing pass then takes positions from the cells and pixels from the
 * sheets' images.
 */
#include "tools/art/screens/ContactSheet.h"

#include "tools/art/screens/Canvas.h"

#include <algorithm>
#include <string>
#include <vector>

namespace screenart {
namespace {

constexpr int pageWidth = 1800;
constexpr int padding = 10;
constexpr int labelHeight = 16;

// The sheet pointer refers into the caller's span, so cells must not outlive it.
struct Cell {
    const PaintedSheet* sheet;
    int frame;
    int x;
    int y;
    int width;
    int height;
};

// Fills rows from left to right, each as tall as its tallest cell. Frames are numbered from 1 and
// read until hasFrame refuses a number, so a gap in the numbering would end the sheet.
std::vector<Cell> layOut(std::span<const PaintedSheet> sheets, int& pageHeight) {
    std::vector<Cell> cells;
    int x = padding;
    int y = padding;
    int rowHeight = 0;
    for (const PaintedSheet& sheet : sheets) {
        for (int k = 1; sheet.info->hasFrame(k); ++k) {
            const engine::SheetFrame& frame = sheet.info->frame(k);
            // Narrow frames still get 90 pixels to leave room for the label. A 40 pixel frame
            // makes a cell of 100, the next cell starts 110 further on, and 16 of them fit before
            // x + width passes 1800.
            const int width = std::max(frame.width, 90) + padding;
            const int height = frame.height + padding + labelHeight;
            if (x + width > pageWidth) {
                x = padding;
                y += rowHeight + padding;
                rowHeight = 0;
            }
            cells.push_back({&sheet, k, x, y, width, height});
            x += width + padding;
            rowHeight = std::max(rowHeight, height);
        }
    }
    // The last row never reaches the wrap above, so its height is added here. Without any frames
    // the page is 20 pixels high.
    pageHeight = y + rowHeight + padding;
    return cells;
}

void drawBackdrop(cairo_t* cr, const Cell& cell) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(cell.x, cell.y, cell.x + cell.width, cell.y + cell.height);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 1, 1, 1);
    // Two stops this close together make a nearly sharp diagonal edge between the light and the
    // dark half.
    cairo_pattern_add_color_stop_rgb(gradient, 0.49, 0.7, 0.92, 0.95);
    cairo_pattern_add_color_stop_rgb(gradient, 0.51, 0.13, 0.13, 0.13);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0, 0.38, 0.4);
    cairo_new_path(cr);
    // The backdrop stops above the label strip, so the label stands on the plain page color.
    roundedRectPath(cr, cell.x, cell.y, cell.width, cell.height - labelHeight, 6);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

}  // namespace

SurfacePtr makeContactSheet(std::span<const PaintedSheet> sheets) {
    int pageHeight = 0;
    const std::vector<Cell> cells = layOut(sheets, pageHeight);
    SurfacePtr page = makeSurface(pageWidth, pageHeight);
    ContextPtr cr(cairo_create(page.get()));
    cairo_set_source_rgb(cr.get(), 0.55, 0.57, 0.62);
    cairo_paint(cr.get());
    cairo_select_font_face(cr.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr.get(), 11);
    for (const Cell& cell : cells) {
        const engine::SheetFrame& frame = cell.sheet->info->frame(cell.frame);
        drawBackdrop(cr.get(), cell);
        const double left = cell.x + (cell.width - frame.width) / 2.0;
        const double top = cell.y + padding / 2.0;
        // Shifts the whole sheet so that this frame's corner lands on (left, top): with frame.x
        // 200 and left 50 the sheet starts at -150. The rectangle then lets only this frame
        // through and hides its neighbours.
        cairo_set_source_surface(cr.get(), cell.sheet->image, left - frame.x, top - frame.y);
        cairo_rectangle(cr.get(), left, top, frame.width, frame.height);
        cairo_fill(cr.get());
        const std::string label = std::string(cell.sheet->info->imageName) + " " + std::to_string(cell.frame) + " " +
                                  std::string(cell.sheet->info->frameName(cell.frame));
        // The clip cuts long names off at the cell's edge instead of letting them run into the
        // next cell.
        cairo_save(cr.get());
        cairo_rectangle(cr.get(), cell.x, cell.y + cell.height - labelHeight, cell.width, labelHeight);
        cairo_clip(cr.get());
        cairo_move_to(cr.get(), cell.x + 2, cell.y + cell.height - 4);
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_show_text(cr.get(), label.c_str());
        cairo_restore(cr.get());
    }
    return page;
}

}  // namespace screenart
