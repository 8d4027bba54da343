// FunnelChart.cpp: axes, bars and curves of the play report, drawn with cairo into PNG files.
#include "app/render/FunnelChart.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "app/render/Draw.h"

namespace slidegate {
namespace {

// Turns per-level counts into two PNG charts: one of players and outcomes, one of death and
// timeout rates. Each writer first scans the levels for the last level and the largest value,
// which Area needs to map levels and values to pixels. WritePng then makes the image, runs the
// drawing function before returning, and saves the result, so that function may capture the
// writer's locals by reference. Axes go down first and the data over them.
constexpr int kWidth = 1200;
constexpr double kLeft = 70, kRight = 30;
constexpr sg::Color kInk{0.15f, 0.17f, 0.25f, 1}, kGrid{0.85f, 0.86f, 0.9f, 1},
    kReached{0.7f, 0.72f, 0.78f, 1}, kWon{0.25f, 0.65f, 0.35f, 1}, kSpike{0.85f, 0.2f, 0.2f, 1},
    kDoor{0.55f, 0.3f, 0.75f, 1}, kTimeout{0.95f, 0.6f, 0.15f, 1}, kOther{0.8f, 0.82f, 0.88f, 1};

/// A plot area: its place on the picture and the value at its top.
struct Area {
    double top = 0, height = 0;
    double maxValue = 1;
    int lastLevel = 1;
    double Width() const { return kWidth - kLeft - kRight; }
    // Each level gets an equal slot and sits at its middle: with 10 levels over 1100 pixels, level
    // 1 is at 125 and level 10 at 1115.
    double X(double level) const { return kLeft + (level - 0.5) / lastLevel * Width(); }
    // Pixels count downwards, so zero lies at the bottom: with top 60 and height 250, value 0 is
    // at 310 and `maxValue` at 60. `maxValue` must not be zero.
    double Y(double value) const { return top + height - value / maxValue * height; }
    // Bars take 70% of a slot within limits: 100 levels give 7.7 pixels, while 10 levels would
    // give 77 and are held to 40.
    double Bar() const { return std::clamp(Width() / lastLevel * 0.7, 1.0, 40.0); }
};

/// A round top for the value axis: 1, 2 or 5 times a power of ten, at least `value`.
double NiceTop(double value) {
    // For 37 the step stops at 10, and 50 is the first multiple that fits. The step never goes
    // below 1, so fractions must be scaled up before the call.
    double step = 1;
    while (step * 10 < value)
        step *= 10;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * step >= value) return m * step;
    return value;
}

/// The top of a count axis: round, and a multiple of its four grid steps, so every step is a
/// whole number.
double CountTop(int value) {
    // A count of 37 gives 50, raised to 52 for steps of 13. The floor of 4 keeps the steps at one
    // or more.
    return std::max(4.0, std::ceil(NiceTop(value) / 4) * 4);
}

int LastLevel(const std::vector<FunnelBar>& levels) {
    // Starting at 1 keeps Area from dividing by zero on an empty list. The highest level number
    // counts, not the number of entries, so missing levels leave gaps.
    int last = 1;
    for (const FunnelBar& l : levels)
        last = std::max(last, l.level);
    return last;
}

void Axes(cairo_t* cr, const Area& a, const std::string& title, bool percent) {
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= 4; ++i) {
        const double value = a.maxValue * i / 4;
        SetColor(cr, kGrid);
        cairo_move_to(cr, kLeft, a.Y(value));
        cairo_line_to(cr, kLeft + a.Width(), a.Y(value));
        cairo_stroke(cr);
        SetColor(cr, kInk);
        // Percent axes hold fractions, so 0.05 is written as 5%. Adding a half makes the cast
        // round instead of cut.
        const std::string label = percent
                                      ? std::to_string(static_cast<int>(value * 100 + 0.5)) + "%"
                                      : std::to_string(static_cast<int>(value + 0.5));
        DrawText(cr, label, kLeft - 8, a.Y(value), 13, false, TextAnchor::Right);
    }
    // Labels thin out as slots narrow: 20 levels are all numbered, 21 to 60 every fifth, more than
    // that every tenth.
    const int step = a.lastLevel > 60 ? 10 : a.lastLevel > 20 ? 5 : 1;
    for (int n = step; n <= a.lastLevel; n += step)
        DrawText(cr, std::to_string(n), a.X(n), a.top + a.height + 14, 12, false,
                 TextAnchor::Center);
    DrawText(cr, title, kLeft, a.top - 16, 15, true, TextAnchor::Left);
    // The frame comes after the grid so that its ink covers the outermost grid lines.
    SetColor(cr, kInk);
    cairo_rectangle(cr, kLeft, a.top, a.Width(), a.height);
    cairo_stroke(cr);
}

