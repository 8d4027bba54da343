// FocusRing.cpp: a bright ring on a dark rim, so it shows on light cards and the dimmed board.
#include "app/render/FocusRing.h"

#include <algorithm>
#include <optional>

#include "app/render/Draw.h"
#include "app/render/LookKey.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/UiLayout.h"

namespace slidegate {
namespace {

constexpr sg::Color kRing = sg::Color::Hex(0xffd23f);
constexpr sg::Color kRim = sg::Color::Hex(0x1b2038);

/// The ring's rounded box around the focused button (pixels, y down), when one shows.
struct Ring {
    const sg::Node* node = nullptr;
    double x = 0, y = 0, w = 0, h = 0, radius = 0, scale = 1;
};

std::optional<Ring> FocusedRing(sg::Vec2 screen) {
    const sg::Button* focused = sg::Engine::Current().GetSystem<sg::KeyFocus>().Shown();
    if (!focused) return std::nullopt;
    const auto items = sg::LayOutInterface(screen);
    const auto item = std::find_if(items.begin(), items.end(), [focused](const sg::UiItem& i) {
        return i.node == focused->node();
    });
    if (item == items.end()) return std::nullopt;
    // Ring sizes in reference units, so it looks the same at every window size.
    const double s = item->scale, gap = 12 * s;
    const sg::Rect& r = item->rect;
    const auto* image = focused->node()->GetComponent<sg::Image>();
    return Ring{focused->node(),
                r.x - gap,
                screen.y - r.y - r.height - gap,
                r.width + 2 * gap,
                r.height + 2 * gap,
                (image ? image->cornerRadius * s : 0) + gap,
                s};
}

}  // namespace

void DrawFocusRing(cairo_t* cr, sg::Vec2 screen) {
    const std::optional<Ring> ring = FocusedRing(screen);
    if (!ring) return;
    Saved saved(cr);
    RoundedRect(cr, ring->x, ring->y, ring->w, ring->h, ring->radius);
    cairo_set_line_width(cr, 22 * ring->scale);
    SetColor(cr, kRim);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 12 * ring->scale);
    SetColor(cr, kRing);
    cairo_stroke(cr);
}

std::uint64_t FocusRingLook(sg::Vec2 screen) {
    const std::optional<Ring> ring = FocusedRing(screen);
    if (!ring) return 0;
    return LookKey()
               .Add(static_cast<const void*>(ring->node))
               .Add(ring->x)
               .Add(ring->y)
               .Add(ring->w)
               .Add(ring->h)
               .Add(ring->radius)
               .value() |
           1;
}

}  // namespace slidegate
