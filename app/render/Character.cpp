// Character.cpp: bodies, faces and marks of the characters. Coordinates are in cells, y up.
#include "app/render/Character.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "app/render/LookKey.h"

namespace slidegate {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBody = 0.86;  // side of the body within its cell
constexpr double kCorner = 0.24;
// The swiped block is round, not square: its shape tells it from a block of its colour, in any
// colour and in grayscale.
constexpr double kPlayerCorner = 0.42;
// In cells, like the other sizes here, so it grows and shrinks with the character.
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
    // An animation without a length counts as finished, which also avoids a division by zero. The
    // clamp keeps the curves built on this within their ends.
    return e.duration > 0 ? std::clamp(e.trackTime / e.duration, 0.f, 1.f) : 1.f;
}

}  // namespace

std::uint64_t KeyOf(const SkinColors& colors) {
    LookKey key;
    // The order of the additions is part of the key, and the mark is added too because it is drawn
    // as well as the colours.
    for (const sg::Color& c : {colors.base, colors.light, colors.dark})
        key.Add(c.r).Add(c.g).Add(c.b).Add(c.a);
    return key.Add(static_cast<int>(colors.mark)).value();
}

std::uint64_t KeyOf(const CharacterLook& look) {
    // Covers every field of CharacterLook. A field added to the struct must be added here as well
    // if it changes the drawing, or two looks that draw differently would share a key.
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

CharacterLook LookOf(sg::SkeletonAnimation* body, bool isPlayer, double now, std::uint32_t seed,
                     double step) {
    CharacterLook look;
    look.isPlayer = isPlayer;
    // Without a skeleton the look is a calm face in default colours, at rest and with open eyes.
    if (!body) return look;
    look.colors = SkinPalette(body->skinName());
    int mood = 0;  // the strongest feeling on any track wins: cry, then angry, then laugh
    for (int track = 0; track < 4; ++track) {
        const sg::TrackEntry* e = body->GetCurrent(track);
        if (!e) continue;
        const std::string_view name = e->animationName;
        // Keeps a feeling only if it is stronger than the one found so far, so the order of the
        // tracks does not matter. With laugh on track 0 and cry on track 2, cry replaces laugh and
        // brings its own time as the phase.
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
            // The eyes turn the way the block slides. If two tracks play a move, the later track
            // decides.
            look.travel = SideOf(name);
            look.look = look.travel;
            look.travelPhase = e->trackTime;
        }
        // A finished impact may still be the track's current entry, so it is passed over and the
        // body rests in its plain shape. While it plays, the sine takes the squash from 0 up to 1
        // at half time and back to 0.
        if (name.starts_with("impact_") && !e->IsComplete()) {
            look.squashSide = SideOf(name);
            look.squash = static_cast<float>(std::sin(kPi * Progress(*e)));
        }
    }
    // Only a calm face blinks, as the other faces set how far their eyes open themselves.
    if (look.expression == Expression::Calm) {
        // A blink every few seconds, each character on its own beat.
        const double period = 3.4 + (seed % 7) * 0.23;
        double t = std::fmod(now + (seed % 997) * 0.131, period);
        // In steps, every blink passes through the same few looks as the one before, whose
        // pictures are kept.
        if (step > 0) t = std::floor(t / step) * step;
        // The lids close and open again within 0.14 seconds, following half a sine wave.
        if (t < 0.14) look.blink = static_cast<float>(std::sin(kPi * t / 0.14));
    }
    return look;
}

CharacterLook CelebrationLookOf(sg::SkeletonAnimation* body, float& lift) {
    CharacterLook look;
    look.isPlayer = true;
    look.expression = Expression::Laugh;
    // Set before the early return, so the caller gets a height even without a skeleton.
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
            // At t = 0 this is 1 - 2.7 + 1.7 = 0, and DrawCharacter draws nothing at that scale.
            // It passes 1.09 at t = 0.5, peaks near 1.1 at about t = 0.58 and settles at exactly
            // 1.
            look.scale = static_cast<float>(1 + 2.7 * u * u * u + 1.7 * u * u);
        } else if (e->animationName == "idle") {
            // One full swing for each run of the animation, 0.04 up and 0.04 down, starting and
            // ending at rest height.
            lift = static_cast<float>(0.04 * std::sin(2 * kPi * t));
        } else if (e->animationName == "end") {
            // The rise starts slowly and speeds up to 0.6 while the opacity falls evenly, so the
            // character is gone when it is highest.
            lift = static_cast<float>(0.6 * t * t);
            look.alpha = static_cast<float>(1 - t);
        }
    }
    return look;
}

