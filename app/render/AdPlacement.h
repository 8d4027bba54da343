// AdPlacement.h: where the simulated network's adverts sit on the screen and how they take the
// input while they show; every front end that draws them shares it.
#pragma once

#include <optional>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "sdk/AdMediation.h"
#include "sdk/SimulatedAdNetwork.h"

namespace slidegate {

/// Screen pixels per pixel of the 1080 x 1920 reference screen the adverts are laid out on.
double AdScale(sg::Vec2 screen);
/// The same for what a full-screen advert draws over the game, its card and close button: never
/// so small that its smallest text reads under 12 pixels or its close button under 40 (a phone
/// held sideways, whose reference screen is squeezed into its height).
double AdReadableScale(sg::Vec2 screen);

/// The full-screen advert's close button's square in screen pixels with the origin
/// bottom-left and y up, as touches and clicks arrive.
sg::Rect AdCloseButton(sg::Vec2 screen);

/// A banner format that has loaded and is asked to show.
bool BannerVisible(const sdk::SimulatedAdNetwork& network, sdk::AdFormat format);
/// The box of that banner format on the screen at its anchor, y down from the top left.
sg::Rect BannerRect(const sdk::SimulatedAdNetwork& network, sdk::AdFormat format, sg::Vec2 screen);
/// The box of that banner format while it is on the screen of that size, in screen pixels with
/// the origin bottom-left and y up, as touches and clicks arrive; nothing while it is not.
std::optional<sg::Rect> BannerOnScreen(sdk::AdFormat format, sg::Vec2 screen);

/// While a full-screen advert is on screen it takes the input: a press on its close button or
/// the back key closes it, and the game below gets nothing, nor the closing press up to its
/// release (`holding` keeps that between frames).
sg::InputFrame ThroughAdvert(sg::InputFrame frame, sg::Vec2 screen, bool& holding);
/// A press on the collapsible banner opens or folds it, as its arrow does on a phone; that press
/// goes no further, up to its release (`holding` keeps that between frames).
sg::InputFrame ThroughBanners(sg::InputFrame frame, sg::Vec2 screen, bool& holding);

}  // namespace slidegate
