// PageProbe.h: what the page's own tests may ask the running game: its state as the headless
// runner reports it, and where a panel's button sits on the page.
#pragma once

namespace slidegate {

/// The page's pixels per screen pixel and the screen's height, to turn screen points (y up)
/// into page points (y down); set by the front end every frame.
void SetProbeScale(double cssPerPixel, int screenHeight);

}  // namespace slidegate
