// FrameRenderer.cpp: the world, the interface and an advert on screen drawn into one picture.
#include "app/render/FrameRenderer.h"

#include <algorithm>

#include "app/render/CairoReplay.h"
#include "app/render/Draw.h"
#include "app/render/FocusRing.h"
#include "app/render/InterfaceRenderer.h"
#include "app/render/Overlays.h"
#include "app/render/Palette.h"
#include "engine/core/Engine.h"

namespace slidegate {
namespace {

/// Where the screen lands inside an image: uniformly scaled and centred.
struct ScreenFit {
    double scale = 1;
    double x = 0, y = 0;  // the screen's top-left corner in the image, pixels
};

ScreenFit FitScreen(sg::Vec2 screen, double w, double h) {
    if (screen.x <= 0 || screen.y <= 0) return {};
    ScreenFit fit;
    fit.scale = std::min(w / screen.x, h / screen.y);
    fit.x = (w - screen.x * fit.scale) / 2;
    fit.y = (h - screen.y * fit.scale) / 2;
    return fit;
}

}  // namespace

void FrameRenderer::Draw(cairo_t* cr, int width, int height) {
    Saved saved(cr);
    SetColor(cr, palette::kBars);
    cairo_paint(cr);
    sg::Engine& engine = sg::Engine::Current();
    const sg::Vec2 screen{static_cast<float>(engine.screen().width),
                          static_cast<float>(engine.screen().height)};
    const ScreenFit fit = FitScreen(screen, width, height);
    if (fit.scale <= 0) return;
    cairo_translate(cr, fit.x, fit.y);
    cairo_scale(cr, fit.scale, fit.scale);
    cairo_rectangle(cr, 0, 0, screen.x, screen.y);
    cairo_clip(cr);
    const double now = engine.time().unscaledTime;
    world_.Draw(cr, screen, now);
    DrawInterface(cr, screen);
    DrawFocusRing(cr, screen);
    // The overlays over the game, drawn as a list that a browser can paint too.
    DrawList overlays;
    DrawOverlays(overlays, screen);
    Replay(cr, overlays);
}

}  // namespace slidegate