/// A row of coloured squares with their names, from `x` rightwards at height `y`.
void Legend(cairo_t* cr, double x, double y,
            const std::vector<std::pair<sg::Color, std::string>>& entries) {
    for (const auto& [color, name] : entries) {
        SetColor(cr, color);
        cairo_rectangle(cr, x, y - 6, 12, 12);
        cairo_fill(cr);
        SetColor(cr, kInk);
        // The next entry starts past this one's text, taking what DrawText returns as its width,
        // plus a gap.
        x += 18 + DrawText(cr, name, x + 16, y, 13, false, TextAnchor::Left) + 12;
    }
}

bool WritePng(const std::filesystem::path& file, int height, std::string& error,
              const std::function<void(cairo_t*)>& draw) {
    // The owner frees the image on success and failure alike.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, height), cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    // A new image of this format starts black, so white is painted before anything else.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    draw(cr);
    cairo_destroy(cr);
    // A failed image creation also shows up here, since cairo carries the error in the surface's
    // status.
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.string().c_str());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    error = "cannot write " + file.string() + ": " + cairo_status_to_string(status);
    return false;
}

}  // namespace

bool WriteFunnelChart(const std::filesystem::path& file, const std::vector<FunnelBar>& levels,
                      std::string& error) {
    const int last = LastLevel(levels);
    int players = 1, starts = 1;
    for (const FunnelBar& l : levels) {
        players = std::max(players, l.players);
        starts = std::max(starts, l.starts);
    }
    return WritePng(file, 760, error, [&](cairo_t* cr) {
        const Area reach{60, 250, CountTop(players), last};
        Axes(cr, reach, "Players who reached each level, and won it", false);
        Legend(cr, kLeft + 420, reach.top - 16, {{kReached, "reached"}, {kWon, "won"}});
        for (const FunnelBar& l : levels) {
            const double x = reach.X(l.level) - reach.Bar() / 2;
            SetColor(cr, kReached);
            cairo_rectangle(cr, x, reach.Y(l.players), reach.Bar(),
                            reach.Y(0) - reach.Y(l.players));
            cairo_fill(cr);
            SetColor(cr, kWon);
            // The won bar is half as wide and centred on the reached bar, so both stay visible
            // even at equal heights.
            const double inner = reach.Bar() * 0.5;
            cairo_rectangle(cr, x + (reach.Bar() - inner) / 2, reach.Y(l.playersWon), inner,
                            reach.Y(0) - reach.Y(l.playersWon));
            cairo_fill(cr);
        }
        const Area outcome{400, 300, CountTop(starts), last};
        Axes(cr, outcome, "Starts of each level by how they ended", false);
        Legend(cr, kLeft + 420, outcome.top - 16,
               {{kWon, "won"},
                {kSpike, "spike death"},
                {kDoor, "door death"},
                {kTimeout, "timeout"},
                {kOther, "other (restart, gave up)"}});
        for (const FunnelBar& l : levels) {
            // Starts with no listed ending: 10 starts with 4 wins, 3 spike deaths, 1 door death
            // and 1 timeout leave 1. The floor keeps the bar from going negative when the endings
            // add up to more than the starts.
            const int other =
                std::max(0, l.starts - l.wins - l.deathsBySpike - l.deathsByDoor - l.timeouts);
            // Counts stack upwards from here: in that example the pieces end at 4, 7, 8, 9 and 10.
            double base = 0;
            for (const auto& [count, color] :
                 {std::pair{l.wins, kWon}, std::pair{l.deathsBySpike, kSpike},
                  std::pair{l.deathsByDoor, kDoor}, std::pair{l.timeouts, kTimeout},
                  std::pair{other, kOther}}) {
                SetColor(cr, color);
                cairo_rectangle(cr, outcome.X(l.level) - outcome.Bar() / 2, outcome.Y(base + count),
                                outcome.Bar(), outcome.Y(base) - outcome.Y(base + count));
                cairo_fill(cr);
                base += count;
            }
        }
        SetColor(cr, kInk);
        DrawText(cr, "level", kLeft + outcome.Width() / 2, 740, 14, true, TextAnchor::Center);
    });
}

