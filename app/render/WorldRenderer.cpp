// WorldRenderer.cpp: the board's commands on cairo: the still layer kept in an image, the
// pieces over it each in its node's frame.
#include "app/render/WorldRenderer.h"

#include "app/render/CairoReplay.h"
#include "app/render/Draw.h"
#include "app/render/FramePieces.h"

namespace slidegate {

WorldRenderer::~WorldRenderer() {
    if (still_) cairo_surface_destroy(still_);
}

void WorldRenderer::Collect(cairo_t* cr, sg::Vec2 screen, double now, double step,
                            FramePieces& list) {
    Saved saved(cr);
    cairo_matrix_t screenMatrix;
    cairo_get_matrix(cr, &screenMatrix);
    const bool board = drawing_.Look(screen);
    cairo_matrix_t view = screenMatrix;
    if (board) {
        const BoardView& seen = drawing_.view();
        cairo_translate(cr, screen.x / 2, screen.y / 2);
        cairo_scale(cr, seen.pixelsPerUnit, -seen.pixelsPerUnit);
        cairo_translate(cr, -seen.eye.x, -seen.eye.y);
        cairo_get_matrix(cr, &view);
    }

    // The sky and the still board are drawn once into an image of the target's size and copied
    // where the frame is drawn again, until the view, the target's size or the board changes.
    cairo_surface_t* target = cairo_get_target(cr);
    const StillKey key{
        cairo_image_surface_get_width(target),
        cairo_image_surface_get_height(target),
        drawing_.StillPieces(),
        {screenMatrix.xx, screenMatrix.yx, screenMatrix.xy, screenMatrix.yy, screenMatrix.x0,
         screenMatrix.y0, view.xx, view.yx, view.xy, view.yy, view.x0, view.y0}};
    sg::Node* levelNode = drawing_.board();
    if (!still_ || !(key == stillKey_) || stillLevel_.get() != levelNode) {
        if (still_) cairo_surface_destroy(still_);
        still_ =
            cairo_surface_create_similar_image(target, CAIRO_FORMAT_RGB24, key.width, key.height);
        cairo_t* layer = cairo_create(still_);
        cairo_set_matrix(layer, &screenMatrix);
        DrawList sky;
        DrawSky(sky, screen);
        Replay(layer, sky);
        if (board) {
            cairo_set_matrix(layer, &view);
            DrawList still;
            drawing_.DrawStill(still);
            Replay(layer, still);
        }
        cairo_destroy(layer);
        stillKey_ = key;
        stillLevel_ = levelNode;
        ++stillVersion_;
    }
    {
        Saved copy(cr);
        cairo_identity_matrix(cr);
        cairo_surface_t* still = still_;
        list.AddEverywhere(cr, LookKey().Add(this).value(), stillVersion_, [still](cairo_t* c) {
            cairo_set_source_surface(c, still, 0, 0);
            cairo_paint(c);
        });
    }
    drawing_.ForEachPiece(
        now,
        [&](WorldPiece& piece) {
            Saved inFrame(cr);
            Transform(cr, piece.frame);
            const double r = piece.reach;
            list.Add(cr, piece.id, piece.look, -r, -r, r, r, ReplayOf(std::move(piece.draw)));
            // A piece drawn through layers of its own changes from frame to frame (an effect,
            // a piece being swallowed): a picture of it would not be used again, and it is
            // never cut. Any other piece copied from a picture is never cut either.
            if (piece.intact) {
                list.SetIntact();
            } else if (piece.glides) {
                const DrawList::Matrix& p = piece.pose;
                cairo_matrix_t pose;
                cairo_matrix_init(&pose, p.xx, p.yx, p.xy, p.yy, p.x0, p.y0);
                list.SetGlide(piece.stillLook, pose, ReplayOf(std::move(piece.drawStill)));
            } else {
                list.SetSprite(piece.look);
            }
            if (piece.moves) {
                const sg::Rect& m = piece.motionBox;
                list.SetMotion(cr, piece.motion, m.x, m.y, m.x + m.width, m.y + m.height);
            }
        },
        step);
}

}  // namespace slidegate
