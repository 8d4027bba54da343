// BoardArt.cpp: vector art of the board, in cells, y up.
#include "app/render/BoardArt.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "app/render/Draw.h"
#include "app/render/Palette.h"
#include "game/board/BoardLegend.h"

namespace slidegate {
namespace {

constexpr double kPi = std::numbers::pi;

/// A small deterministic hash, so that speckles stay put from frame to frame.
double Noise(int col, int row, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(col) * 73856093u ^
                      static_cast<std::uint32_t>(row) * 19349663u ^
                      static_cast<std::uint32_t>(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<double>(h % 10000) / 10000.0;
}

void StrokeWith(cairo_t* cr, double width, sg::Color color) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, color);
    cairo_stroke(cr);
}

bool IsWall(const LevelFile& file, int col, int row) {
    return BoardLegend(file.BoardAt(col, row)).piece == BoardPiece::Wall;
}

bool Uses(const LevelFile& file, int col, int row) {
    return BoardLegend(file.BoardAt(col, row)).piece != BoardPiece::Nothing ||
           FloorLegend(file.FloorAt(col, row)).piece != FloorPiece::Nothing;
}

}  // namespace

void DrawFloor(cairo_t* cr, const LevelFile& file) {
    auto each = [&](auto draw) {
        for (int row = 0; row < file.rows; ++row)
            for (int col = 0; col < file.cols; ++col)
                if (Uses(file, col, row)) draw(col, static_cast<double>(file.rows - 1 - row));
    };
    // The board's shadow, as one shape so that overlaps do not darken it twice.
    cairo_push_group(cr);
    each([&](int col, double y) { cairo_rectangle(cr, col - 0.44, y - 0.66, 1.02, 1.02); });
    SetColor(cr, {0, 0, 0, 1});
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.3);
    each([&](int col, double y) {
        SetColor(cr, (col + file.rows - 1 - static_cast<int>(y)) % 2 == 0 ? palette::kFloorA
                                                                          : palette::kFloorB);
        cairo_rectangle(cr, col - 0.505, y - 0.505, 1.01, 1.01);
        cairo_fill(cr);
    });
}

void DrawWalls(cairo_t* cr, const LevelFile& file, const std::vector<LevelCell>& walls) {
    constexpr double kFront = 0.16;  // height of the front face where a wall ends downwards
    auto at = [&](const LevelCell& c) { return static_cast<double>(file.rows - 1 - c.row); };
    // Front faces and then top faces, each as one shape, so that joined walls show no seams.
    for (const auto& c : walls) {
        const double y = at(c);
        cairo_rectangle(cr, c.col - 0.5, y - 0.5, 1, 1);
    }
    SetColor(cr, palette::kWallDark);
    cairo_fill(cr);
    for (const auto& c : walls) {
        const double y = at(c);
        const double bottom = IsWall(file, c.col, c.row + 1) ? -0.5 : -0.5 + kFront;
        cairo_rectangle(cr, c.col - 0.5, y + bottom, 1, 0.5 - bottom);
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(0, file.rows, 0, -1);
    for (int i = 0; i <= file.rows; ++i) {
        // A faint band per row keeps tall walls from looking flat.
        const sg::Color c = i % 2 == 0 ? palette::kWall : Shade(palette::kWall, 0.05f);
        cairo_pattern_add_color_stop_rgb(p, static_cast<double>(i) / (file.rows + 1), c.r, c.g,
                                         c.b);
    }
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
    for (const auto& c : walls) {
        const double y = at(c);
        const bool down = IsWall(file, c.col, c.row + 1), up = IsWall(file, c.col, c.row - 1);
        const double bottom = down ? -0.5 : -0.5 + kFront;
        Saved saved(cr);
        cairo_rectangle(cr, c.col - 0.5, y + bottom, 1, 0.5 - bottom);
        cairo_clip(cr);
        cairo_translate(cr, c.col, y);
        // Brick courses half a cell high, every other course shifted by half a brick.
        cairo_move_to(cr, -0.5, 0);
        cairo_line_to(cr, 0.5, 0);
        cairo_move_to(cr, -0.5, -0.5);
        cairo_line_to(cr, 0.5, -0.5);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, 0.5);
        cairo_move_to(cr, -0.5, 0);
        cairo_line_to(cr, -0.5, 0.5);
        cairo_move_to(cr, 0.25, 0);
        cairo_line_to(cr, 0.25, -0.5);
        cairo_move_to(cr, -0.25, 0);
        cairo_line_to(cr, -0.25, -0.5);
        StrokeWith(cr, 0.03, palette::kWallDark.WithAlpha(0.22f));
        if (!up) {
            // Light catches the exposed top edge.
            SetColor(cr, palette::kWallTop);
            cairo_rectangle(cr, -0.5, 0.42, 1, 0.08);
            cairo_fill(cr);
        }
        if (!down) {
            SetColor(cr, {1, 1, 1, 0.12f});
            cairo_rectangle(cr, -0.5, bottom, 1, 0.04);
            cairo_fill(cr);
        }
    }
}