void DrawCharacterShadow(DrawList& d) {
    DrawList::Kept saved(d);
    d.SetColor(palette::kShadow);
    // Lies 0.07 lower than the body and 0.02 to the right, so it shows mainly as a strip along the
    // bottom edge. It is a separate call from DrawCharacter and has to come first to lie
    // underneath.
    d.RoundedRect(-kBody / 2 + 0.02, -kBody / 2 - 0.07, kBody, kBody * 0.9, kCorner);
    d.Fill();
}

namespace {

void BodyPath(DrawList& d, bool isPlayer) {
    d.RoundedSquare(kBody, isPlayer ? kPlayerCorner : kCorner);
}

/// The swiped block's halo and its rings: a soft light around it, a dark ring and a white
/// ring, so it stands out against the floor and the blocks whatever their colour.
void PlayerHalo(DrawList& d) {
    // The layers go from the widest to the narrowest, each covering the middle of the last. The
    // glow reaches 0.67 from the centre, the dark square is 1.03 across and the white one 0.95, so
    // under the body of 0.86 a white ring of 0.045 and a dark one of 0.04 stay visible. The glow
    // and the dark square reach past the unit cell.
    const DrawList::Stop glow[] = {{0, 1, 1, 1, 0.9}, {1, 1, 1, 1, 0}};
    d.RadialGradient(0, 0, kBody * 0.45, 0, 0, kBody * 0.78, glow);
    d.Circle(0, 0, kBody * 0.78);
    d.Fill();
    d.SetColor(palette::kInk);
    d.RoundedSquare(kBody + 0.17, kPlayerCorner + 0.08);
    d.Fill();
    d.SetColor({1, 1, 1, 1});
    d.RoundedSquare(kBody + 0.09, kPlayerCorner + 0.04);
    d.Fill();
}

/// One step of a pose: a scale by (sx, sy) about the point (x, y) of the character's frame.
struct PoseStep {
    double x = 0, y = 0, sx = 1, sy = 1;
};

/// Leaning into a slide and squashing against what was hit, about the right points: the
/// steps in the order they are applied to the character's frame.
std::vector<PoseStep> PoseSteps(const CharacterLook& look) {
    // ApplyPose and PoseOf both work from this list, which keeps a character drawn directly and
    // one drawn through a matrix in the same pose. As each step is applied to the frame, the last
    // step acts first on the points drawn.
    std::vector<PoseStep> steps{{0, 0, look.scale, look.scale}};
    if (look.squash > 0 && (look.squashSide.x != 0 || look.squashSide.y != 0)) {
        // The scale is about the middle of the side that was hit, so that edge stays against the
        // obstacle. At full squash on the right, the edge at x = 0.43 holds still while the left
        // one moves from -0.43 to about -0.22, and the body grows 1.14 times as tall.
        const double along = 1 - 0.24 * look.squash, across = 1 + 0.14 * look.squash;
        const double ax = look.squashSide.x * kBody / 2, ay = look.squashSide.y * kBody / 2;
        if (look.squashSide.x != 0)
            steps.push_back({ax, ay, along, across});
        else
            steps.push_back({ax, ay, across, along});
    }
    if (look.travel.x != 0 || look.travel.y != 0) {
        // The stretch along the slide swings between 1.045 and 1.095 every 0.4 seconds, and the
        // body narrows by as much as it lengthens.
        const double wobble = 0.025 * std::sin(look.travelPhase * 2 * kPi / 0.4);
        const double along = 1.07 + wobble, across = 0.95 - wobble;
        if (look.travel.x != 0)
            steps.push_back({0, 0, along, across});
        else
            steps.push_back({0, 0, across, along});
    }
    if (look.expression == Expression::Laugh) {
        // The absolute value turns each half wave into a bounce of its own, one every 0.2 seconds.
        // The scale is about the bottom edge, so the block dips by up to 3.5 percent without
        // leaving the floor.
        const double bounce = 0.035 * std::abs(std::sin(look.phase * 2 * kPi / 0.8 * 2));
        steps.push_back({0, -kBody / 2, 1 + bounce * 0.4, 1 - bounce});
    }
    return steps;
}

void ApplyPose(DrawList& d, const CharacterLook& look) {
    for (const PoseStep& step : PoseSteps(look)) {
        const bool about = step.x != 0 || step.y != 0;
        // Moving to the point, scaling and moving back leaves that point where it was. Steps about
        // the origin need no move.
        if (about) d.Translate(step.x, step.y);
        d.Scale(step.sx, step.sy);
        if (about) d.Translate(-step.x, -step.y);
    }
}

void DrawBody(DrawList& d, const CharacterLook& look) {
    const SkinColors& c = look.colors;
    // The halo is filled over its whole area, so it has to be drawn before the body.
    if (look.isPlayer) PlayerHalo(d);
    BodyPath(d, look.isPlayer);
    const DrawList::Stop shading[] = {
        DrawList::Stop::Opaque(0, sg::Color::Lerp(c.base, c.light, 0.55f)),
        DrawList::Stop::Opaque(0.45, c.base),
        DrawList::Stop::Opaque(1, sg::Color::Lerp(c.base, c.dark, 0.35f))};
    d.LinearGradient(0, kBody / 2, 0, -kBody / 2, shading);
    // Keeps the path so that the stroke below outlines the same shape.
    d.FillPreserve();
    d.SetColor(c.dark);
    d.SetLineWidth(0.035);
    d.Stroke();

    // A lower lip of darker colour gives the block some depth.
    {
        DrawList::Kept saved(d);
        // The stroke used up the path, so the body is traced again, this time as a clip. The
        // ellipse is centred just below the bottom edge, and only its top 0.07 shows inside the
        // body. The saved state ends the clip before the gloss.
        BodyPath(d, look.isPlayer);
        d.Clip();
        d.SetColor(c.dark.WithAlpha(0.25f));
        d.Ellipse(0, -kBody / 2 - 0.02, kBody * 0.62, 0.09);
        d.Fill();
    }
    // Gloss.
    d.SetColor({1, 1, 1, 0.5f});
    d.Ellipse(-0.22, 0.29, 0.1, 0.05);
    d.Fill();
}

constexpr double kEyeX = 0.16, kEyeY = 0.02;
constexpr double kEyeRx = 0.1, kEyeRy = 0.12;

void OpenEye(DrawList& d, double x, double y, double open, sg::Vec2 look, double pupil) {
    // The floor of 0.08 leaves a shut eye as a thin line instead of an ellipse without height,
    // which could not be drawn as a scaled circle.
    const double ry = kEyeRy * std::max(open, 0.08);
    d.SetColor({1, 1, 1, 1});
    d.Ellipse(x, y, kEyeRx, ry);
    d.FillPreserve();
    d.StrokeWith(0.014, palette::kInk.WithAlpha(0.6f));
    // A nearly shut eye shows no pupil. Calm eyes pass this point when the blink is above 0.65.
    if (open < 0.35) return;
    DrawList::Kept saved(d);
    // Traced again as a clip, since the stroke used up the first one. At full opening a pupil of
    // 0.06 stays inside even when looking sideways, 0.038 + 0.06 against 0.1, but half-shut lids
    // have to cut it.
    d.Ellipse(x, y, kEyeRx, ry);
    d.Clip();
    const double px = x + look.x * 0.038, py = y + look.y * 0.042;
    d.SetColor(palette::kInk);
    d.Circle(px, py, pupil);
    d.Fill();
    d.SetColor({1, 1, 1, 0.95f});
    d.Circle(px + 0.02, py + 0.024, pupil * 0.34);
    d.Fill();
}

void Brows(DrawList& d, double innerDrop) {
    // innerDrop > 0: the inner ends sit low (cross); < 0: high (sad).
    for (int side : {-1, 1}) {
        const double outerX = side * 0.25, innerX = side * 0.07;
        // With innerDrop 1 the outer end is at 0.23 and the inner at 0.165; with -1 they are at
        // 0.19 and 0.255.
        d.MoveTo(outerX, 0.21 + innerDrop * 0.02);
        d.LineTo(innerX, 0.21 - innerDrop * 0.045);
        d.StrokeWith(0.04, palette::kInk);
    }
}

/// The swiped block's little crown, on top of its head.
void Crown(DrawList& d) {
    DrawList::Kept saved(d);
    // Puts the origin at the crown's base, 0.02 inside the top of the body so that no gap shows.
    // The points reach about 0.63 above the character's centre, beyond the unit cell.
    d.Translate(0, kBody / 2 - 0.02);
    d.Scale(1.3, 1.3);
    d.MoveTo(-0.15, 0);
    d.LineTo(-0.17, 0.14);
    d.LineTo(-0.08, 0.07);
    d.LineTo(0, 0.17);
    d.LineTo(0.08, 0.07);
    d.LineTo(0.17, 0.14);
    d.LineTo(0.15, 0);
    d.ClosePath();
    d.VerticalGradient(0.17, 0, sg::Color::Hex(0xffe680), sg::Color::Hex(0xf0a800));
    d.FillPreserve();
    d.SetLineWidth(0.025);
    d.RoundJoins();
    d.SetColor(sg::Color::Hex(0x9c6400));
    d.Stroke();
    for (double x : {-0.17, 0.0, 0.17}) {
        d.SetColor(sg::Color::Hex(0xff5a7a));
        // The heights repeat those of the crown's three tips, 0.17 in the middle and 0.14 at the
        // sides, so moving a tip means moving its jewel too.
        d.Circle(x, x == 0 ? 0.17 : 0.14, 0.025);
        d.Fill();
    }
}

void Cheeks(DrawList& d) {
    d.SetColor(sg::Color::Hex(0xff5a7a, 0.35f));
    d.Ellipse(-0.27, -0.1, 0.07, 0.04);
    d.Fill();
    d.Ellipse(0.27, -0.1, 0.07, 0.04);
    d.Fill();
}

void DrawFace(DrawList& d, const CharacterLook& look) {
    const sg::Color ink = palette::kInk;
    switch (look.expression) {
        case Expression::Calm: {
            const double open = 1 - look.blink;
            OpenEye(d, -kEyeX, kEyeY, open, look.look, 0.06);
            OpenEye(d, kEyeX, kEyeY, open, look.look, 0.06);
            // Starts the arc on its own; otherwise a line would join it to any current point. With
            // y up, angles between pi and 2 pi are the lower half of the circle, which makes a
            // smile.
            d.NewSubPath();
            d.Arc(0, -0.12, 0.12, kPi + 0.6, 2 * kPi - 0.6);
            d.StrokeWith(0.035, ink);
            break;
        }
        case Expression::Laugh: {
            for (int side : {-1, 1}) {
                d.NewSubPath();
                // The upper part of a circle, so the eye is an arch, as if squeezed shut by
                // laughing.
                d.Arc(side * kEyeX, kEyeY - 0.03, 0.065, 0.35, kPi - 0.35);
                d.StrokeWith(0.04, ink);
            }
            d.NewSubPath();
            d.Arc(0, -0.08, 0.13, kPi, 2 * kPi);
            d.ClosePath();
            d.SetColor(sg::Color::Hex(0x5c1626));
            d.FillPreserve();
            {
                DrawList::Kept saved(d);
                // Clips to the mouth path kept by the fill, so the tongue cannot spill over the
                // lip. The clip uses up the path, which is why the mouth is traced again below,
                // and its outline comes last to cover the tongue's edge.
                d.Clip();
                d.SetColor(sg::Color::Hex(0xff7b93));
                d.Ellipse(0, -0.22, 0.08, 0.06);
                d.Fill();
            }
            d.NewSubPath();
            d.Arc(0, -0.08, 0.13, kPi, 2 * kPi);
            d.ClosePath();
            d.StrokeWith(0.03, ink);
            break;
        }
        case Expression::Angry: {
            OpenEye(d, -kEyeX, kEyeY - 0.01, 0.8, look.look, 0.062);
            OpenEye(d, kEyeX, kEyeY - 0.01, 0.8, look.look, 0.062);
            Brows(d, 1);
            // Gritted teeth.
            d.RoundedRect(-0.1, -0.22, 0.2, 0.075, 0.03);
            d.SetColor({1, 1, 1, 1});
            d.FillPreserve();
            d.StrokeWith(0.025, ink);
            // The line between the rows of teeth runs at half height: -0.22 + 0.075 / 2 = -0.1825.
            d.MoveTo(-0.09, -0.1825);
            d.LineTo(0.09, -0.1825);
            d.StrokeWith(0.015, ink.WithAlpha(0.7f));
            break;
        }
        case Expression::Cry: {
            // The eyes always look down here, whatever the look says.
            OpenEye(d, -kEyeX, kEyeY, 0.9, {0, -1}, 0.064);
            OpenEye(d, kEyeX, kEyeY, 0.9, {0, -1}, 0.064);
            Brows(d, -1);
            // Tears run down from both eyes, over and over.
            const double run = std::fmod(look.phase, 0.8) / 0.8;
            for (int side : {-1, 1}) {
                const double x = side * (kEyeX + 0.04);
                const double y = kEyeY - 0.09 - run * 0.22;
                d.SetColor(sg::Color::Hex(0x7fd3ff, 0.9f * static_cast<float>(1 - run * 0.7)));
                d.MoveTo(x, y + 0.06);
                d.CurveTo(x + 0.04, y, x + 0.035, y - 0.045, x, y - 0.045);
                d.CurveTo(x - 0.035, y - 0.045, x - 0.04, y, x, y + 0.06);
                d.Fill();
            }
            // Two wobbles fit in one run of the tears, so the whole face repeats every 0.8
            // seconds.
            const double wobble = 0.01 * std::sin(look.phase * 2 * kPi / 0.4);
            d.NewSubPath();
            d.Arc(0, -0.25 + wobble, 0.09, 0.5, kPi - 0.5);
            d.StrokeWith(0.035, ink);
            break;
        }
        case Expression::Dizzy: {
            for (int side : {-1, 1}) {
                const double x = side * kEyeX, y = kEyeY, r = 0.055;
                d.MoveTo(x - r, y - r);
                d.LineTo(x + r, y + r);
                d.MoveTo(x - r, y + r);
                d.LineTo(x + r, y - r);
                d.StrokeWith(0.04, ink);
            }
            d.SetColor(sg::Color::Hex(0x5c1626));
            d.Ellipse(0, -0.17, 0.055, 0.065);
            d.FillPreserve();
            d.StrokeWith(0.025, ink);
            break;
        }
    }
}

void StarPath(DrawList& d, double r, int points, double inner) {
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and goes round in half steps, with even corners at `r` and odd ones
        // at `r * inner`. Five points give ten corners, 36 degrees apart.
        const double a = kPi / 2 + i * kPi / points;
        const double rr = i % 2 == 0 ? r : r * inner;
        if (i == 0)
            d.MoveTo(rr * std::cos(a), rr * std::sin(a));
        else
            d.LineTo(rr * std::cos(a), rr * std::sin(a));
    }
    d.ClosePath();
}

}  // namespace

