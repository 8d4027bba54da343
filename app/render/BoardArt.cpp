// BoardArt.cpp: vector art of the board, in cells, y up.
#include "app/render/BoardArt.h"

#include <cmath>
#include <cstdint>
#include <numbers>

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

bool IsWall(const LevelFile& file, int col, int row) {
    return BoardLegend(file.BoardAt(col, row)).piece == BoardPiece::Wall;
}

bool Uses(const LevelFile& file, int col, int row) {
    return BoardLegend(file.BoardAt(col, row)).piece != BoardPiece::Nothing ||
           FloorLegend(file.FloorAt(col, row)).piece != FloorPiece::Nothing;
}

}  // namespace

void DrawFloor(DrawList& d, const LevelFile& file) {
    auto each = [&](auto draw) {
        for (int row = 0; row < file.rows; ++row)
            for (int col = 0; col < file.cols; ++col)
                if (Uses(file, col, row)) draw(col, static_cast<double>(file.rows - 1 - row));
    };
    // The board's shadow, as one shape so that overlaps do not darken it twice.
    d.PushGroup();
    each([&](int col, double y) { d.Rectangle(col - 0.44, y - 0.66, 1.02, 1.02); });
    d.SetColor({0, 0, 0, 1});
    d.Fill();
    d.PopGroupToSource();
    d.PaintWithAlpha(0.3);
    each([&](int col, double y) {
        d.SetColor((col + file.rows - 1 - static_cast<int>(y)) % 2 == 0 ? palette::kFloorA
                                                                        : palette::kFloorB);
        d.Rectangle(col - 0.505, y - 0.505, 1.01, 1.01);
        d.Fill();
    });
}

void DrawWalls(DrawList& d, const LevelFile& file, const std::vector<LevelCell>& walls) {
    constexpr double kFront = 0.16;  // height of the front face where a wall ends downwards
    auto at = [&](const LevelCell& c) { return static_cast<double>(file.rows - 1 - c.row); };
    // Front faces and then top faces, each as one shape, so that joined walls show no seams.
    for (const auto& c : walls) {
        const double y = at(c);
        d.Rectangle(c.col - 0.5, y - 0.5, 1, 1);
    }
    d.SetColor(palette::kWallDark);
    d.Fill();
    for (const auto& c : walls) {
        const double y = at(c);
        const double bottom = IsWall(file, c.col, c.row + 1) ? -0.5 : -0.5 + kFront;
        d.Rectangle(c.col - 0.5, y + bottom, 1, 0.5 - bottom);
    }
    std::vector<DrawList::Stop> bands;
    for (int i = 0; i <= file.rows; ++i) {
        // A faint band per row keeps tall walls from looking flat.
        const sg::Color c = i % 2 == 0 ? palette::kWall : Shade(palette::kWall, 0.05f);
        bands.push_back(DrawList::Stop::Opaque(static_cast<double>(i) / (file.rows + 1), c));
    }
    d.LinearGradient(0, file.rows, 0, -1, bands);
    d.Fill();
    for (const auto& c : walls) {
        const double y = at(c);
        const bool down = IsWall(file, c.col, c.row + 1), up = IsWall(file, c.col, c.row - 1);
        const double bottom = down ? -0.5 : -0.5 + kFront;
        DrawList::Kept saved(d);
        d.Rectangle(c.col - 0.5, y + bottom, 1, 0.5 - bottom);
        d.Clip();
        d.Translate(c.col, y);
        // Brick courses half a cell high, every other course shifted by half a brick.
        d.MoveTo(-0.5, 0);
        d.LineTo(0.5, 0);
        d.MoveTo(-0.5, -0.5);
        d.LineTo(0.5, -0.5);
        d.MoveTo(0, 0);
        d.LineTo(0, 0.5);
        d.MoveTo(-0.5, 0);
        d.LineTo(-0.5, 0.5);
        d.MoveTo(0.25, 0);
        d.LineTo(0.25, -0.5);
        d.MoveTo(-0.25, 0);
        d.LineTo(-0.25, -0.5);
        d.StrokeWith(0.03, palette::kWallDark.WithAlpha(0.22f));
        if (!up) {
            // Light catches the exposed top edge.
            d.SetColor(palette::kWallTop);
            d.Rectangle(-0.5, 0.42, 1, 0.08);
            d.Fill();
        }
        if (!down) {
            d.SetColor({1, 1, 1, 0.12f});
            d.Rectangle(-0.5, bottom, 1, 0.04);
            d.Fill();
        }
    }
}