void DrawStone(cairo_t* cr, int col, int row) {
    // A boulder: a lumpy outline that differs from stone to stone.
    constexpr int kLumps = 9;
    auto radius = [&](int i) { return 0.37 + 0.06 * Noise(col, row, i); };
    SetColor(cr, palette::kShadow);
    Ellipse(cr, 0.02, -0.3, 0.36, 0.12);
    cairo_fill(cr);
    for (int i = 0; i <= kLumps; ++i) {
        const double a = 2 * kPi * i / kLumps;
        const double r = radius(i % kLumps);
        const double x = r * std::cos(a), y = r * std::sin(a) * 0.92 - 0.02;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else {
            const double am = 2 * kPi * (i - 0.5) / kLumps;
            const double rm = (r + radius(i - 1)) / 2 + 0.05;
            cairo_curve_to(cr, rm * std::cos(am - 0.15), rm * std::sin(am - 0.15) * 0.92 - 0.02,
                           rm * std::cos(am + 0.15), rm * std::sin(am + 0.15) * 0.92 - 0.02, x, y);
        }
    }
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(-0.12, 0.14, 0.05, 0, 0, 0.5);
    const sg::Color light = Shade(palette::kStone, 0.35f);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, palette::kStoneDark.r, palette::kStoneDark.g,
                                     palette::kStoneDark.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
    StrokeWith(cr, 0.03, Shade(palette::kStoneDark, -0.3f));
    // A crack and a few speckles.
    cairo_move_to(cr, 0.05, 0.3);
    cairo_line_to(cr, 0.12, 0.12);
    cairo_line_to(cr, 0.06, 0.0);
    cairo_line_to(cr, 0.16, -0.12);
    StrokeWith(cr, 0.025, Shade(palette::kStoneDark, -0.2f));
    for (int i = 0; i < 4; ++i) {
        SetColor(cr, Shade(palette::kStoneDark, -0.1f).WithAlpha(0.6f));
        Circle(cr, -0.25 + 0.3 * Noise(col, row, 20 + i), -0.22 + 0.35 * Noise(col, row, 30 + i),
               0.025);
        cairo_fill(cr);
    }
    SetColor(cr, {1, 1, 1, 0.35f});
    Ellipse(cr, -0.15, 0.2, 0.09, 0.05);
    cairo_fill(cr);
}

void DrawSand(cairo_t* cr, int col, int row) {
    RoundedSquare(cr, 0.96, 0.16);
    SetColor(cr, palette::kSand);
    cairo_fill(cr);
    Saved saved(cr);
    RoundedSquare(cr, 0.96, 0.16);
    cairo_clip(cr);
    // Ripples across the patch, and grains.
    for (int i = 0; i < 3; ++i) {
        const double y = -0.28 + i * 0.28 + 0.06 * Noise(col, row, i);
        cairo_move_to(cr, -0.5, y);
        cairo_curve_to(cr, -0.2, y + 0.08, 0.1, y - 0.08, 0.5, y + 0.02);
    }
    StrokeWith(cr, 0.03, palette::kSandDark.WithAlpha(0.7f));
    for (int i = 0; i < 14; ++i) {
        SetColor(cr, Shade(palette::kSandDark, i % 3 == 0 ? -0.2f : 0.1f));
        Circle(cr, -0.44 + 0.88 * Noise(col, row, 40 + i), -0.44 + 0.88 * Noise(col, row, 60 + i),
               0.018);
        cairo_fill(cr);
    }
}

void DrawButton(cairo_t* cr, bool pressed) {
    SetColor(cr, palette::kButtonRim);
    Circle(cr, 0, -0.02, 0.36);
    cairo_fill(cr);
    SetColor(cr, Shade(palette::kButtonRim, -0.25f));
    Circle(cr, 0, -0.02, 0.3);
    cairo_fill(cr);
    const double lift = pressed ? 0.0 : 0.06;
    if (!pressed) {
        SetColor(cr, Shade(palette::kButton, -0.35f));
        Circle(cr, 0, -0.04, 0.26);
        cairo_fill(cr);
    }
    const sg::Color top = pressed ? Shade(palette::kButton, -0.15f) : palette::kButton;
    VerticalGradient(cr, 0.26 + lift, -0.26 + lift, Shade(top, 0.3f), top);
    Circle(cr, 0, lift - 0.02, 0.26);
    cairo_fill(cr);
    SetColor(cr, {1, 1, 1, pressed ? 0.15f : 0.4f});
    Ellipse(cr, -0.08, lift + 0.1, 0.09, 0.045);
    cairo_fill(cr);
}

