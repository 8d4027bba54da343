// Draw.cpp: cairo helpers shared by all the art: colours, rounded shapes, frames, text.
#include "app/render/Draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <numbers>
#include <string>

namespace slidegate {

void SetColor(cairo_t* cr, sg::Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    constexpr double kQuarter = std::numbers::pi / 2;
    if (r > w / 2) r = w / 2;
    if (r > h / 2) r = h / 2;
    if (r < 0) r = 0;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kQuarter, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kQuarter);
    cairo_arc(cr, x + r, y + h - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(cr, x + r, y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

void Circle(cairo_t* cr, double x, double y, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void Transform(cairo_t* cr, const DrawList::Matrix& m) {
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, m.xx, m.yx, m.xy, m.yy, m.x0, m.y0);
    cairo_transform(cr, &matrix);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, sg::Color top, sg::Color bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

namespace {

/// DejaVu Sans read straight from its files, so text looks the same on every machine and no
/// font lookup runs per frame. The faces live as long as the process.
cairo_font_face_t* DejaVu(bool bold) {
    struct Faces {
        cairo_font_face_t* regular = nullptr;
        cairo_font_face_t* bold = nullptr;
    };
    static const Faces faces = [] {
        Faces f;
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) return f;
        auto load = [&](const char* file) -> cairo_font_face_t* {
            FT_Face face = nullptr;
            const std::string path = std::string("/usr/share/fonts/truetype/dejavu/") + file;
            if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
            return cairo_ft_font_face_create_for_ft_face(face, 0);
        };
        f.regular = load("DejaVuSans.ttf");
        f.bold = load("DejaVuSans-Bold.ttf");
        return f;
    }();
    return bold ? faces.bold : faces.regular;
}

void SelectFont(cairo_t* cr, double size, bool bold) {
    if (cairo_font_face_t* face = DejaVu(bold))
        cairo_set_font_face(cr, face);
    else  // the font package is missing: whatever the system offers
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

}  // namespace

double DrawText(cairo_t* cr, std::string_view text, double x, double y, double size, bool bold,
                TextAnchor anchor) {
    Saved saved(cr);
    SelectFont(cr, size, bold);
    const std::string s(text);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    const double width = extents.x_advance;
    const double left = anchor == TextAnchor::Left     ? x
                        : anchor == TextAnchor::Center ? x - width / 2
                                                       : x - width;
    // The middle of the capitals sits on `y` (DejaVu's capitals are 0.73 of the size tall).
    const double baseline = y + 0.365 * size;
    cairo_move_to(cr, left, baseline);
    cairo_show_text(cr, s.c_str());
    return width;
}

}  // namespace slidegate
