// Character.cpp: bodies, faces and marks of the characters. Coordinates are in cells, y up.
#include "app/render/Character.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "app/render/Draw.h"
#include "app/render/FramePieces.h"

namespace slidegate {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBody = 0.86;  // side of the body within its cell
constexpr double kCorner = 0.24;
// The swiped block is round, not square: its shape tells it from a block of its colour, in any
// colour and in grayscale.
constexpr double kPlayerCorner = 0.42;
constexpr double kMarkBadge = 0.44;  // the colour mark's badge, across

sg::Vec2 SideOf(std::string_view name) {
    // "impact_R", "move_T", ...: the last letter names the side.
    switch (name.empty() ? ' ' : name.back()) {
        case 'L':
            return {-1, 0};
        case 'R':
            return {1, 0};
        case 'T':
            return {0, 1};
        case 'B':
            return {0, -1};
        default:
            return {0, 0};
    }
}

float Progress(const sg::TrackEntry& e) {
    return e.duration > 0 ? std::clamp(e.trackTime / e.duration, 0.f, 1.f) : 1.f;
}

}  // namespace

std::uint64_t KeyOf(const SkinColors& colors) {
    LookKey key;
    for (const sg::Color& c : {colors.base, colors.light, colors.dark})
        key.Add(c.r).Add(c.g).Add(c.b).Add(c.a);
    return key.Add(static_cast<int>(colors.mark)).value();
}

std::uint64_t KeyOf(const CharacterLook& look) {
    return LookKey()
        .Add(KeyOf(look.colors))
        .Add(look.isPlayer)
        .Add(static_cast<int>(look.expression))
        .Add(look.phase)
        .Add(look.look.x)
        .Add(look.look.y)
        .Add(look.travel.x)
        .Add(look.travel.y)
        .Add(look.travelPhase)
        .Add(look.squashSide.x)
        .Add(look.squashSide.y)
        .Add(look.squash)
        .Add(look.blink)
        .Add(look.scale)
        .Add(look.alpha)
        .value();
}

CharacterLook LookOf(sg::SkeletonAnimation* body, bool isPlayer, double now, std::uint32_t seed) {
    CharacterLook look;
    look.isPlayer = isPlayer;
    if (!body) return look;
    look.colors = SkinPalette(body->skinName());
    int mood = 0;  // the strongest feeling on any track wins: cry, then angry, then laugh
    for (int track = 0; track < 4; ++track) {
        const sg::TrackEntry* e = body->GetCurrent(track);
        if (!e) continue;
        const std::string_view name = e->animationName;
        const auto feel = [&](int strength, Expression expression) {
            if (strength <= mood) return;
            mood = strength;
            look.expression = expression;
            look.phase = e->trackTime;
        };
        if (name == "emoji_cry") feel(3, Expression::Cry);
        if (name == "emoji_angry") feel(2, Expression::Angry);
        if (name == "emoji_laugh") feel(1, Expression::Laugh);
        if (name.starts_with("move_")) {
            look.travel = SideOf(name);
            look.look = look.travel;
            look.travelPhase = e->trackTime;
        }
        if (name.starts_with("impact_") && !e->IsComplete()) {
            look.squashSide = SideOf(name);
            look.squash = static_cast<float>(std::sin(kPi * Progress(*e)));
        }
    }
    if (look.expression == Expression::Calm) {
        // A blink every few seconds, each character on its own beat.
        const double period = 3.4 + (seed % 7) * 0.23;
        const double t = std::fmod(now + (seed % 997) * 0.131, period);
        if (t < 0.14) look.blink = static_cast<float>(std::sin(kPi * t / 0.14));
    }
    return look;
}

