// FrameRenderer.cpp: the world, the interface and an advert on screen drawn into one picture,
// redrawing only the pixels of what changed since the last one.
#include "app/render/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "app/render/AdOverlay.h"
#include "app/render/BannerOverlay.h"
#include "app/render/CairoReplay.h"
#include "app/render/Draw.h"
#include "app/render/FocusRing.h"
#include "app/render/InterfaceRenderer.h"
#include "app/render/Palette.h"
#include "app/render/StoreNotice.h"
#include "engine/core/Engine.h"

namespace slidegate {
namespace {

/// Pixels drawn around a changed part beyond what is copied of it.
constexpr int kMargin = 4;

/// Where the screen lands inside an image: uniformly scaled and centred.
struct ScreenFit {
    double scale = 1;
    double x = 0, y = 0;  // the screen's top-left corner in the image, pixels
};

ScreenFit FitScreen(sg::Vec2 screen, double w, double h) {
    if (screen.x <= 0 || screen.y <= 0) return {};
    ScreenFit fit;
    fit.scale = std::min(w / screen.x, h / screen.y);
    // On whole pixels, so the screen's edges are sharp.
    fit.x = std::floor((w - screen.x * fit.scale) / 2);
    fit.y = std::floor((h - screen.y * fit.scale) / 2);
    return fit;
}

/// The overlays over the interface: banners, a full-screen advert, the store's notice. Each
/// looks the same while its key does, and may draw anywhere.
void CollectOverlays(cairo_t* cr, sg::Vec2 screen, FramePieces& list) {
    struct Overlay {
        std::uint64_t look;
        void (*draw)(DrawList&, sg::Vec2);
    };
    const Overlay overlays[] = {{BannersLook(), DrawBanners},
                                {AdvertLook(), DrawAdvert},
                                {StoreNoticeLook(), DrawStoreNotice}};
    std::uint64_t id = 0;
    for (const Overlay& overlay : overlays) {
        ++id;
        if (overlay.look == 0) continue;
        const auto draw = [draw = overlay.draw, screen](cairo_t* c) {
            DrawList commands;
            draw(commands, screen);
            Replay(c, commands);
        };
        const std::uint64_t key = LookKey().Add(std::string_view("overlay")).Add(id).value();
        // The banners keep to their own strip of the screen; the others may cover it all.
        if (overlay.draw == DrawBanners) {
            const sg::Rect r = BannersReach(screen);
            list.Add(cr, key, overlay.look, r.x, r.y, r.x + r.width, r.y + r.height, draw);
        } else {
            list.AddEverywhere(cr, key, overlay.look, draw);
        }
        // The advert's countdown changes only its own line.
        if (overlay.draw == DrawAdvert) {
            const sg::Rect line = AdvertCountdownLine(screen);
            list.SetMotion(cr, AdvertCountdownLook(), line.x, line.y, line.x + line.width,
                           line.y + line.height);
        }
    }
}

}  // namespace

cairo_surface_t* FrameRenderer::PartImage(const PixelBox& around) {
    // Every pixel of it is painted or restored before it is drawn on, so the memory is not
    // cleared, nor given back and asked for again at each part.
    const int width = around.x1 - around.x0, height = around.y1 - around.y0;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
    const auto bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    if (partPixels_.size() < bytes) partPixels_.resize(bytes);
    return cairo_image_surface_create_for_data(partPixels_.data(), CAIRO_FORMAT_RGB24, width,
                                               height, stride);
}

std::vector<PixelBox> FrameRenderer::Draw(cairo_t* cr, int width, int height, bool motionWaits) {
    sg::Engine& engine = sg::Engine::Current();
    const sg::Vec2 screen{static_cast<float>(engine.screen().width),
                          static_cast<float>(engine.screen().height)};
    const ScreenFit fit = FitScreen(screen, width, height);
    double now = engine.time().unscaledTime;
    if (idleRate_ > 0) now = std::floor(now * idleRate_) / idleRate_;

    FramePieces list = std::move(spare_);
    list.Clear();
    list.Reserve(last_.items().size());
    list.SetBounds({0, 0, width, height});
    if (fit.scale > 0) {
        Saved saved(cr);
        cairo_translate(cr, fit.x, fit.y);
        cairo_scale(cr, fit.scale, fit.scale);
        world_.Collect(cr, screen, now, idleRate_ > 0 ? 1.0 / idleRate_ : 0, list);
        CollectInterface(cr, screen, list, interfaceLayout_);
        if (const std::uint64_t ring = FocusRingLook(screen))
            list.AddEverywhere(cr, LookKey().Add(std::string_view("focus ring")).value(), ring,
                               [screen](cairo_t* c) { DrawFocusRing(c, screen); });
        CollectOverlays(cr, screen, list);
    }
    // A board's piece is copied from a kept picture of its look where it can be.
    const auto drawPiece = [&](cairo_t* c, std::size_t index) {
        const FramePiece& piece = list.items()[index];
        if (spritesOn_ && piece.sprite != 0)
            sprites_.Draw(c, piece);
        else
            list.DrawPiece(c, index);
    };
    // The bars, then the screen's pieces that reach into `box`, as a whole picture has them.
    const auto paint = [&](cairo_t* c, const PixelBox& box) {
        Saved saved(c);
        SetColor(c, palette::kBars);
        cairo_paint(c);
        if (fit.scale <= 0) return;
        cairo_translate(c, fit.x, fit.y);
        cairo_scale(c, fit.scale, fit.scale);
        cairo_rectangle(c, 0, 0, screen.x, screen.y);
        cairo_clip(c);
        for (std::size_t i = 0; i < list.items().size(); ++i)
            if (list.items()[i].box.Overlaps(box)) drawPiece(c, i);
    };
    std::vector<PixelBox> changed = ChangedPixels(last_, list);
    idleOnly_ = !changed.empty() && OnlyMotionDiffers(last_, list);
    if (idleOnly_ && motionWaits) {
        spare_ = std::move(list);
        return {};
    }
    // The last frame's pieces by who they are, to find where in a part the change begins.
    std::unordered_map<std::uint64_t, const FramePiece*> before;
    const auto unchanged = [&](const FramePiece& piece) {
        if (before.empty())
            for (const FramePiece& was : last_.items())
                before.emplace(was.id, &was);
        auto it = before.find(piece.id);
        return it != before.end() && it->second->look == piece.look &&
               it->second->motion == piece.motion && it->second->box == piece.box;
    };
    for (const PixelBox& box : changed) {
        if (box == list.bounds()) {
            paint(cr, box);
            continue;
        }
        // A part is drawn into an image of its own, placed where it lies in the picture, and
        // its middle copied in. A clip would cut the pieces' outlines at the part's edges and
        // shade the pixels next to the cut a little differently from the whole picture, and so
        // would the image's edge meeting a piece's own clip: the image holds whole each piece
        // with clips of its own, and the edge stays a few pixels outside what is copied.
        const PixelBox around =
            list.Uncut({box.x0 - kMargin, box.y0 - kMargin, box.x1 + kMargin, box.y1 + kMargin})
                .Within(list.bounds());
        cairo_surface_t* target = cairo_get_target(cr);
        cairo_surface_t* part = PartImage(around);
        cairo_surface_set_device_offset(part, -around.x0, -around.y0);
        cairo_t* c = cairo_create(part);
        if (fit.scale <= 0) {
            paint(c, around);
        } else {
            // The part's pieces in drawing order, each with the key of it and those before it
            // together, and the first that changed since the last frame: the part as it stood
            // before that one is kept, and drawing starts from what was kept when it fits. Only
            // the pieces that reach into the pixels copied are drawn: one that merely touches the
            // margin (a timer's text beside its bar, the bar grown whole around its moving edge)
            // cannot change them. The keys name exactly the pieces drawn, so a kept part is
            // restored only where it holds the same ones.
            std::vector<std::size_t> pieces;
            std::vector<std::uint64_t> keys;
            LookKey key;
            key.Add(fit.scale).Add(fit.x).Add(fit.y);
            std::size_t first = SIZE_MAX;
            for (std::size_t i = 0; i < list.items().size(); ++i) {
                const FramePiece& piece = list.items()[i];
                if (!piece.box.Overlaps(box)) continue;
                if (first == SIZE_MAX && !unchanged(piece)) first = pieces.size();
                pieces.push_back(i);
                key.Add(piece.id).Add(piece.look).Add(piece.motion);
                key.Add(piece.box.x0).Add(piece.box.y0).Add(piece.box.x1).Add(piece.box.y1);
                keys.push_back(key.value());
            }
            first = std::min(first, pieces.size());
            const std::size_t from = parts_.Restore(around, keys, part);
            Saved saved(c);
            if (from == 0) {
                SetColor(c, palette::kBars);
                cairo_paint(c);
            }
            cairo_translate(c, fit.x, fit.y);
            cairo_scale(c, fit.scale, fit.scale);
            cairo_rectangle(c, 0, 0, screen.x, screen.y);
            cairo_clip(c);
            for (std::size_t i = from; i < pieces.size(); ++i) {
                if (i == first && first > from) parts_.Keep(around, i, keys[i - 1], part);
                drawPiece(c, pieces[i]);
            }
            // The whole part is kept too: idle motion may come back to this step.
            if (pieces.size() > from) parts_.Keep(around, pieces.size(), keys.back(), part);
        }
        cairo_destroy(c);
        cairo_surface_flush(part);
        cairo_surface_flush(target);
        const int from = cairo_image_surface_get_stride(part);
        const int to = cairo_image_surface_get_stride(target);
        const unsigned char* source = cairo_image_surface_get_data(part);
        unsigned char* picture = cairo_image_surface_get_data(target);
        for (int y = box.y0; y < box.y1; ++y)
            std::memcpy(picture + static_cast<std::ptrdiff_t>(y) * to + box.x0 * 4,
                        source + static_cast<std::ptrdiff_t>(y - around.y0) * from +
                            (box.x0 - around.x0) * 4,
                        static_cast<std::size_t>(box.x1 - box.x0) * 4);
        cairo_surface_mark_dirty_rectangle(target, box.x0, box.y0, box.x1 - box.x0,
                                           box.y1 - box.y0);
        cairo_surface_destroy(part);
    }
    spare_ = std::move(last_);
    last_ = std::move(list);
    return changed;
}

}  // namespace slidegate
