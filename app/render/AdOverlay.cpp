// AdOverlay.cpp: laid out on the 1080 x 1920 reference screen, scaled to the real one.
#include "app/render/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/render/Draw.h"
#include "app/render/FramePieces.h"
#include "sdk/App.h"

namespace slidegate {
namespace {

constexpr double kRefWidth = 1080, kRefHeight = 1920;
constexpr double kCloseSize = 130, kCloseMargin = 40;  // reference pixels

double Scale(sg::Vec2 screen) {
    return std::min(screen.x / kRefWidth, screen.y / kRefHeight);
}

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

}  // namespace

sg::Rect AdCloseButton(sg::Vec2 screen) {
    const double s = Scale(screen);
    const double size = kCloseSize * s, margin = kCloseMargin * s;
    return {static_cast<float>(screen.x - margin - size),
            static_cast<float>(screen.y - margin - size), static_cast<float>(size),
            static_cast<float>(size)};
}

void DrawAdvert(cairo_t* cr, sg::Vec2 screen) {
    const auto& ad = sdk::App::DefaultInstance().adMediation().onScreen();
    if (!ad) return;
    Saved saved(cr);
    // Nearly opaque: the game stays faintly visible behind, as it is still there.
    VerticalGradient(cr, 0, screen.y, sg::Color::Hex(0x2b1d4f), sg::Color::Hex(0x0d3b4a));
    cairo_paint_with_alpha(cr, 0.94);

    const double s = Scale(screen);
    const double cx = screen.x / 2;
    // A framed card in the middle says plainly what this is.
    const double cardW = 900 * s, cardH = 760 * s;
    const double cardX = cx - cardW / 2, cardY = screen.y / 2 - cardH / 2;
    RoundedRect(cr, cardX, cardY, cardW, cardH, 48 * s);
    SetColor(cr, sg::Color{1, 1, 1, 0.10f});
    cairo_fill_preserve(cr);
    SetColor(cr, sg::Color::Hex(0xffd166));
    cairo_set_line_width(cr, 8 * s);
    cairo_stroke(cr);

    SetColor(cr, sg::Color::Hex(0xffd166));
    DrawText(cr, "TEST ADVERT", cx, cardY + 130 * s, 96 * s, true, TextAnchor::Center);
    SetColor(cr, sg::Color{1, 1, 1, 1});
    DrawText(cr, Title(ad->format), cx, cardY + 280 * s, 72 * s, true, TextAnchor::Center);
    SetColor(cr, sg::Color{1, 1, 1, 0.75f});
    DrawText(cr, "Simulated ad network", cx, cardY + 390 * s, 46 * s, false, TextAnchor::Center);
    DrawText(cr, "Unit " + ad->adUnitId, cx, cardY + 470 * s, 40 * s, false, TextAnchor::Center);

    SetColor(cr, sg::Color{1, 1, 1, 1});
    DrawText(cr, Countdown(*ad), cx, cardY + 620 * s, 64 * s, true, TextAnchor::Center);

    // The close button, top right (its rectangle is y up; drawing is y down).
    const sg::Rect close = AdCloseButton(screen);
    const double bx = close.x + close.width / 2, by = screen.y - close.y - close.height / 2;
    Circle(cr, bx, by, close.width / 2);
    SetColor(cr, sg::Color{0, 0, 0, 0.55f});
    cairo_fill_preserve(cr);
    SetColor(cr, sg::Color{1, 1, 1, 0.9f});
    cairo_set_line_width(cr, 6 * s);
    cairo_stroke(cr);
    const double arm = close.width * 0.2;
    cairo_set_line_width(cr, 10 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, bx - arm, by - arm);
    cairo_line_to(cr, bx + arm, by + arm);
    cairo_move_to(cr, bx + arm, by - arm);
    cairo_line_to(cr, bx - arm, by + arm);
    cairo_stroke(cr);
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
    const double s = Scale(screen);
    const double y = screen.y / 2 - 760 * s / 2 + 620 * s;  // as the card lays it out
    return {0, static_cast<float>(y - 64 * s), screen.x, static_cast<float>(128 * s)};
}

}  // namespace slidegate