CharacterLook CelebrationLookOf(sg::SkeletonAnimation* body, float& lift) {
    CharacterLook look;
    look.isPlayer = true;
    look.expression = Expression::Laugh;
    lift = 0;
    if (!body) return look;
    look.colors = SkinPalette(body->skinName());
    for (int track = 0; track < 2; ++track) {
        const sg::TrackEntry* e = body->GetCurrent(track);
        if (!e) continue;
        const double t = Progress(*e);
        look.phase = e->trackTime;
        if (e->animationName == "start") {
            // Grows from nothing with a little overshoot.
            const double u = t - 1;
            look.scale = static_cast<float>(1 + 2.7 * u * u * u + 1.7 * u * u);
        } else if (e->animationName == "idle") {
            lift = static_cast<float>(0.04 * std::sin(2 * kPi * t));
        } else if (e->animationName == "end") {
            lift = static_cast<float>(0.6 * t * t);
            look.alpha = static_cast<float>(1 - t);
        }
    }
    return look;
}

void DrawCharacterShadow(cairo_t* cr) {
    Saved saved(cr);
    SetColor(cr, palette::kShadow);
    RoundedRect(cr, -kBody / 2 + 0.02, -kBody / 2 - 0.07, kBody, kBody * 0.9, kCorner);
    cairo_fill(cr);
}

namespace {

void BodyPath(cairo_t* cr, bool isPlayer) {
    RoundedSquare(cr, kBody, isPlayer ? kPlayerCorner : kCorner);
}

/// The swiped block's halo and its rings: a soft light around it, a dark ring and a white
/// ring, so it stands out against the floor and the blocks whatever their colour.
void PlayerHalo(cairo_t* cr) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, kBody * 0.45, 0, 0, kBody * 0.78);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glow);
    cairo_pattern_destroy(glow);
    Circle(cr, 0, 0, kBody * 0.78);
    cairo_fill(cr);
    SetColor(cr, palette::kInk);
    RoundedSquare(cr, kBody + 0.17, kPlayerCorner + 0.08);
    cairo_fill(cr);
    SetColor(cr, {1, 1, 1, 1});
    RoundedSquare(cr, kBody + 0.09, kPlayerCorner + 0.04);
    cairo_fill(cr);
}

/// Leaning into a slide and squashing against what was hit, about the right points.
void ApplyPose(cairo_t* cr, const CharacterLook& look) {
    cairo_scale(cr, look.scale, look.scale);
    if (look.squash > 0 && (look.squashSide.x != 0 || look.squashSide.y != 0)) {
        const double along = 1 - 0.24 * look.squash, across = 1 + 0.14 * look.squash;
        const double ax = look.squashSide.x * kBody / 2, ay = look.squashSide.y * kBody / 2;
        cairo_translate(cr, ax, ay);
        if (look.squashSide.x != 0)
            cairo_scale(cr, along, across);
        else
            cairo_scale(cr, across, along);
        cairo_translate(cr, -ax, -ay);
    }
    if (look.travel.x != 0 || look.travel.y != 0) {
        const double wobble = 0.025 * std::sin(look.travelPhase * 2 * kPi / 0.4);
        const double along = 1.07 + wobble, across = 0.95 - wobble;
        if (look.travel.x != 0)
            cairo_scale(cr, along, across);
        else
            cairo_scale(cr, across, along);
    }
    if (look.expression == Expression::Laugh) {
        const double bounce = 0.035 * std::abs(std::sin(look.phase * 2 * kPi / 0.8 * 2));
        cairo_translate(cr, 0, -kBody / 2);
        cairo_scale(cr, 1 + bounce * 0.4, 1 - bounce);
        cairo_translate(cr, 0, kBody / 2);
    }
}

