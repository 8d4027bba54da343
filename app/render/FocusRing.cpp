// FocusRing.cpp: a bright ring on a dark rim, so it shows on light cards and the dimmed board.
#include "app/render/FocusRing.h"

#include <algorithm>

#include "app/render/Draw.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/UiLayout.h"

namespace slidegate {
namespace {

constexpr sg::Color kRing = sg::Color::Hex(0xffd23f);
constexpr sg::Color kRim = sg::Color::Hex(0x1b2038);

}  // namespace

void DrawFocusRing(cairo_t* cr, sg::Vec2 screen) {
    const sg::Button* focused = sg::Engine::Current().GetSystem<sg::KeyFocus>().Shown();
    if (!focused) return;
    const auto items = sg::LayOutInterface(screen);
    const auto item = std::find_if(items.begin(), items.end(), [focused](const sg::UiItem& i) {
        return i.node == focused->node();
    });
    if (item == items.end()) return;
    // Ring sizes in reference units, so it looks the same at every window size.
    const double s = item->scale, gap = 12 * s, rim = 22 * s, ring = 12 * s;
    const sg::Rect& r = item->rect;
    const double x = r.x - gap, y = screen.y - r.y - r.height - gap;
    const double w = r.width + 2 * gap, h = r.height + 2 * gap;
    const auto* image = focused->node()->GetComponent<sg::Image>();
    const double radius = (image ? image->cornerRadius * s : 0) + gap;
    Saved saved(cr);
    RoundedRect(cr, x, y, w, h, radius);
    cairo_set_line_width(cr, rim);
    SetColor(cr, kRim);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, ring);
    SetColor(cr, kRing);
    cairo_stroke(cr);
}

}  // namespace slidegate
