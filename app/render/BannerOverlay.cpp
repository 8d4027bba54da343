// BannerOverlay.cpp: each box sized on the 1080 x 1920 reference screen and scaled to the real
// one, placed at its anchor, and labelled with its format, its unit and its state.
#include "app/render/BannerOverlay.h"

#include <algorithm>
#include <string>

#include "app/render/Draw.h"
#include "app/render/FramePieces.h"
#include "sdk/App.h"

namespace slidegate {
namespace {

constexpr double kRefWidth = 1080, kRefHeight = 1920;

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

/// The box's top-left corner for its anchor (y down).
void Place(sdk::BannerPosition anchor, sg::Vec2 screen, double w, double h, double& x, double& y) {
    using P = sdk::BannerPosition;
    switch (anchor) {
        case P::TopLeft:
        case P::CenterLeft:
        case P::BottomLeft:
            x = 0;
            break;
        case P::TopRight:
        case P::CenterRight:
        case P::BottomRight:
            x = screen.x - w;
            break;
        default:
            x = (screen.x - w) / 2;
    }
    switch (anchor) {
        case P::TopLeft:
        case P::TopCenter:
        case P::TopRight:
            y = 0;
            break;
        case P::BottomLeft:
        case P::BottomCenter:
        case P::BottomRight:
            y = screen.y - h;
            break;
        default:
            y = (screen.y - h) / 2;
    }
}

/// The box of that format on the screen, y down.
sg::Rect Box(const sdk::SimulatedAdNetwork& network, sdk::AdFormat format, sg::Vec2 screen) {
    const sdk::BannerBox box = sdk::BannerBoxSize(format, network.BannerExpanded(format));
    const double s = std::min(screen.x / kRefWidth, screen.y / kRefHeight);
    // A banner spans the screen's width; the MREC keeps its own.
    const double w = format == sdk::AdFormat::Mrec ? box.width * s : screen.x;
    const double h = box.height * s;
    double x = 0, y = 0;
    Place(network.BannerAnchor(format), screen, w, h, x, y);
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
            static_cast<float>(h)};
}

bool OnScreen(const sdk::SimulatedAdNetwork& network, sdk::AdFormat format) {
    return network.BannerShowing(format) && network.HasLoaded(format);
}

void DrawBox(cairo_t* cr, sg::Vec2 screen, const sdk::SimulatedAdNetwork& network,
             sdk::AdFormat format) {
    const sg::Rect r = Box(network, format, screen);
    const double x = r.x, y = r.y, w = r.width, h = r.height;
    const double s = std::min(screen.x / kRefWidth, screen.y / kRefHeight);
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
        if (OnScreen(network, format)) DrawBox(cr, screen, network, format);
}

std::uint64_t BannersLook() {
    const auto& network = sdk::App::DefaultInstance().adMediation();
    LookKey key;
    bool any = false;
    for (sdk::AdFormat format :
         {sdk::AdFormat::Banner, sdk::AdFormat::CollapsibleBanner, sdk::AdFormat::Mrec}) {
        if (!OnScreen(network, format)) continue;
        any = true;
        key.Add(static_cast<int>(format))
            .Add(network.BannerExpanded(format))
            .Add(static_cast<int>(network.BannerAnchor(format)))
            .Add(std::string_view(network.UnitOf(format)));
    }
    return any ? key.value() | 1 : 0;
}

std::optional<sg::Rect> BannerOnScreen(sdk::AdFormat format, sg::Vec2 screen) {
    const auto& network = sdk::App::DefaultInstance().adMediation();
    if (!OnScreen(network, format)) return std::nullopt;
    sg::Rect box = Box(network, format, screen);
    box.y = screen.y - box.y - box.height;
    return box;
}

}  // namespace slidegate