void DrawBody(cairo_t* cr, const CharacterLook& look) {
    const SkinColors& c = look.colors;
    if (look.isPlayer) PlayerHalo(cr);
    BodyPath(cr, look.isPlayer);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, kBody / 2, 0, -kBody / 2);
    const sg::Color top = sg::Color::Lerp(c.base, c.light, 0.55f);
    const sg::Color bottom = sg::Color::Lerp(c.base, c.dark, 0.35f);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, c.base.r, c.base.g, c.base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
    SetColor(cr, c.dark);
    cairo_set_line_width(cr, 0.035);
    cairo_stroke(cr);

    // A lower lip of darker colour gives the block some depth.
    {
        Saved saved(cr);
        BodyPath(cr, look.isPlayer);
        cairo_clip(cr);
        SetColor(cr, c.dark.WithAlpha(0.25f));
        Ellipse(cr, 0, -kBody / 2 - 0.02, kBody * 0.62, 0.09);
        cairo_fill(cr);
    }
    // Gloss.
    SetColor(cr, {1, 1, 1, 0.5f});
    Ellipse(cr, -0.22, 0.29, 0.1, 0.05);
    cairo_fill(cr);
}

void Stroke(cairo_t* cr, double width, sg::Color color) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, color);
    cairo_stroke(cr);
}

constexpr double kEyeX = 0.16, kEyeY = 0.02;
constexpr double kEyeRx = 0.1, kEyeRy = 0.12;

void OpenEye(cairo_t* cr, double x, double y, double open, sg::Vec2 look, double pupil) {
    const double ry = kEyeRy * std::max(open, 0.08);
    SetColor(cr, {1, 1, 1, 1});
    Ellipse(cr, x, y, kEyeRx, ry);
    cairo_fill_preserve(cr);
    Stroke(cr, 0.014, palette::kInk.WithAlpha(0.6f));
    if (open < 0.35) return;
    Saved saved(cr);
    Ellipse(cr, x, y, kEyeRx, ry);
    cairo_clip(cr);
    const double px = x + look.x * 0.038, py = y + look.y * 0.042;
    SetColor(cr, palette::kInk);
    Circle(cr, px, py, pupil);
    cairo_fill(cr);
    SetColor(cr, {1, 1, 1, 0.95f});
    Circle(cr, px + 0.02, py + 0.024, pupil * 0.34);
    cairo_fill(cr);
}

void Brows(cairo_t* cr, double innerDrop) {
    // innerDrop > 0: the inner ends sit low (cross); < 0: high (sad).
    for (int side : {-1, 1}) {
        const double outerX = side * 0.25, innerX = side * 0.07;
        cairo_move_to(cr, outerX, 0.21 + innerDrop * 0.02);
        cairo_line_to(cr, innerX, 0.21 - innerDrop * 0.045);
        Stroke(cr, 0.04, palette::kInk);
    }
}

/// The swiped block's little crown, on top of its head.
void Crown(cairo_t* cr) {
    Saved saved(cr);
    cairo_translate(cr, 0, kBody / 2 - 0.02);
    cairo_scale(cr, 1.3, 1.3);
    cairo_move_to(cr, -0.15, 0);
    cairo_line_to(cr, -0.17, 0.14);
    cairo_line_to(cr, -0.08, 0.07);
    cairo_line_to(cr, 0, 0.17);
    cairo_line_to(cr, 0.08, 0.07);
    cairo_line_to(cr, 0.17, 0.14);
    cairo_line_to(cr, 0.15, 0);
    cairo_close_path(cr);
    VerticalGradient(cr, 0.17, 0, sg::Color::Hex(0xffe680), sg::Color::Hex(0xf0a800));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.025);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, sg::Color::Hex(0x9c6400));
    cairo_stroke(cr);
    for (double x : {-0.17, 0.0, 0.17}) {
        SetColor(cr, sg::Color::Hex(0xff5a7a));
        Circle(cr, x, x == 0 ? 0.17 : 0.14, 0.025);
        cairo_fill(cr);
    }
}

void Cheeks(cairo_t* cr) {
    SetColor(cr, sg::Color::Hex(0xff5a7a, 0.35f));
    Ellipse(cr, -0.27, -0.1, 0.07, 0.04);
    cairo_fill(cr);
    Ellipse(cr, 0.27, -0.1, 0.07, 0.04);
    cairo_fill(cr);
}