void DrawDoor(cairo_t* cr, double time) {
    // The frame stands on the board's side (+x); the way out runs off towards -x.
    RoundedRect(cr, -0.5, -0.46, 0.98, 0.92, 0.12);
    SetColor(cr, palette::kDoorFrame);
    cairo_fill(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0.4, 0, -0.5, 0);
    const sg::Color mouth = Shade(palette::kDoorHole, 0.12f);
    cairo_pattern_add_color_stop_rgb(p, 0, mouth.r, mouth.g, mouth.b);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.02, 0.02, 0.05);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    RoundedRect(cr, -0.5, -0.36, 0.88, 0.72, 0.08);
    cairo_fill(cr);
    // Chevrons drift outwards to say "this way out".
    const double drift = std::fmod(time * 0.6, 1.0);
    for (int i = 0; i < 2; ++i) {
        double x = 0.22 - (i + drift) * 0.3;
        const double fade = 1 - std::abs((i + drift) / 2 - 0.5) * 2;
        cairo_move_to(cr, x + 0.08, 0.16);
        cairo_line_to(cr, x - 0.06, 0);
        cairo_line_to(cr, x + 0.08, -0.16);
        StrokeWith(cr, 0.06,
                   palette::kDoorArrow.WithAlpha(0.35f + 0.6f * static_cast<float>(fade)));
    }
    // Posts on both sides of the opening.
    for (int side : {-1, 1}) {
        RoundedRect(cr, 0.3, side > 0 ? 0.32 : -0.48, 0.2, 0.16, 0.05);
        SetColor(cr, Shade(palette::kDoorFrame, 0.25f));
        cairo_fill(cr);
    }
}

sg::Rect DoorChevrons() {
    // The strokes run from x = -0.44 to 0.3 and y = -0.16 to 0.16 as they drift; their width
    // and pointed joins add a little.
    return {-0.5f, -0.24f, 0.88f, 0.48f};
}

void DrawLockBars(cairo_t* cr, double closed) {
    if (closed <= 0.01) return;
    // Bars slide into the frame from both ends as the door opens.
    const double reach = 0.46 * closed;
    for (int i = 0; i < 3; ++i) {
        const double x = -0.25 + i * 0.25;
        for (int side : {-1, 1}) {
            RoundedRect(cr, x - 0.05, side > 0 ? 0.46 - reach : -0.46, 0.1, reach, 0.04);
            VerticalGradient(cr, 0.46, -0.46, Shade(palette::kMetal, 0.3f), palette::kMetalDark);
            cairo_fill_preserve(cr);
            StrokeWith(cr, 0.02, Shade(palette::kMetalDark, -0.35f));
        }
    }
    if (closed < 0.6) return;
    // The padlock hangs in the middle while the door is shut.
    Saved saved(cr);
    const double s = std::min(1.0, (closed - 0.6) / 0.4);
    cairo_scale(cr, s, s);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0.04, 0.1, 0, kPi);
    StrokeWith(cr, 0.05, palette::kMetalDark);
    RoundedRect(cr, -0.16, -0.2, 0.32, 0.24, 0.06);
    VerticalGradient(cr, 0.04, -0.2, Shade(palette::kLock, 0.3f), Shade(palette::kLock, -0.2f));
    cairo_fill_preserve(cr);
    StrokeWith(cr, 0.025, Shade(palette::kLock, -0.55f));
    SetColor(cr, Shade(palette::kLock, -0.6f));
    Circle(cr, 0, -0.06, 0.035);
    cairo_fill(cr);
    cairo_rectangle(cr, -0.012, -0.15, 0.024, 0.08);
    cairo_fill(cr);
}

void DrawSpike(cairo_t* cr) {
    // Base plate on the back side, three points towards +x.
    RoundedRect(cr, -0.46, -0.44, 0.3, 0.88, 0.08);
    VerticalGradient(cr, 0.44, -0.44, Shade(palette::kMetal, 0.2f), palette::kMetalDark);
    cairo_fill_preserve(cr);
    StrokeWith(cr, 0.025, Shade(palette::kMetalDark, -0.4f));
    for (int i = 0; i < 3; ++i) {
        const double y = -0.29 + i * 0.29;
        cairo_move_to(cr, -0.18, y + 0.14);
        cairo_line_to(cr, 0.44, y);
        cairo_line_to(cr, -0.18, y - 0.14);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y + 0.14, 0, y - 0.14);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.93, 0.95, 0.98);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.7, 0.74, 0.8);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.49, 0.56);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        cairo_fill_preserve(cr);
        StrokeWith(cr, 0.022, Shade(palette::kMetalDark, -0.45f));
    }
    // A red warning stripe on the plate.
    cairo_move_to(cr, -0.31, 0.36);
    cairo_line_to(cr, -0.31, -0.36);
    StrokeWith(cr, 0.05, sg::Color::Hex(0xd63a3a, 0.85f));
}

