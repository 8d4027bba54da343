// Effects.cpp: the board's short effects drawn from an animation's name and progress.
#include "app/render/Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/render/Draw.h"

namespace slidegate {
namespace {

constexpr double kPi = std::numbers::pi;

double EaseOut(double t) {
    return 1 - (1 - t) * (1 - t);
}

void StrokeWith(cairo_t* cr, double width, sg::Color color) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, color);
    cairo_stroke(cr);
}

/// Lines bursting out of a point over an arc of directions.
void Burst(cairo_t* cr, double x, double y, double centre, double spread, int count, double t,
           double length, sg::Color color) {
    const double from = 0.08 + EaseOut(t) * length, to = from + 0.16 * (1 - t);
    for (int i = 0; i < count; ++i) {
        const double a = centre - spread / 2 + spread * i / std::max(1, count - 1);
        cairo_move_to(cr, x + from * std::cos(a), y + from * std::sin(a));
        cairo_line_to(cr, x + to * std::cos(a), y + to * std::sin(a));
    }
    StrokeWith(cr, 0.05 * (1 - t) + 0.01, color.WithAlpha(static_cast<float>(1 - t)));
}

void Puffs(cairo_t* cr, double x, double y, double towards, double t) {
    for (int i = -1; i <= 1; ++i) {
        const double a = towards + i * 0.9;
        const double d = 0.1 + EaseOut(t) * 0.25;
        SetColor(cr, {1, 1, 1, static_cast<float>(0.7 * (1 - t))});
        Circle(cr, x + d * std::cos(a), y + d * std::sin(a), 0.05 + 0.06 * t);
        cairo_fill(cr);
    }
}

}  // namespace

void DrawImpact(cairo_t* cr, std::string_view name, double t) {
    t = std::clamp(t, 0.0, 1.0);
    if (t >= 1) return;
    const sg::Color spark = sg::Color::Hex(0xfff3b0);
    if (name == "impact") {
        // Met at -y: lines fan back out of the contact point.
        Burst(cr, 0, -0.5, kPi / 2, kPi * 0.9, 5, t, 0.2, spark);
        Puffs(cr, 0, -0.5, kPi / 2, t);
    } else if (name == "impact_wall") {
        // A bonk against the wall at +x.
        Burst(cr, 0.5, 0, kPi, kPi * 0.8, 4, t, 0.22, sg::Color{1, 1, 1, 1});
        Saved saved(cr);
        cairo_translate(cr, 0.5, 0);
        const double s = 0.12 + 0.1 * EaseOut(t);
        SetColor(cr, spark.WithAlpha(static_cast<float>(1 - t)));
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4, r = i % 2 == 0 ? s : s * 0.45;
            if (i == 0)
                cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
            else
                cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_fill(cr);
    } else if (name == "impact2") {
        // A ring spreading from the block.
        Circle(cr, 0, 0, 0.35 + 0.35 * EaseOut(t));
        StrokeWith(cr, 0.06 * (1 - t) + 0.01,
                   sg::Color{1, 1, 1, static_cast<float>(0.8 * (1 - t))});
    } else if (name == "thunder") {
        // Sparks crackle outwards where the hammer struck.
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3 + 0.3;
            const double r0 = 0.15 + 0.3 * EaseOut(t), r1 = r0 + 0.2;
            cairo_move_to(cr, r0 * std::cos(a), r0 * std::sin(a));
            cairo_line_to(cr, (r0 + 0.1) * std::cos(a + 0.25), (r0 + 0.1) * std::sin(a + 0.25));
            cairo_line_to(cr, r1 * std::cos(a), r1 * std::sin(a));
        }
        StrokeWith(cr, 0.045, sg::Color::Hex(0xffe14d, static_cast<float>(1 - t)));
    }
}