void DrawFace(cairo_t* cr, const CharacterLook& look) {
    const sg::Color ink = palette::kInk;
    switch (look.expression) {
        case Expression::Calm: {
            const double open = 1 - look.blink;
            OpenEye(cr, -kEyeX, kEyeY, open, look.look, 0.06);
            OpenEye(cr, kEyeX, kEyeY, open, look.look, 0.06);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, -0.12, 0.12, kPi + 0.6, 2 * kPi - 0.6);
            Stroke(cr, 0.035, ink);
            break;
        }
        case Expression::Laugh: {
            for (int side : {-1, 1}) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, side * kEyeX, kEyeY - 0.03, 0.065, 0.35, kPi - 0.35);
                Stroke(cr, 0.04, ink);
            }
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, -0.08, 0.13, kPi, 2 * kPi);
            cairo_close_path(cr);
            SetColor(cr, sg::Color::Hex(0x5c1626));
            cairo_fill_preserve(cr);
            {
                Saved saved(cr);
                cairo_clip(cr);
                SetColor(cr, sg::Color::Hex(0xff7b93));
                Ellipse(cr, 0, -0.22, 0.08, 0.06);
                cairo_fill(cr);
            }
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, -0.08, 0.13, kPi, 2 * kPi);
            cairo_close_path(cr);
            Stroke(cr, 0.03, ink);
            break;
        }
        case Expression::Angry: {
            OpenEye(cr, -kEyeX, kEyeY - 0.01, 0.8, look.look, 0.062);
            OpenEye(cr, kEyeX, kEyeY - 0.01, 0.8, look.look, 0.062);
            Brows(cr, 1);
            // Gritted teeth.
            RoundedRect(cr, -0.1, -0.22, 0.2, 0.075, 0.03);
            SetColor(cr, {1, 1, 1, 1});
            cairo_fill_preserve(cr);
            Stroke(cr, 0.025, ink);
            cairo_move_to(cr, -0.09, -0.1825);
            cairo_line_to(cr, 0.09, -0.1825);
            Stroke(cr, 0.015, ink.WithAlpha(0.7f));
            break;
        }
        case Expression::Cry: {
            OpenEye(cr, -kEyeX, kEyeY, 0.9, {0, -1}, 0.064);
            OpenEye(cr, kEyeX, kEyeY, 0.9, {0, -1}, 0.064);
            Brows(cr, -1);
            // Tears run down from both eyes, over and over.
            const double run = std::fmod(look.phase, 0.8) / 0.8;
            for (int side : {-1, 1}) {
                const double x = side * (kEyeX + 0.04);
                const double y = kEyeY - 0.09 - run * 0.22;
                SetColor(cr, sg::Color::Hex(0x7fd3ff, 0.9f * static_cast<float>(1 - run * 0.7)));
                cairo_move_to(cr, x, y + 0.06);
                cairo_curve_to(cr, x + 0.04, y, x + 0.035, y - 0.045, x, y - 0.045);
                cairo_curve_to(cr, x - 0.035, y - 0.045, x - 0.04, y, x, y + 0.06);
                cairo_fill(cr);
            }
            const double wobble = 0.01 * std::sin(look.phase * 2 * kPi / 0.4);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, -0.25 + wobble, 0.09, 0.5, kPi - 0.5);
            Stroke(cr, 0.035, ink);
            break;
        }
        case Expression::Dizzy: {
            for (int side : {-1, 1}) {
                const double x = side * kEyeX, y = kEyeY, r = 0.055;
                cairo_move_to(cr, x - r, y - r);
                cairo_line_to(cr, x + r, y + r);
                cairo_move_to(cr, x - r, y + r);
                cairo_line_to(cr, x + r, y - r);
                Stroke(cr, 0.04, ink);
            }
            SetColor(cr, sg::Color::Hex(0x5c1626));
            Ellipse(cr, 0, -0.17, 0.055, 0.065);
            cairo_fill_preserve(cr);
            Stroke(cr, 0.025, ink);
            break;
        }
    }
}