void DrawMark(DrawList& d, Mark mark, double size, sg::Color fill, sg::Color outline) {
    const double r = size / 2;
    // Drops any path left by the caller, which would otherwise be filled along with the mark. The
    // colour, line width and joins set below stay changed, so a caller that needs its own must
    // save them.
    d.NewPath();
    switch (mark) {
        case Mark::None:
            return;
        case Mark::Circle:
            d.Circle(0, 0, r * 0.8);
            break;
        case Mark::Triangle:
            d.MoveTo(0, r);
            d.LineTo(r * 0.95, -r * 0.7);
            d.LineTo(-r * 0.95, -r * 0.7);
            d.ClosePath();
            break;
        case Mark::Square:
            d.RoundedSquare(r * 1.5, r * 0.15);
            break;
        case Mark::Star:
            StarPath(d, r * 1.1, 5, 0.45);
            break;
        case Mark::Diamond:
            d.MoveTo(0, r * 1.05);
            d.LineTo(r * 0.75, 0);
            d.LineTo(0, -r * 1.05);
            d.LineTo(-r * 0.75, 0);
            d.ClosePath();
            break;
        case Mark::Plus: {
            const double a = r * 0.33, b = r * 0.95;
            d.MoveTo(-a, b);
            d.LineTo(a, b);
            d.LineTo(a, a);
            d.LineTo(b, a);
            d.LineTo(b, -a);
            d.LineTo(a, -a);
            d.LineTo(a, -b);
            d.LineTo(-a, -b);
            d.LineTo(-a, -a);
            d.LineTo(-b, -a);
            d.LineTo(-b, a);
            d.LineTo(-a, a);
            d.ClosePath();
            break;
        }
        case Mark::Moon:
            d.NewSubPath();
            d.Arc(0, 0, r * 0.9, 0, 2 * kPi);
            d.ClosePath();
            d.NewSubPath();
            d.ArcNegative(r * 0.45, r * 0.3, r * 0.72, 2 * kPi, 0);
            d.ClosePath();
            d.EvenOdd(true);
            break;
        case Mark::Heart:
            d.MoveTo(0, -r * 0.85);
            d.CurveTo(-r * 1.3, r * 0.05, -r * 0.6, r * 1.05, 0, r * 0.4);
            d.CurveTo(r * 0.6, r * 1.05, r * 1.3, r * 0.05, 0, -r * 0.85);
            d.ClosePath();
            break;
    }
    d.SetColor(fill);
    d.FillPreserve();
    d.SetLineWidth(size * 0.12);
    d.RoundJoins();
    d.SetColor(outline);
    d.Stroke();
    // Back to the usual rule, so that a mark that changed it does not affect the caller's later
    // fills.
    d.EvenOdd(false);
}