void DrawStone(DrawList& d, int col, int row) {
    // A boulder: a lumpy outline that differs from stone to stone.
    constexpr int kLumps = 9;
    auto radius = [&](int i) { return 0.37 + 0.06 * Noise(col, row, i); };
    d.SetColor(palette::kShadow);
    d.Ellipse(0.02, -0.3, 0.36, 0.12);
    d.Fill();
    for (int i = 0; i <= kLumps; ++i) {
        const double a = 2 * kPi * i / kLumps;
        const double r = radius(i % kLumps);
        const double x = r * std::cos(a), y = r * std::sin(a) * 0.92 - 0.02;
        if (i == 0)
            d.MoveTo(x, y);
        else {
            const double am = 2 * kPi * (i - 0.5) / kLumps;
            const double rm = (r + radius(i - 1)) / 2 + 0.05;
            d.CurveTo(rm * std::cos(am - 0.15), rm * std::sin(am - 0.15) * 0.92 - 0.02,
                      rm * std::cos(am + 0.15), rm * std::sin(am + 0.15) * 0.92 - 0.02, x, y);
        }
    }
    d.ClosePath();
    const DrawList::Stop lit[] = {DrawList::Stop::Opaque(0, Shade(palette::kStone, 0.35f)),
                                  DrawList::Stop::Opaque(1, palette::kStoneDark)};
    d.RadialGradient(-0.12, 0.14, 0.05, 0, 0, 0.5, lit);
    d.FillPreserve();
    d.StrokeWith(0.03, Shade(palette::kStoneDark, -0.3f));
    // A crack and a few speckles.
    d.MoveTo(0.05, 0.3);
    d.LineTo(0.12, 0.12);
    d.LineTo(0.06, 0.0);
    d.LineTo(0.16, -0.12);
    d.StrokeWith(0.025, Shade(palette::kStoneDark, -0.2f));
    for (int i = 0; i < 4; ++i) {
        d.SetColor(Shade(palette::kStoneDark, -0.1f).WithAlpha(0.6f));
        d.Circle(-0.25 + 0.3 * Noise(col, row, 20 + i), -0.22 + 0.35 * Noise(col, row, 30 + i),
                 0.025);
        d.Fill();
    }
    d.SetColor({1, 1, 1, 0.35f});
    d.Ellipse(-0.15, 0.2, 0.09, 0.05);
    d.Fill();
}

void DrawSand(DrawList& d, int col, int row) {
    d.RoundedSquare(0.96, 0.16);
    d.SetColor(palette::kSand);
    d.Fill();
    DrawList::Kept saved(d);
    d.RoundedSquare(0.96, 0.16);
    d.Clip();
    // Ripples across the patch, and grains.
    for (int i = 0; i < 3; ++i) {
        const double y = -0.28 + i * 0.28 + 0.06 * Noise(col, row, i);
        d.MoveTo(-0.5, y);
        d.CurveTo(-0.2, y + 0.08, 0.1, y - 0.08, 0.5, y + 0.02);
    }
    d.StrokeWith(0.03, palette::kSandDark.WithAlpha(0.7f));
    for (int i = 0; i < 14; ++i) {
        d.SetColor(Shade(palette::kSandDark, i % 3 == 0 ? -0.2f : 0.1f));
        d.Circle(-0.44 + 0.88 * Noise(col, row, 40 + i), -0.44 + 0.88 * Noise(col, row, 60 + i),
                 0.018);
        d.Fill();
    }
}

void DrawButton(DrawList& d, bool pressed) {
    d.SetColor(palette::kButtonRim);
    d.Circle(0, -0.02, 0.36);
    d.Fill();
    d.SetColor(Shade(palette::kButtonRim, -0.25f));
    d.Circle(0, -0.02, 0.3);
    d.Fill();
    const double lift = pressed ? 0.0 : 0.06;
    if (!pressed) {
        d.SetColor(Shade(palette::kButton, -0.35f));
        d.Circle(0, -0.04, 0.26);
        d.Fill();
    }
    const sg::Color top = pressed ? Shade(palette::kButton, -0.15f) : palette::kButton;
    d.VerticalGradient(0.26 + lift, -0.26 + lift, Shade(top, 0.3f), top);
    d.Circle(0, lift - 0.02, 0.26);
    d.Fill();
    d.SetColor({1, 1, 1, pressed ? 0.15f : 0.4f});
    d.Ellipse(-0.08, lift + 0.1, 0.09, 0.045);
    d.Fill();
}