void DrawHammerStrike(cairo_t* cr, double t, const SkinColors& colors) {
    t = std::clamp(t, 0.0, 1.0);
    constexpr double kHit = 0.5;  // the strike lands half-way (the "hit" event)
    if (t < kHit) {
        // The doomed block waits, eyes shut, while the hammer swings in.
        CharacterLook look;
        look.colors = colors;
        look.expression = Expression::Dizzy;
        DrawCharacter(cr, look);
    } else {
        // It breaks into pieces that fly apart and fade.
        const double u = (t - kHit) / (1 - kHit);
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4 + 0.4;
            const double d = EaseOut(u) * 0.7;
            Saved saved(cr);
            cairo_translate(cr, d * std::cos(a), d * std::sin(a) - u * u * 0.3);
            cairo_rotate(cr, u * 3 * (i % 2 == 0 ? 1 : -1));
            RoundedSquare(cr, 0.2 * (1 - u * 0.5), 0.05);
            SetColor(cr, colors.base.WithAlpha(static_cast<float>(1 - u)));
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 0.02);
            SetColor(cr, colors.dark.WithAlpha(static_cast<float>(1 - u)));
            cairo_stroke(cr);
        }
        SetColor(cr, {1, 1, 1, static_cast<float>(0.9 * (1 - u))});
        Circle(cr, 0, 0, 0.25 + 0.45 * EaseOut(u));
        cairo_fill(cr);
    }
    if (t > kHit + 0.2) return;
    // The hammer swings down about its handle's end, up and to the right of the cell.
    Saved saved(cr);
    const double swing = std::min(1.0, t / kHit);
    cairo_translate(cr, 0.75, 0.95);
    cairo_rotate(cr, (1 - swing * swing) * 1.1);
    cairo_translate(cr, -0.75, -0.95);
    const double alpha = t > kHit ? 1 - (t - kHit) / 0.2 : 1;
    cairo_push_group(cr);
    cairo_move_to(cr, 0.75, 0.95);
    cairo_line_to(cr, 0.12, 0.32);
    StrokeWith(cr, 0.1, sg::Color::Hex(0x8a5a2e));
    {
        Saved head(cr);
        cairo_translate(cr, 0.08, 0.28);
        cairo_rotate(cr, -kPi / 4);
        RoundedRect(cr, -0.26, -0.14, 0.52, 0.28, 0.05);
        VerticalGradient(cr, 0.14, -0.14, Shade(sg::Color::Hex(0x9aa5b8), 0.3f),
                         sg::Color::Hex(0x5c6678));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.03);
        SetColor(cr, sg::Color::Hex(0x2f3542));
        cairo_stroke(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

sg::Vec2 EnteringDirection(std::string_view animation) {
    if (animation == "dead_L") return {-1, 0};
    if (animation == "dead_R") return {1, 0};
    if (animation == "dead_T") return {0, 1};
    if (animation == "dead_B") return {0, -1};
    return {0, 0};
}

void DrawSwallowed(cairo_t* cr, Swallower device, sg::Vec2 entering, double t, CharacterLook look) {
    t = std::clamp(t, 0.0, 1.0);
    if (t >= 1) return;
    Saved saved(cr);
    if (device == Swallower::Door) {
        // Slides in from the cell before the door and shrinks away down the tunnel.
        const double along = EaseOut(std::min(1.0, t / 0.7));
        cairo_translate(cr, -entering.x * (1 - along), -entering.y * (1 - along));
        look.scale = static_cast<float>(t < 0.35 ? 1 : 1 - (t - 0.35) / 0.65 * 0.8);
        look.alpha = static_cast<float>(t < 0.6 ? 1 : 1 - (t - 0.6) / 0.4);
        DrawCharacter(cr, look);
        return;
    }
    // Runs onto the points, squashes flat against them and bursts into stars.
    look.expression = Expression::Dizzy;
    if (t < 0.55) {
        const double along = std::min(1.0, t / 0.25);
        cairo_translate(cr, -entering.x * (1 - 0.45 * along), -entering.y * (1 - 0.45 * along));
        look.squashSide = entering;
        look.squash = static_cast<float>(t < 0.25 ? 0 : std::min(1.0, (t - 0.25) / 0.15));
        DrawCharacter(cr, look);
        return;
    }
    const double u = (t - 0.55) / 0.45;
    cairo_translate(cr, -entering.x * 0.55, -entering.y * 0.55);
    for (int i = 0; i < 10; ++i) {
        const double a = i * kPi / 5;
        const double d = 0.15 + EaseOut(u) * 0.6;
        SetColor(cr, (i % 2 == 0 ? look.colors.base : look.colors.light)
                         .WithAlpha(static_cast<float>(1 - u)));
        Circle(cr, d * std::cos(a), d * std::sin(a), 0.09 * (1 - u) + 0.02);
        cairo_fill(cr);
    }
    Saved star(cr);
    cairo_rotate(cr, u * 2);
    DrawMark(cr, Mark::Star, 0.5 * (1 - u) + 0.1,
             sg::Color::Hex(0xfff3b0, static_cast<float>(1 - u)),
             look.colors.dark.WithAlpha(static_cast<float>(1 - u)));
}

}  // namespace slidegate
