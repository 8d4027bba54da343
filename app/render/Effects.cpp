// Effects.cpp: the board's short effects drawn from an animation's name and progress.
#include "app/render/Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/render/DrawList.h"
#include "app/render/Palette.h"

namespace slidegate {
namespace {

constexpr double kPi = std::numbers::pi;

double EaseOut(double t) {
    return 1 - (1 - t) * (1 - t);
}

/// Strokes the path with round caps (and the joins as they are).
void StrokeCapped(DrawList& d, double width, sg::Color color) {
    d.SetLineWidth(width);
    d.RoundCaps();
    d.SetColor(color);
    d.Stroke();
}

/// Lines bursting out of a point over an arc of directions.
void Burst(DrawList& d, double x, double y, double centre, double spread, int count, double t,
           double length, sg::Color color) {
    const double from = 0.08 + EaseOut(t) * length, to = from + 0.16 * (1 - t);
    for (int i = 0; i < count; ++i) {
        const double a = centre - spread / 2 + spread * i / std::max(1, count - 1);
        d.MoveTo(x + from * std::cos(a), y + from * std::sin(a));
        d.LineTo(x + to * std::cos(a), y + to * std::sin(a));
    }
    StrokeCapped(d, 0.05 * (1 - t) + 0.01, color.WithAlpha(static_cast<float>(1 - t)));
}

void Puffs(DrawList& d, double x, double y, double towards, double t) {
    for (int i = -1; i <= 1; ++i) {
        const double a = towards + i * 0.9;
        const double dist = 0.1 + EaseOut(t) * 0.25;
        d.SetColor({1, 1, 1, static_cast<float>(0.7 * (1 - t))});
        d.Circle(x + dist * std::cos(a), y + dist * std::sin(a), 0.05 + 0.06 * t);
        d.Fill();
    }
}

}  // namespace

void DrawImpact(DrawList& d, std::string_view name, double t) {
    t = std::clamp(t, 0.0, 1.0);
    if (t >= 1) return;
    const sg::Color spark = sg::Color::Hex(0xfff3b0);
    if (name == "impact") {
        // Met at -y: lines fan back out of the contact point.
        Burst(d, 0, -0.5, kPi / 2, kPi * 0.9, 5, t, 0.2, spark);
        Puffs(d, 0, -0.5, kPi / 2, t);
    } else if (name == "impact_wall") {
        // A bonk against the wall at +x.
        Burst(d, 0.5, 0, kPi, kPi * 0.8, 4, t, 0.22, sg::Color{1, 1, 1, 1});
        DrawList::Kept saved(d);
        d.Translate(0.5, 0);
        const double s = 0.12 + 0.1 * EaseOut(t);
        d.SetColor(spark.WithAlpha(static_cast<float>(1 - t)));
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4, r = i % 2 == 0 ? s : s * 0.45;
            if (i == 0)
                d.MoveTo(r * std::cos(a), r * std::sin(a));
            else
                d.LineTo(r * std::cos(a), r * std::sin(a));
        }
        d.ClosePath();
        d.Fill();
    } else if (name == "impact2") {
        // A ring spreading from the block.
        d.Circle(0, 0, 0.35 + 0.35 * EaseOut(t));
        StrokeCapped(d, 0.06 * (1 - t) + 0.01,
                     sg::Color{1, 1, 1, static_cast<float>(0.8 * (1 - t))});
    } else if (name == "thunder") {
        // Sparks crackle outwards where the hammer struck.
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3 + 0.3;
            const double r0 = 0.15 + 0.3 * EaseOut(t), r1 = r0 + 0.2;
            d.MoveTo(r0 * std::cos(a), r0 * std::sin(a));
            d.LineTo((r0 + 0.1) * std::cos(a + 0.25), (r0 + 0.1) * std::sin(a + 0.25));
            d.LineTo(r1 * std::cos(a), r1 * std::sin(a));
        }
        StrokeCapped(d, 0.045, sg::Color::Hex(0xffe14d, static_cast<float>(1 - t)));
    }
}