bool WriteDeathRateChart(const std::filesystem::path& file, const std::vector<FunnelBar>& levels,
                         std::string& error) {
    const int last = LastLevel(levels);
    // The axis reaches at least 10%, so it has a height even when no level has a death or timeout.
    double top = 0.1;
    for (const FunnelBar& l : levels)
        if (l.starts > 0)
            top = std::max({top, double(l.deathsBySpike + l.deathsByDoor) / l.starts,
                            double(l.timeouts) / l.starts});
    return WritePng(file, 460, error, [&](cairo_t* cr) {
        // NiceTop works on percents here: 0.13 becomes 13, then 20, then 0.2. The axis passes 100%
        // only when a rate does, as when one start counts several deaths; 1.4 gives a top of 2.
        const Area a{60, 330, top > 1 ? NiceTop(top) : std::min(1.0, NiceTop(top * 100) / 100),
                     last};
        Axes(cr, a, "Deaths and timeouts per start", true);
        Legend(cr, kLeft + 420, a.top - 16,
               {{kSpike, "deaths (spike and door)"}, {kTimeout, "timeouts"}});
        // Each lambda has a type of its own; wrapping both in std::function gives the list one
        // element type. Neither guards its division, so both loops below skip levels without
        // starts.
        for (const auto& [color, rate] :
             {std::pair{kSpike, std::function<double(const FunnelBar&)>([](const FunnelBar& l) {
                            return double(l.deathsBySpike + l.deathsByDoor) / l.starts;
                        })},
              std::pair{kTimeout, std::function<double(const FunnelBar&)>([](const FunnelBar& l) {
                            return double(l.timeouts) / l.starts;
                        })}}) {
            SetColor(cr, color);
            cairo_set_line_width(cr, 2);
            bool first = true;
            for (const FunnelBar& l : levels) {
                if (l.starts == 0) continue;
                // The curve begins at the first level that has starts and runs straight across
                // skipped ones. Points join in the order of `levels`, so an unsorted list would
                // make it double back.
                if (first)
                    cairo_move_to(cr, a.X(l.level), a.Y(rate(l)));
                else
                    cairo_line_to(cr, a.X(l.level), a.Y(rate(l)));
                first = false;
            }
            cairo_stroke(cr);
            // Dots mark the levels that have data, and show a lone level, for which the curve has
            // no segment to stroke.
            for (const FunnelBar& l : levels) {
                if (l.starts == 0) continue;
                Circle(cr, a.X(l.level), a.Y(rate(l)), 3);
                cairo_fill(cr);
            }
        }
        SetColor(cr, kInk);
        DrawText(cr, "level", kLeft + a.Width() / 2, 440, 14, true, TextAnchor::Center);
    });
}

}  // namespace slidegate