void DrawDoor(DrawList& d) {
    // The frame stands on the board's side (+x); the way out runs off towards -x.
    d.RoundedRect(-0.5, -0.46, 0.98, 0.92, 0.12);
    d.SetColor(palette::kDoorFrame);
    d.Fill();
    const DrawList::Stop hole[] = {DrawList::Stop::Opaque(0, Shade(palette::kDoorHole, 0.12f)),
                                   {1, 0.02, 0.02, 0.05}};
    d.LinearGradient(0.4, 0, -0.5, 0, hole);
    d.RoundedRect(-0.5, -0.36, 0.88, 0.72, 0.08);
    d.Fill();
    // Posts on both sides of the opening, well clear of the chevrons' strokes.
    for (int side : {-1, 1}) {
        d.RoundedRect(0.3, side > 0 ? 0.32 : -0.48, 0.2, 0.16, 0.05);
        d.SetColor(Shade(palette::kDoorFrame, 0.25f));
        d.Fill();
    }
}

double DoorChevronsPhase(double time) {
    // On a grid far finer than a pixel, so that each step of the loop comes back exactly as it
    // was, with the same key, and its picture can be kept.
    constexpr double kGrid = 4294967296.0;  // 2^32
    return std::round(std::fmod(time * 0.6, 1.0) * kGrid) / kGrid;
}

void DrawDoorChevrons(DrawList& d, double drift) {
    // Chevrons drift outwards to say "this way out".
    for (int i = 0; i < 2; ++i) {
        double x = 0.22 - (i + drift) * 0.3;
        const double fade = 1 - std::abs((i + drift) / 2 - 0.5) * 2;
        d.MoveTo(x + 0.08, 0.16);
        d.LineTo(x - 0.06, 0);
        d.LineTo(x + 0.08, -0.16);
        d.StrokeWith(0.06, palette::kDoorArrow.WithAlpha(0.35f + 0.6f * static_cast<float>(fade)));
    }
}

sg::Rect DoorChevrons() {
    // The strokes run from x = -0.44 to 0.3 and y = -0.16 to 0.16 as they drift; their width
    // and pointed joins add a little.
    return {-0.5f, -0.24f, 0.88f, 0.48f};
}

void DrawLockBars(DrawList& d, double closed) {
    if (closed <= 0.01) return;
    // Bars slide into the frame from both ends as the door opens.
    const double reach = 0.46 * closed;
    for (int i = 0; i < 3; ++i) {
        const double x = -0.25 + i * 0.25;
        for (int side : {-1, 1}) {
            d.RoundedRect(x - 0.05, side > 0 ? 0.46 - reach : -0.46, 0.1, reach, 0.04);
            d.VerticalGradient(0.46, -0.46, Shade(palette::kMetal, 0.3f), palette::kMetalDark);
            d.FillPreserve();
            d.StrokeWith(0.02, Shade(palette::kMetalDark, -0.35f));
        }
    }
    if (closed < 0.6) return;
    // The padlock hangs in the middle while the door is shut.
    DrawList::Kept saved(d);
    const double s = std::min(1.0, (closed - 0.6) / 0.4);
    d.Scale(s, s);
    d.NewSubPath();
    d.Arc(0, 0.04, 0.1, 0, kPi);
    d.StrokeWith(0.05, palette::kMetalDark);
    d.RoundedRect(-0.16, -0.2, 0.32, 0.24, 0.06);
    d.VerticalGradient(0.04, -0.2, Shade(palette::kLock, 0.3f), Shade(palette::kLock, -0.2f));
    d.FillPreserve();
    d.StrokeWith(0.025, Shade(palette::kLock, -0.55f));
    d.SetColor(Shade(palette::kLock, -0.6f));
    d.Circle(0, -0.06, 0.035);
    d.Fill();
    d.Rectangle(-0.012, -0.15, 0.024, 0.08);
    d.Fill();
}

void DrawSpike(DrawList& d) {
    // Base plate on the back side, three points towards +x.
    d.RoundedRect(-0.46, -0.44, 0.3, 0.88, 0.08);
    d.VerticalGradient(0.44, -0.44, Shade(palette::kMetal, 0.2f), palette::kMetalDark);
    d.FillPreserve();
    d.StrokeWith(0.025, Shade(palette::kMetalDark, -0.4f));
    for (int i = 0; i < 3; ++i) {
        const double y = -0.29 + i * 0.29;
        d.MoveTo(-0.18, y + 0.14);
        d.LineTo(0.44, y);
        d.LineTo(-0.18, y - 0.14);
        d.ClosePath();
        const DrawList::Stop steel[] = {
            {0, 0.93, 0.95, 0.98}, {0.5, 0.7, 0.74, 0.8}, {1, 0.45, 0.49, 0.56}};
        d.LinearGradient(0, y + 0.14, 0, y - 0.14, steel);
        d.FillPreserve();
        d.StrokeWith(0.022, Shade(palette::kMetalDark, -0.45f));
    }
    // A red warning stripe on the plate.
    d.MoveTo(-0.31, 0.36);
    d.LineTo(-0.31, -0.36);
    d.StrokeWith(0.05, sg::Color::Hex(0xd63a3a, 0.85f));
}

