// BannerOverlay.cpp: each box sized on the 1080 x 1920 reference screen and scaled to the real
// one, placed at its anchor, and labelled with its format, its unit and its state.
#include "app/render/BannerOverlay.h"

#include <algorithm>
#include <string>

#include "app/render/AdPlacement.h"
#include "app/render/Draw.h"
#include "sdk/App.h"

namespace slidegate {
namespace {

const char* Title(sdk::AdFormat format, bool expanded) {
    switch (format) {
        case sdk::AdFormat::Mrec:
            return expanded ? "TEST MREC (opened)" : "TEST MREC";
        case sdk::AdFormat::CollapsibleBanner:
            return expanded ? "TEST COLLAPSIBLE BANNER (open)" : "TEST COLLAPSIBLE BANNER";
        default:
            return expanded ? "TEST BANNER (opened)" : "TEST BANNER";
    }
}

void DrawBox(cairo_t* cr, sg::Vec2 screen, const sdk::SimulatedAdNetwork& network,
             sdk::AdFormat format) {
    const sg::Rect r = BannerRect(network, format, screen);
    const double x = r.x, y = r.y, w = r.width, h = r.height;
    const double s = AdScale(screen);
    Saved saved(cr);
    cairo_rectangle(cr, x, y, w, h);
    SetColor(cr, sg::Color::Hex(0x1f2a44));
    cairo_fill_preserve(cr);
    SetColor(cr, sg::Color::Hex(0xffd166));
    cairo_set_line_width(cr, 6 * s);
    cairo_stroke(cr);
    const double cx = x + w / 2;
    const double title = std::min(44 * s, h * 0.3);
    const bool expanded = network.BannerExpanded(format);
    SetColor(cr, sg::Color::Hex(0xffd166));
    DrawText(cr, Title(format, expanded), cx, y + h / 2 - title * 0.35, title, true,
             TextAnchor::Center);
    SetColor(cr, sg::Color{1, 1, 1, 0.75f});
    std::string line = "Simulated ad network - unit " + network.UnitOf(format);
    if (format == sdk::AdFormat::CollapsibleBanner)
        line += expanded ? " - tap to fold it" : " - tap to open it";
    DrawText(cr, line, cx, y + h / 2 + title * 0.9, title * 0.7, false, TextAnchor::Center);
}

}  // namespace

void DrawBanners(cairo_t* cr, sg::Vec2 screen) {
    const auto& network = sdk::App::DefaultInstance().adMediation();
    for (sdk::AdFormat format :
         {sdk::AdFormat::Banner, sdk::AdFormat::CollapsibleBanner, sdk::AdFormat::Mrec})
        if (BannerVisible(network, format)) DrawBox(cr, screen, network, format);
}

}  // namespace slidegate