CharacterLook Unposed(const CharacterLook& look) {
    // With these fields reset, PoseSteps gives only scales of 1, so no part of the pose is applied
    // twice. Looks that differ only in pose become equal and get the same key. The gaze, the blink
    // and the opacity stay, as they are part of the picture.
    CharacterLook still = look;
    still.scale = 1;
    still.squash = 0;
    still.squashSide = {};
    still.travel = {};
    still.travelPhase = 0;
    // Only tears run with the expression's phase; a laugh's phase bounces the body (its pose)
    // and the other faces hold still.
    if (still.expression != Expression::Cry) still.phase = 0;
    return still;
}

DrawList::Matrix PoseOf(const CharacterLook& look) {
    DrawList::Matrix m;
    for (const PoseStep& step : PoseSteps(look)) {
        // p -> m(about + scale * (p - about))
        const double tx = step.x - step.sx * step.x, ty = step.y - step.sy * step.y;
        // Multiplies in the order of ApplyPose, with the new step on the inside. The whole right
        // side is worked out before `m` changes, so each entry uses the old matrix.
        m = {m.xx * step.sx,
             m.yx * step.sx,
             m.xy * step.sy,
             m.yy * step.sy,
             m.x0 + m.xx * tx + m.xy * ty,
             m.y0 + m.yx * tx + m.yy * ty};
    }
    return m;
}

