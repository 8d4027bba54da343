// DifficultyPlot.cpp: axes, the par curve, hard-level marks and dead-end bars, drawn with cairo.
#include "app/render/DifficultyPlot.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <memory>

#include "app/render/Draw.h"

namespace slidegate {
namespace {

constexpr int kWidth = 1200, kHeight = 600;
constexpr double kLeft = 70, kRight = 30, kTop = 50, kBottom = 60;
constexpr sg::Color kInk{0.15f, 0.17f, 0.25f, 1}, kGrid{0.85f, 0.86f, 0.9f, 1},
    kCurve{0.2f, 0.45f, 0.75f, 1}, kHard{0.85f, 0.2f, 0.2f, 1}, kDead{0.95f, 0.7f, 0.3f, 0.6f};

void Draw(cairo_t* cr, const std::vector<PlotLevel>& levels) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Starting at 1 keeps the divisions by `last` and `top` below valid for an empty list or one
    // where no par is known.
    int last = 1, top = 1;
    for (const PlotLevel& l : levels) {
        last = std::max(last, l.number);
        top = std::max(top, l.par);
    }
    // Rounds up to a multiple of 5, so that a grid line falls on the top of the frame: 11 becomes
    // 15, and 10 stays 10.
    top = (top + 4) / 5 * 5;
    const double w = kWidth - kLeft - kRight, h = kHeight - kTop - kBottom;
    // Each level gets an equal slot and is placed in its middle, so the first and last bars stay
    // inside the frame. With 50 levels a slot is 22 pixels, level 1 is at 81 and level 50 at 1159.
    auto x = [&](double n) { return kLeft + (n - 0.5) / last * w; };
    // Pixels run downwards, so par 0 is at 540 and `top` at 50.
    auto y = [&](double par) { return kTop + h - par / top * h; };

    cairo_set_line_width(cr, 1);
    for (int par = 0; par <= top; par += 5) {
        SetColor(cr, kGrid);
        cairo_move_to(cr, kLeft, y(par));
        cairo_line_to(cr, kLeft + w, y(par));
        cairo_stroke(cr);
        SetColor(cr, kInk);
        DrawText(cr, std::to_string(par), kLeft - 10, y(par), 14, false, TextAnchor::Right);
    }
    const int step = last > 60 ? 10 : 5;
    for (int n = step; n <= last; n += step)
        DrawText(cr, std::to_string(n), x(n), kTop + h + 18, 14, false, TextAnchor::Center);
    DrawText(cr, "level", kLeft + w / 2, kHeight - 15, 15, true, TextAnchor::Center);
    DrawText(cr,
             "par (fewest swipes); red: hard levels; orange bars: dead-end share of first "
             "swipes (full height = all four)",
             kLeft, 22, 15, true, TextAnchor::Left);

    // At least one pixel wide, so the bars stay visible with very many levels.
    const double bar = std::max(1.0, w / last * 0.6);
    for (const PlotLevel& l : levels) {
        if (!l.measured) continue;
        SetColor(cr, kDead);
        // The share is scaled by `top` to use the par axis. With a share of 0.5 and a top of 20
        // the bar starts at y(10) = 295 and is 245 high, which ends on the axis at 540.
        cairo_rectangle(cr, x(l.number) - bar / 2, y(l.deadEndShare * top), bar,
                        l.deadEndShare * h);
        cairo_fill(cr);
    }
    SetColor(cr, kCurve);
    cairo_set_line_width(cr, 2);
    bool first = true;
    for (const PlotLevel& l : levels) {
        // A par of 0 gives no point, and the line runs straight from the level before to the one
        // after.
        if (l.par == 0) continue;
        if (first)
            cairo_move_to(cr, x(l.number), y(l.par));
        else
            cairo_line_to(cr, x(l.number), y(l.par));
        first = false;
    }
    cairo_stroke(cr);
    // Drawn after the curve so the dots lie on top of it.
    for (const PlotLevel& l : levels) {
        if (l.par == 0) continue;
        SetColor(cr, l.hard ? kHard : kCurve);
        Circle(cr, x(l.number), y(l.par), l.hard ? 5 : 3);
        cairo_fill(cr);
    }
    SetColor(cr, kInk);
    cairo_rectangle(cr, kLeft, kTop, w, h);
    cairo_stroke(cr);
}

}  // namespace

bool WriteDifficultyPlot(const std::filesystem::path& file, const std::vector<PlotLevel>& levels,
                         std::string& error) {
    // The comparison is exact, so any other ending, even ".SVG", gives a PNG.
    const bool svg = file.extension() == ".svg";
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        svg ? cairo_svg_surface_create(file.string().c_str(), kWidth, kHeight)
            : cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight),
        cairo_surface_destroy);
    // Cairo returns a context in an error state for a failed surface and ignores drawing on it, so
    // a bad path needs no check here and shows up in the status below.
    cairo_t* cr = cairo_create(surface.get());
    Draw(cr, levels);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    const cairo_status_t status =
        svg ? cairo_surface_status(surface.get())
            : cairo_surface_write_to_png(surface.get(), file.string().c_str());
    cairo_surface_finish(surface.get());
    // Finishing an SVG surface writes out what remains, which can still fail, so the surface is
    // asked again afterwards.
    if (status == CAIRO_STATUS_SUCCESS &&
        cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS)
        return true;
    error = "cannot write " + file.string() + ": " + cairo_status_to_string(status);
    return false;
}

}  // namespace slidegate