void StarPath(cairo_t* cr, double r, int points, double inner) {
    for (int i = 0; i < points * 2; ++i) {
        const double a = kPi / 2 + i * kPi / points;
        const double rr = i % 2 == 0 ? r : r * inner;
        if (i == 0)
            cairo_move_to(cr, rr * std::cos(a), rr * std::sin(a));
        else
            cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
    }
    cairo_close_path(cr);
}

}  // namespace

void DrawMark(cairo_t* cr, Mark mark, double size, sg::Color fill, sg::Color outline) {
    const double r = size / 2;
    cairo_new_path(cr);
    switch (mark) {
        case Mark::None:
            return;
        case Mark::Circle:
            Circle(cr, 0, 0, r * 0.8);
            break;
        case Mark::Triangle:
            cairo_move_to(cr, 0, r);
            cairo_line_to(cr, r * 0.95, -r * 0.7);
            cairo_line_to(cr, -r * 0.95, -r * 0.7);
            cairo_close_path(cr);
            break;
        case Mark::Square:
            RoundedSquare(cr, r * 1.5, r * 0.15);
            break;
        case Mark::Star:
            StarPath(cr, r * 1.1, 5, 0.45);
            break;
        case Mark::Diamond:
            cairo_move_to(cr, 0, r * 1.05);
            cairo_line_to(cr, r * 0.75, 0);
            cairo_line_to(cr, 0, -r * 1.05);
            cairo_line_to(cr, -r * 0.75, 0);
            cairo_close_path(cr);
            break;
        case Mark::Plus: {
            const double a = r * 0.33, b = r * 0.95;
            cairo_move_to(cr, -a, b);
            cairo_line_to(cr, a, b);
            cairo_line_to(cr, a, a);
            cairo_line_to(cr, b, a);
            cairo_line_to(cr, b, -a);
            cairo_line_to(cr, a, -a);
            cairo_line_to(cr, a, -b);
            cairo_line_to(cr, -a, -b);
            cairo_line_to(cr, -a, -a);
            cairo_line_to(cr, -b, -a);
            cairo_line_to(cr, -b, a);
            cairo_line_to(cr, -a, a);
            cairo_close_path(cr);
            break;
        }
        case Mark::Moon:
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, r * 0.9, 0, 2 * kPi);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, r * 0.45, r * 0.3, r * 0.72, 2 * kPi, 0);
            cairo_close_path(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            break;
        case Mark::Heart:
            cairo_move_to(cr, 0, -r * 0.85);
            cairo_curve_to(cr, -r * 1.3, r * 0.05, -r * 0.6, r * 1.05, 0, r * 0.4);
            cairo_curve_to(cr, r * 0.6, r * 1.05, r * 1.3, r * 0.05, 0, -r * 0.85);
            cairo_close_path(cr);
            break;
    }
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, size * 0.12);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, outline);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void DrawCharacter(cairo_t* cr, const CharacterLook& look) {
    if (look.alpha <= 0 || look.scale <= 0) return;
    Saved saved(cr);
    const bool fading = look.alpha < 1;
    if (fading) cairo_push_group(cr);
    ApplyPose(cr, look);
    DrawBody(cr, look);
    if (look.colors.mark != Mark::None) {
        // The colour's mark rides on a badge at the lower corner, large enough to read on a
        // phone: colour-blind players tell the colours apart by it.
        Saved mark(cr);
        cairo_translate(cr, kBody / 2 - 0.12, -kBody / 2 + 0.12);
        SetColor(cr, look.colors.dark);
        Circle(cr, 0, 0, kMarkBadge / 2);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.03);
        SetColor(cr, {1, 1, 1, 0.9f});
        cairo_stroke(cr);
        DrawMark(cr, look.colors.mark, kMarkBadge * 0.66, {1, 1, 1, 1}, look.colors.dark);
    }
    if (look.isPlayer) {
        Cheeks(cr);
        Crown(cr);
    }
    DrawFace(cr, look);
    if (fading) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, look.alpha);
    }
}

}  // namespace slidegate