void DrawHammerStrike(DrawList& d, double t, const SkinColors& colors) {
    t = std::clamp(t, 0.0, 1.0);
    constexpr double kHit = 0.5;  // the strike lands half-way (the "hit" event)
    if (t < kHit) {
        // The doomed block waits, eyes shut, while the hammer swings in.
        CharacterLook look;
        look.colors = colors;
        look.expression = Expression::Dizzy;
        DrawCharacter(d, look);
    } else {
        // It breaks into pieces that fly apart and fade.
        const double u = (t - kHit) / (1 - kHit);
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4 + 0.4;
            const double dist = EaseOut(u) * 0.7;
            DrawList::Kept saved(d);
            d.Translate(dist * std::cos(a), dist * std::sin(a) - u * u * 0.3);
            d.Rotate(u * 3 * (i % 2 == 0 ? 1 : -1));
            d.RoundedSquare(0.2 * (1 - u * 0.5), 0.05);
            d.SetColor(colors.base.WithAlpha(static_cast<float>(1 - u)));
            d.FillPreserve();
            d.SetLineWidth(0.02);
            d.SetColor(colors.dark.WithAlpha(static_cast<float>(1 - u)));
            d.Stroke();
        }
        d.SetColor({1, 1, 1, static_cast<float>(0.9 * (1 - u))});
        d.Circle(0, 0, 0.25 + 0.45 * EaseOut(u));
        d.Fill();
    }
    if (t > kHit + 0.2) return;
    // The hammer swings down about its handle's end, up and to the right of the cell.
    DrawList::Kept saved(d);
    const double swing = std::min(1.0, t / kHit);
    d.Translate(0.75, 0.95);
    d.Rotate((1 - swing * swing) * 1.1);
    d.Translate(-0.75, -0.95);
    const double alpha = t > kHit ? 1 - (t - kHit) / 0.2 : 1;
    d.PushGroup();
    d.MoveTo(0.75, 0.95);
    d.LineTo(0.12, 0.32);
    StrokeCapped(d, 0.1, sg::Color::Hex(0x8a5a2e));
    {
        DrawList::Kept head(d);
        d.Translate(0.08, 0.28);
        d.Rotate(-kPi / 4);
        d.RoundedRect(-0.26, -0.14, 0.52, 0.28, 0.05);
        d.VerticalGradient(0.14, -0.14, Shade(sg::Color::Hex(0x9aa5b8), 0.3f),
                           sg::Color::Hex(0x5c6678));
        d.FillPreserve();
        d.SetLineWidth(0.03);
        d.SetColor(sg::Color::Hex(0x2f3542));
        d.Stroke();
    }
    d.PopGroupToSource();
    d.PaintWithAlpha(alpha);
}

sg::Vec2 EnteringDirection(std::string_view animation) {
    if (animation == "dead_L") return {-1, 0};
    if (animation == "dead_R") return {1, 0};
    if (animation == "dead_T") return {0, 1};
    if (animation == "dead_B") return {0, -1};
    return {0, 0};
}

void DrawSwallowed(DrawList& d, Swallower device, sg::Vec2 entering, double t, CharacterLook look) {
    t = std::clamp(t, 0.0, 1.0);
    if (t >= 1) return;
    DrawList::Kept saved(d);
    if (device == Swallower::Door) {
        // Slides in from the cell before the door and shrinks away down the tunnel.
        const double along = EaseOut(std::min(1.0, t / 0.7));
        d.Translate(-entering.x * (1 - along), -entering.y * (1 - along));
        look.scale = static_cast<float>(t < 0.35 ? 1 : 1 - (t - 0.35) / 0.65 * 0.8);
        look.alpha = static_cast<float>(t < 0.6 ? 1 : 1 - (t - 0.6) / 0.4);
        DrawCharacter(d, look);
        return;
    }
    // Runs onto the points, squashes flat against them and bursts into stars.
    look.expression = Expression::Dizzy;
    if (t < 0.55) {
        const double along = std::min(1.0, t / 0.25);
        d.Translate(-entering.x * (1 - 0.45 * along), -entering.y * (1 - 0.45 * along));
        look.squashSide = entering;
        look.squash = static_cast<float>(t < 0.25 ? 0 : std::min(1.0, (t - 0.25) / 0.15));
        DrawCharacter(d, look);
        return;
    }
    const double u = (t - 0.55) / 0.45;
    d.Translate(-entering.x * 0.55, -entering.y * 0.55);
    for (int i = 0; i < 10; ++i) {
        const double a = i * kPi / 5;
        const double dist = 0.15 + EaseOut(u) * 0.6;
        d.SetColor((i % 2 == 0 ? look.colors.base : look.colors.light)
                       .WithAlpha(static_cast<float>(1 - u)));
        d.Circle(dist * std::cos(a), dist * std::sin(a), 0.09 * (1 - u) + 0.02);
        d.Fill();
    }
    DrawList::Kept star(d);
    d.Rotate(u * 2);
    DrawMark(d, Mark::Star, 0.5 * (1 - u) + 0.1,
             sg::Color::Hex(0xfff3b0, static_cast<float>(1 - u)),
             look.colors.dark.WithAlpha(static_cast<float>(1 - u)));
}

}  // namespace slidegate