void DrawSpring(DrawList& d, double bounce) {
    const double pad = 0.16 + 0.14 * bounce;  // where the pad stands, +x
    // Base.
    d.RoundedRect(-0.46, -0.42, 0.2, 0.84, 0.07);
    d.VerticalGradient(0.42, -0.42, Shade(palette::kSpring, 0.25f), palette::kSpringDark);
    d.FillPreserve();
    d.StrokeWith(0.025, Shade(palette::kSpringDark, -0.4f));
    // Coil from the base to the pad.
    const double from = -0.26, to = pad - 0.06;
    constexpr int kTurns = 4;
    d.MoveTo(from, 0);
    for (int i = 0; i < kTurns; ++i) {
        const double x0 = from + (to - from) * i / kTurns;
        const double x1 = from + (to - from) * (i + 0.5) / kTurns;
        const double x2 = from + (to - from) * (i + 1) / kTurns;
        d.LineTo((x0 + x1) / 2, 0.22);
        d.LineTo((x1 + x2) / 2, -0.22);
        d.LineTo(x2, 0);
    }
    d.StrokeWith(0.05, palette::kMetalDark);
    // Pad.
    d.RoundedRect(pad - 0.06, -0.4, 0.12, 0.8, 0.05);
    d.VerticalGradient(0.4, -0.4, Shade(palette::kSpring, 0.35f), palette::kSpring);
    d.FillPreserve();
    d.StrokeWith(0.025, Shade(palette::kSpringDark, -0.4f));
    // The arrow shows where the spring sends pieces.
    DrawList::Kept saved(d);
    d.Translate(-0.02 + 0.05 * bounce, 0);
    d.MoveTo(-0.14, 0.07);
    d.LineTo(0.12, 0.07);
    d.LineTo(0.12, 0.17);
    d.LineTo(0.34, 0);
    d.LineTo(0.12, -0.17);
    d.LineTo(0.12, -0.07);
    d.LineTo(-0.14, -0.07);
    d.ClosePath();
    d.SetColor({1, 1, 1, 0.95f});
    d.FillPreserve();
    d.StrokeWith(0.03, palette::kSpringDark);
}

void DrawCrate(DrawList& d) {
    d.SetColor(palette::kShadow);
    d.RoundedRect(-0.42, -0.52, 0.86, 0.8, 0.08);
    d.Fill();
    d.RoundedSquare(0.86, 0.08);
    d.VerticalGradient(0.43, -0.43, Shade(palette::kWood, 0.2f), Shade(palette::kWood, -0.1f));
    d.FillPreserve();
    d.StrokeWith(0.04, palette::kWoodDark);
    // Planks inside a frame, with a brace across.
    d.RoundedSquare(0.6, 0.03);
    d.StrokeWith(0.04, palette::kWoodDark);
    for (int i = -1; i <= 1; i += 2) {
        d.MoveTo(-0.3, i * 0.1);
        d.LineTo(0.3, i * 0.1);
    }
    d.StrokeWith(0.02, palette::kWoodDark.WithAlpha(0.5f));
    d.MoveTo(-0.27, -0.27);
    d.LineTo(0.27, 0.27);
    d.StrokeWith(0.08, palette::kWoodDark);
    d.MoveTo(-0.27, -0.27);
    d.LineTo(0.27, 0.27);
    d.StrokeWith(0.04, Shade(palette::kWood, 0.15f));
    for (int x : {-1, 1})
        for (int y : {-1, 1}) {
            d.SetColor(Shade(palette::kWoodDark, -0.3f));
            d.Circle(x * 0.36, y * 0.36, 0.025);
            d.Fill();
        }
}

void DrawHammerTarget(DrawList& d, double time) {
    const double pulse = 0.5 + 0.5 * std::sin(time * 2 * kPi * 1.5);
    const double size = 0.98 + 0.06 * pulse;
    d.RoundedSquare(size, 0.26);
    const double dash[] = {0.12, 0.07};
    d.Dash(dash, time * 0.3);
    d.StrokeWith(0.06, sg::Color::Hex(0xffe066, 0.7f + 0.3f * static_cast<float>(pulse)));
    d.Dash({}, 0);
}

}  // namespace slidegate
