// AdPlacement.cpp: the adverts laid out on the 1080 x 1920 reference screen, scaled to the real
// one, and the presses they take.
#include "app/render/AdPlacement.h"

#include <algorithm>

#include "sdk/App.h"

namespace slidegate {
namespace {

// Layout is worked out with y down from the top left, using sizes in reference pixels multiplied
// by a scale; rectangles meant for hit tests are turned to y up, the way touches arrive. The two
// Through functions filter a frame of input against those rectangles, returning it untouched or an
// empty one, and change the shared ad network when a press lands. The caller owns each `holding`
// flag and must pass the same one back every frame.
constexpr double kRefWidth = 1080, kRefHeight = 1920;
constexpr double kCloseSize = 130, kCloseMargin = 40;  // reference pixels
/// The smallest scale of the full-screen advert: its 40-pixel line reads at 13 pixels, its close
/// button is 44 across.
constexpr double kReadableScale = 0.34;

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
        // The three centre columns land here; a box as wide as the screen gets x = 0 from every
        // branch.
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

}  // namespace

// The tighter side decides, so the whole reference screen fits: 1920 x 1080 gives min(1.78,
// 0.5625) = 0.5625.
double AdScale(sg::Vec2 screen) {
    return std::min(screen.x / kRefWidth, screen.y / kRefHeight);
}

// On 844 x 390 the plain scale is about 0.20, so the floor of 0.34 wins and the close button comes
// out about 44 pixels wide.
double AdReadableScale(sg::Vec2 screen) {
    return std::max(AdScale(screen), kReadableScale);
}

sg::Rect AdCloseButton(sg::Vec2 screen) {
    const double s = AdReadableScale(screen);
    const double size = kCloseSize * s, margin = kCloseMargin * s;
    // With y up, subtracting from screen.y puts the button near the top: 1080 x 1920 gives x =
    // 910, y = 1750, size 130.
    return {static_cast<float>(screen.x - margin - size),
            static_cast<float>(screen.y - margin - size), static_cast<float>(size),
            static_cast<float>(size)};
}

sg::Rect BannerRect(const sdk::SimulatedAdNetwork& network, sdk::AdFormat format, sg::Vec2 screen) {
    const sdk::BannerBox box = sdk::BannerBoxSize(format, network.BannerExpanded(format));
    const double s = AdScale(screen);
    // A banner spans the screen's width; the MREC keeps its own.
    const double w = format == sdk::AdFormat::Mrec ? box.width * s : screen.x;
    const double h = box.height * s;
    double x = 0, y = 0;
    Place(network.BannerAnchor(format), screen, w, h, x, y);
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
            static_cast<float>(h)};
}

bool BannerVisible(const sdk::SimulatedAdNetwork& network, sdk::AdFormat format) {
    return network.BannerShowing(format) && network.HasLoaded(format);
}

std::optional<sg::Rect> BannerOnScreen(sdk::AdFormat format, sg::Vec2 screen) {
    const auto& network = sdk::App::DefaultInstance().adMediation();
    if (!BannerVisible(network, format)) return std::nullopt;
    sg::Rect box = BannerRect(network, format, screen);
    // Flips the box's lower edge to y up, so a banner at the bottom, with y = screen.y - height,
    // becomes y = 0.
    box.y = screen.y - box.y - box.height;
    return box;
}

sg::InputFrame ThroughAdvert(sg::InputFrame frame, sg::Vec2 screen, bool& holding) {
    // This comes before the onScreen test because the advert may already be gone while the finger
    // is still down. The frame that reports the release is swallowed too.
    if (holding) {
        holding = frame.pointerDown;
        return {};
    }
    sdk::SimulatedAdNetwork& network = sdk::App::DefaultInstance().adMediation();
    if (!network.onScreen()) return frame;
    const sg::Rect close = AdCloseButton(screen);
    bool closing = false;
    for (const sg::Touch& touch : frame.touches)
        closing =
            closing || (touch.phase == sg::TouchPhase::Began && touch.position.x >= close.x &&
                        touch.position.x <= close.x + close.width && touch.position.y >= close.y &&
                        touch.position.y <= close.y + close.height);
    for (sg::KeyCode key : frame.keysReleased)
        closing = closing || key == sg::KeyCode::Escape;
    if (closing) {
        network.Close();
        // Closing by Escape with no pointer down leaves this false, so the next frame is handled
        // normally.
        holding = frame.pointerDown;
    }
    return {};
}

sg::InputFrame ThroughBanners(sg::InputFrame frame, sg::Vec2 screen, bool& holding) {
    if (holding) {
        holding = frame.pointerDown;
        return {};
    }
    const auto box = BannerOnScreen(sdk::AdFormat::CollapsibleBanner, screen);
    if (!box) return frame;
    for (const sg::Touch& touch : frame.touches) {
        const sg::Vec2 p = touch.position;
        if (touch.phase != sg::TouchPhase::Began || p.x < box->x || p.x > box->x + box->width ||
            p.y < box->y || p.y > box->y + box->height)
            continue;
        sdk::SimulatedAdNetwork& network = sdk::App::DefaultInstance().adMediation();
        network.SetExpanded(sdk::AdFormat::CollapsibleBanner,
                            !network.BannerExpanded(sdk::AdFormat::CollapsibleBanner));
        holding = frame.pointerDown;
        // Leaving at the first hit keeps it to one toggle a frame; a second touch on the box would
        // otherwise undo the first.
        return {};
    }
    return frame;
}

}  // namespace slidegate
