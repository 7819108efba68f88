#include "engine/sdl/PangoText.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

namespace {

struct FaceRow {
    std::string_view language;  // lower case, parts joined by "-"
    const char* families;       // tried in order for each character
};

// Japanese and the two Chinese scripts take their own faces of the CJK
// collection, so each gets its regional glyph forms; Arabic's face lacks
// "/" and brackets, which come from the next family.
constexpr const char* defaultFamilies = "Noto Sans, DejaVu Sans";
constexpr std::array<FaceRow, 4> faceRows{{
    {"ar", "Noto Sans Arabic, Noto Sans, DejaVu Sans"},
    {"ja", "Noto Sans CJK JP, Noto Sans, DejaVu Sans"},
    {"zh-cn", "Noto Sans CJK SC, Noto Sans, DejaVu Sans"},
    {"zh-tw", "Noto Sans CJK TC, Noto Sans, DejaVu Sans"},
}};

std::string normalisedLanguage(std::string_view language) {
    std::string lower(language);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return c == '_' ? '-' : static_cast<char>(std::tolower(c)); });
    return lower;
}

const char* familiesFor(const std::string& language) {
    for (const FaceRow& row : faceRows)
        if (row.language == language) return row.families;
    return defaultFamilies;
}

// In a right-to-left paragraph Pango mirrors left and right, so they read
// as start and end; the game means the sides of the screen.
PangoAlignment alignmentOf(TextAlign align) {
    switch (align) {
    case TextAlign::left:
        return PANGO_ALIGN_LEFT;
    case TextAlign::right:
        return PANGO_ALIGN_RIGHT;
    case TextAlign::center:
        break;
    }
    return PANGO_ALIGN_CENTER;
}

struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};

}  // namespace

PangoText::PangoText()
    : fontMap(pango_cairo_font_map_new()), context(pango_font_map_create_context(fontMap)) {
    // Unhinted metrics scale with the size, so a text measures the same
    // shape at every resolution.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

PangoText::~PangoText() {
    g_object_unref(context);
    g_object_unref(fontMap);
}

PangoLayout* PangoText::layOut(const TextStyle& style, int pixelSize, int wrapPixels) {
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string(familiesFor(normalisedLanguage(style.language)));
    pango_font_description_set_absolute_size(font, static_cast<double>(pixelSize) * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(style.language.c_str())));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);

    pango_layout_set_alignment(layout, alignmentOf(style.align));
    if (wrapPixels > 0) {
        pango_layout_set_width(layout, wrapPixels * PANGO_SCALE);
        // A word wider than the line breaks between its characters.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout, style.text.data(), static_cast<int>(style.text.size()));
    return layout;
}

PangoText::PixelSize PangoText::sizeOf(const TextStyle& style, PangoLayout* layout, PangoRectangle& logical) {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    const int height = std::max(1, logical.height);
    if (style.text.empty() || ink.height <= 0) return {0, height, 0, height};
    return {std::max(0, logical.width), height, ink.y - logical.y, ink.y + ink.height - logical.y};
}

PangoText::PixelSize PangoText::measure(const TextStyle& style, int pixelSize, int wrapPixels) {
    const std::unique_ptr<PangoLayout, GObjectUnref> layout(layOut(style, pixelSize, wrapPixels));
    PangoRectangle logical;
    return sizeOf(style, layout.get(), logical);
}

PangoText::Coverage PangoText::render(const TextStyle& style, int pixelSize, int wrapPixels) {
    const std::unique_ptr<PangoLayout, GObjectUnref> layout(layOut(style, pixelSize, wrapPixels));
    PangoRectangle logical;
    const PixelSize size = sizeOf(style, layout.get(), logical);
    const auto [width, height, inkTop, inkBottom] = size;
    if (width == 0) return {size, {}};

    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    pixels.assign(static_cast<std::size_t>(stride) * height, 0);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_A8, width, height, stride);
    cairo_t* cairo = cairo_create(surface);
    // Lines of a wrapped text sit inside the wrap width; the image starts at the widest.
    cairo_translate(cairo, -logical.x, -logical.y);
    pango_cairo_show_layout(cairo, layout.get());
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    if (stride != width) {
        for (int y = 1; y < height; ++y) std::copy_n(pixels.begin() + y * stride, width, pixels.begin() + y * width);
    }
    return {size, std::span(pixels).first(static_cast<std::size_t>(width) * height)};
}

}  // namespace engine