void DrawCharacter(DrawList& d, const CharacterLook& look) {
    if (look.alpha <= 0 || look.scale <= 0) return;
    DrawList::Kept saved(d);
    const bool fading = look.alpha < 1;
    // Drawn one by one at partial opacity, the overlapping parts would show through each other.
    // The group is painted opaque and then faded as one picture. It is left out at full opacity,
    // where it would change nothing.
    if (fading) d.PushGroup();
    ApplyPose(d, look);
    DrawBody(d, look);
    if (look.colors.mark != Mark::None) {
        // The colour's mark rides on a badge at the lower corner, large enough to read on a
        // phone: colour-blind players tell the colours apart by it.
        DrawList::Kept mark(d);
        // The badge is centred at (0.31, -0.31) with a radius of 0.22, so it reaches just past the
        // unit cell. The saved state undoes this move before the crown and the face.
        d.Translate(kBody / 2 - 0.12, -kBody / 2 + 0.12);
        d.SetColor(look.colors.dark);
        d.Circle(0, 0, kMarkBadge / 2);
        d.FillPreserve();
        d.SetLineWidth(0.03);
        d.SetColor({1, 1, 1, 0.9f});
        d.Stroke();
        DrawMark(d, look.colors.mark, kMarkBadge * 0.66, {1, 1, 1, 1}, look.colors.dark);
    }
    if (look.isPlayer) {
        Cheeks(d);
        Crown(d);
    }
    // The face comes last so that the cheeks, the crown and the badge cannot cover it.
    DrawFace(d, look);
    if (fading) {
        // Must follow the same flag as the group's start, or the groups would no longer pair up.
        d.PopGroupToSource();
        d.PaintWithAlpha(look.alpha);
    }
}

}  // namespace slidegate