void DrawSpring(cairo_t* cr, double bounce) {
    const double pad = 0.16 + 0.14 * bounce;  // where the pad stands, +x
    // Base.
    RoundedRect(cr, -0.46, -0.42, 0.2, 0.84, 0.07);
    VerticalGradient(cr, 0.42, -0.42, Shade(palette::kSpring, 0.25f), palette::kSpringDark);
    cairo_fill_preserve(cr);
    StrokeWith(cr, 0.025, Shade(palette::kSpringDark, -0.4f));
    // Coil from the base to the pad.
    const double from = -0.26, to = pad - 0.06;
    constexpr int kTurns = 4;
    cairo_move_to(cr, from, 0);
    for (int i = 0; i < kTurns; ++i) {
        const double x0 = from + (to - from) * i / kTurns;
        const double x1 = from + (to - from) * (i + 0.5) / kTurns;
        const double x2 = from + (to - from) * (i + 1) / kTurns;
        cairo_line_to(cr, (x0 + x1) / 2, 0.22);
        cairo_line_to(cr, (x1 + x2) / 2, -0.22);
        cairo_line_to(cr, x2, 0);
    }
    StrokeWith(cr, 0.05, palette::kMetalDark);
    // Pad.
    RoundedRect(cr, pad - 0.06, -0.4, 0.12, 0.8, 0.05);
    VerticalGradient(cr, 0.4, -0.4, Shade(palette::kSpring, 0.35f), palette::kSpring);
    cairo_fill_preserve(cr);
    StrokeWith(cr, 0.025, Shade(palette::kSpringDark, -0.4f));
    // The arrow shows where the spring sends pieces.
    Saved saved(cr);
    cairo_translate(cr, -0.02 + 0.05 * bounce, 0);
    cairo_move_to(cr, -0.14, 0.07);
    cairo_line_to(cr, 0.12, 0.07);
    cairo_line_to(cr, 0.12, 0.17);
    cairo_line_to(cr, 0.34, 0);
    cairo_line_to(cr, 0.12, -0.17);
    cairo_line_to(cr, 0.12, -0.07);
    cairo_line_to(cr, -0.14, -0.07);
    cairo_close_path(cr);
    SetColor(cr, {1, 1, 1, 0.95f});
    cairo_fill_preserve(cr);
    StrokeWith(cr, 0.03, palette::kSpringDark);
}

void DrawCrate(cairo_t* cr) {
    SetColor(cr, palette::kShadow);
    RoundedRect(cr, -0.42, -0.52, 0.86, 0.8, 0.08);
    cairo_fill(cr);
    RoundedSquare(cr, 0.86, 0.08);
    VerticalGradient(cr, 0.43, -0.43, Shade(palette::kWood, 0.2f), Shade(palette::kWood, -0.1f));
    cairo_fill_preserve(cr);
    StrokeWith(cr, 0.04, palette::kWoodDark);
    // Planks inside a frame, with a brace across.
    RoundedSquare(cr, 0.6, 0.03);
    StrokeWith(cr, 0.04, palette::kWoodDark);
    for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, -0.3, i * 0.1);
        cairo_line_to(cr, 0.3, i * 0.1);
    }
    StrokeWith(cr, 0.02, palette::kWoodDark.WithAlpha(0.5f));
    cairo_move_to(cr, -0.27, -0.27);
    cairo_line_to(cr, 0.27, 0.27);
    StrokeWith(cr, 0.08, palette::kWoodDark);
    cairo_move_to(cr, -0.27, -0.27);
    cairo_line_to(cr, 0.27, 0.27);
    StrokeWith(cr, 0.04, Shade(palette::kWood, 0.15f));
    for (int x : {-1, 1})
        for (int y : {-1, 1}) {
            SetColor(cr, Shade(palette::kWoodDark, -0.3f));
            Circle(cr, x * 0.36, y * 0.36, 0.025);
            cairo_fill(cr);
        }
}

void DrawHammerTarget(cairo_t* cr, double time) {
    const double pulse = 0.5 + 0.5 * std::sin(time * 2 * kPi * 1.5);
    const double size = 0.98 + 0.06 * pulse;
    RoundedSquare(cr, size, 0.26);
    double dash[] = {0.12, 0.07};
    cairo_set_dash(cr, dash, 2, time * 0.3);
    StrokeWith(cr, 0.06, sg::Color::Hex(0xffe066, 0.7f + 0.3f * static_cast<float>(pulse)));
    cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace slidegate
