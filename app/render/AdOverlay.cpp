// AdOverlay.cpp: laid out on the 1080 x 1920 reference screen, scaled to the real one.
#include "app/render/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/render/AdPlacement.h"
#include "app/render/LookKey.h"
#include "sdk/App.h"

namespace slidegate {
namespace {

const char* Title(sdk::AdFormat format) {
    switch (format) {
        case sdk::AdFormat::Rewarded:
            return "Rewarded video";
        case sdk::AdFormat::AppOpen:
            return "App-open advert";
        default:
            return "Interstitial";
    }
}

/// The line under the advert's card: its seconds left, or how it ended.
std::string Countdown(const sdk::OnScreenAd& ad) {
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, ad.secondsLeft) - 1e-9));
    return seconds > 0 ? "Ends in " + std::to_string(seconds) + " s"
                       : (ad.rewarded ? "Reward earned" : "Finished");
}

/// The card's scale: readable, and the card (900 x 760 reference pixels) inside the screen.
double CardScale(sg::Vec2 screen) {
    return std::min({AdReadableScale(screen), 0.95 * screen.x / 900, 0.95 * screen.y / 760});
}

}  // namespace

void DrawAdvert(DrawList& list, sg::Vec2 screen) {
    const auto& ad = sdk::App::DefaultInstance().adMediation().onScreen();
    if (!ad) return;
    list.Save();
    // Nearly opaque: the game stays faintly visible behind, as it is still there.
    list.VerticalGradient(0, screen.y, sg::Color::Hex(0x2b1d4f), sg::Color::Hex(0x0d3b4a));
    list.PaintWithAlpha(0.94);

    const double s = CardScale(screen);
    const double cx = screen.x / 2;
    // A framed card in the middle says plainly what this is.
    const double cardW = 900 * s, cardH = 760 * s;
    const double cardX = cx - cardW / 2, cardY = screen.y / 2 - cardH / 2;
    list.RoundedRect(cardX, cardY, cardW, cardH, 48 * s);
    list.SetColor(sg::Color{1, 1, 1, 0.10f});
    list.FillPreserve();
    list.SetColor(sg::Color::Hex(0xffd166));
    list.SetLineWidth(8 * s);
    list.Stroke();

    list.SetColor(sg::Color::Hex(0xffd166));
    list.Text("TEST ADVERT", cx, cardY + 130 * s, 96 * s, true, TextAnchor::Center);
    list.SetColor(sg::Color{1, 1, 1, 1});
    list.Text(Title(ad->format), cx, cardY + 280 * s, 72 * s, true, TextAnchor::Center);
    list.SetColor(sg::Color{1, 1, 1, 0.75f});
    list.Text("Simulated ad network", cx, cardY + 390 * s, 46 * s, false, TextAnchor::Center);
    list.Text("Unit " + ad->adUnitId, cx, cardY + 470 * s, 40 * s, false, TextAnchor::Center);

    list.SetColor(sg::Color{1, 1, 1, 1});
    list.Text(Countdown(*ad), cx, cardY + 620 * s, 64 * s, true, TextAnchor::Center);

    // The close button, top right (its rectangle is y up; drawing is y down).
    const sg::Rect close = AdCloseButton(screen);
    const double bx = close.x + close.width / 2, by = screen.y - close.y - close.height / 2;
    list.Circle(bx, by, close.width / 2);
    list.SetColor(sg::Color{0, 0, 0, 0.55f});
    list.FillPreserve();
    list.SetColor(sg::Color{1, 1, 1, 0.9f});
    list.SetLineWidth(6 * s);
    list.Stroke();
    const double arm = close.width * 0.2;
    list.SetLineWidth(10 * s);
    list.RoundCaps();
    list.MoveTo(bx - arm, by - arm);
    list.LineTo(bx + arm, by + arm);
    list.MoveTo(bx + arm, by - arm);
    list.LineTo(bx - arm, by + arm);
    list.Stroke();
    list.Restore();
}

std::uint64_t AdvertLook() {
    const auto& ad = sdk::App::DefaultInstance().adMediation().onScreen();
    if (!ad) return 0;
    return LookKey().Add(static_cast<int>(ad->format)).Add(std::string_view(ad->adUnitId)).value() |
           1;
}

std::uint64_t AdvertCountdownLook() {
    const auto& ad = sdk::App::DefaultInstance().adMediation().onScreen();
    return ad ? LookKey().Add(std::string_view(Countdown(*ad))).value() : 0;
}

sg::Rect AdvertCountdownLine(sg::Vec2 screen) {
    const double s = CardScale(screen);
    const double y = screen.y / 2 - 760 * s / 2 + 620 * s;  // as the card lays it out
    return {0, static_cast<float>(y - 64 * s), screen.x, static_cast<float>(128 * s)};
}

}  // namespace slidegate
