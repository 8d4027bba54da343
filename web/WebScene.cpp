// WebScene.cpp: the board and the interface drawn by the window's own code into the list, and
// the overlays over them.
#include "web/WebScene.h"

#include "app/render/InterfaceDrawing.h"
#include "app/render/Overlays.h"

namespace slidegate {
namespace {

/// From screen pixels (y down) to the board's units (y up) as the camera sees them.
void ApplyView(DrawList& list, sg::Vec2 screen, const BoardView& view) {
    list.Translate(screen.x / 2, screen.y / 2);
    list.Scale(view.pixelsPerUnit, -view.pixelsPerUnit);
    list.Translate(-view.eye.x, -view.eye.y);
}

}  // namespace

void WebScene::Paint(DrawList& list, sg::Vec2 screen, double now) {
    const bool board = world_.Look(screen);
    const BoardView view = board ? world_.view() : BoardView{};
    if (stillVersion_ == 0 || !(screen == stillScreen_) || !(view == stillView_) ||
        world_.StillPieces() != stillPieces_ || stillBoard_.get() != world_.board()) {
        still_.Clear();
        DrawSky(still_, screen);
        if (board) {
            DrawList::Kept kept(still_);
            ApplyView(still_, screen, view);
            world_.DrawStill(still_);
        }
        ++stillVersion_;
        stillScreen_ = screen;
        stillView_ = view;
        stillPieces_ = world_.StillPieces();
        stillBoard_ = world_.board();
    }
    list.Sprite(stillVersion_, still_);
    if (board) {
        DrawList::Kept kept(list);
        ApplyView(list, screen, view);
        world_.ForEachPiece(now, [&](WorldPiece& piece) {
            DrawList::Kept inFrame(list);
            list.Transform(piece.frame);
            if (piece.draw) piece.draw(list);
        });
    }
    // The page repaints the whole frame, so no piece's reach is needed and texts are not
    // measured.
    ForEachInterfacePiece(
        screen, [](const TextStyle&, sg::Rect, double) { return 0; },
        [&](InterfacePiece& piece) {
            if (piece.draw) piece.draw(list);
        },
        interfaceLayout_);
    DrawOverlays(list, screen);
}

}  // namespace slidegate
