// BannerOverlay.cpp: each box sized on the 1080 x 1920 reference screen and scaled to the real
// one, placed at its anchor, and labelled with its format, its unit and its state.
#include "app/render/BannerOverlay.h"

#include <algorithm>
#include <string>

#include "app/render/AdPlacement.h"
#include "app/render/LookKey.h"
#include "sdk/App.h"

namespace slidegate {
namespace {

/// The smallest text a banner's label is drawn at, in screen pixels.
constexpr double kSmallestText = 12;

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

void DrawBox(DrawList& list, sg::Vec2 screen, const sdk::SimulatedAdNetwork& network,
             sdk::AdFormat format) {
    const sg::Rect r = BannerRect(network, format, screen);
    const double x = r.x, y = r.y, w = r.width, h = r.height;
    const double s = AdScale(screen);
    list.Save();
    list.Rectangle(x, y, w, h);
    list.SetColor(sg::Color::Hex(0x1f2a44));
    list.FillPreserve();
    list.SetColor(sg::Color::Hex(0xffd166));
    list.SetLineWidth(6 * s);
    list.Stroke();
    const double cx = x + w / 2;
    // Never under 12 pixels while the box has room for it: a phone held sideways makes the box
    // short. Its second line shows only where the box holds both.
    const double title = std::min(std::max(44 * s, kSmallestText), h * 0.4);
    const double detail = std::max(title * 0.7, kSmallestText);
    const bool twoLines = h >= title * 2.4;
    const bool expanded = network.BannerExpanded(format);
    list.SetColor(sg::Color::Hex(0xffd166));
    // Alone, the title is centred in the box; with the line under it, it sits above the middle.
    const double titleY = y + h / 2 + (twoLines ? -0.35 : 0.35) * title;
    list.Text(Title(format, expanded), cx, titleY, title, true, TextAnchor::Center);
    if (twoLines) {
        list.SetColor(sg::Color{1, 1, 1, 0.75f});
        std::string line = "Simulated ad network - unit " + network.UnitOf(format);
        if (format == sdk::AdFormat::CollapsibleBanner)
            line += expanded ? " - tap to fold it" : " - tap to open it";
        list.Text(line, cx, y + h / 2 + title * 0.9, detail, false, TextAnchor::Center);
    }
    list.Restore();
}

}  // namespace

void DrawBanners(DrawList& list, sg::Vec2 screen) {
    const auto& network = sdk::App::DefaultInstance().adMediation();
    for (sdk::AdFormat format :
         {sdk::AdFormat::Banner, sdk::AdFormat::CollapsibleBanner, sdk::AdFormat::Mrec})
        if (BannerVisible(network, format)) DrawBox(list, screen, network, format);
}

std::uint64_t BannersLook() {
    const auto& network = sdk::App::DefaultInstance().adMediation();
    LookKey key;
    bool any = false;
    for (sdk::AdFormat format :
         {sdk::AdFormat::Banner, sdk::AdFormat::CollapsibleBanner, sdk::AdFormat::Mrec}) {
        if (!BannerVisible(network, format)) continue;
        any = true;
        key.Add(static_cast<int>(format))
            .Add(network.BannerExpanded(format))
            .Add(static_cast<int>(network.BannerAnchor(format)))
            .Add(std::string_view(network.UnitOf(format)));
    }
    return any ? key.value() | 1 : 0;
}

sg::Rect BannersReach(sg::Vec2 screen) {
    const auto& network = sdk::App::DefaultInstance().adMediation();
    const double s = AdScale(screen);
    float top = screen.y, bottom = 0;
    for (sdk::AdFormat format :
         {sdk::AdFormat::Banner, sdk::AdFormat::CollapsibleBanner, sdk::AdFormat::Mrec}) {
        if (!BannerVisible(network, format)) continue;
        const sg::Rect r = BannerRect(network, format, screen);
        // Half the outline's width and a pixel of antialiasing beyond the box.
        const auto margin = static_cast<float>(3 * s + 2);
        top = std::min(top, r.y - margin);
        bottom = std::max(bottom, r.y + r.height + margin);
    }
    if (bottom <= top) return {};
    return {0, top, screen.x, bottom - top};
}

}  // namespace slidegate
