// WebScene.cpp: pieces in their cells, coloured by kind and skin, the interface as the window
// draws it, then the overlays.
#include "web/WebScene.h"

#include <algorithm>

#include "app/render/InterfaceDrawing.h"
#include "app/render/Overlays.h"
#include "app/render/Palette.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/board/Level.h"
#include "game/board/LevelFile.h"
#include "game/board/Piece.h"

namespace slidegate {
namespace {

sg::Color KindColor(const Piece& piece, const sg::Node& node) {
    if (piece.kind == "Player" || piece.kind == "Block") {
        const auto* body = node.GetComponent<sg::SkeletonAnimation>();
        return SkinPalette(body ? body->skinName() : "").base;
    }
    if (piece.kind == "Wall") return palette::kWall;
    if (piece.kind == "Door" || piece.kind == "LockDoor") return palette::kDoorFrame;
    if (piece.kind == "Stone") return palette::kStone;
    if (piece.kind == "Sand") return palette::kSand;
    if (piece.kind == "WoodBlock") return palette::kWood;
    if (piece.kind == "Spring") return palette::kSpring;
    if (piece.kind == "Button") return palette::kButton;
    return palette::kMetal;
}

/// Floor and fixed pieces first, moving ones on top.
int Layer(const Piece& piece) {
    if (piece.kind == "Player") return 3;
    if (piece.kind == "Block" || piece.kind == "WoodBlock") return 2;
    if (piece.kind == "Button" || piece.kind == "Sand") return 0;
    return 1;
}

/// A rounded rectangle filled with one colour.
void Fill(DrawList& list, sg::Rect r, double radius, sg::Color color) {
    list.RoundedRect(r.x, r.y, r.width, r.height, radius);
    list.SetColor(color);
    list.Fill();
}

void PaintBoard(DrawList& list, sg::Vec2 screen) {
    sg::Camera* camera = sg::Camera::main();
    auto* level = sg::Engine::Current().FindObjectOfType<Level>();
    if (!camera || !level) return;
    // The floor: a checker of light cells wherever the level file uses the board.
    if (const LevelFile* file = level->file.get()) {
        const sg::Node& frame = *level->node();
        for (int row = 0; row < file->rows; ++row)
            for (int col = 0; col < file->cols; ++col) {
                if (file->BoardAt(col, row) == ' ' && file->FloorAt(col, row) == ' ') continue;
                const float y = static_cast<float>(file->rows - 1 - row);
                const sg::Vec2 low =
                    camera->WorldToScreenPoint(frame.TransformPoint({col - 0.5f, y - 0.5f}));
                const sg::Vec2 high =
                    camera->WorldToScreenPoint(frame.TransformPoint({col + 0.5f, y + 0.5f}));
                // A hair larger than the cell, so neighbours meet without a seam.
                list.Rectangle(low.x - 0.5f, screen.y - high.y - 0.5f, high.x - low.x + 1,
                               high.y - low.y + 1);
                list.SetColor((col + row) % 2 == 0 ? palette::kFloorA : palette::kFloorB);
                list.Fill();
            }
    }
    std::vector<std::pair<Piece*, sg::Node*>> pieces;
    level->node()->Walk(
        [&](sg::Node& n) {
            if (!n.activeSelf()) return false;
            if (auto* piece = n.GetComponent<Piece>()) pieces.emplace_back(piece, &n);
            return true;
        },
        true);
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
        return Layer(*a.first) < Layer(*b.first);
    });
    for (const auto& [piece, node] : pieces) {
        const sg::Vec3 at = node->position();
        const float half = std::abs(node->lossyScale().x) / 2;
        const sg::Vec2 low = camera->WorldToScreenPoint({at.x - half, at.y - half});
        const sg::Vec2 high = camera->WorldToScreenPoint({at.x + half, at.y + half});
        const sg::Rect cell{low.x, screen.y - high.y, high.x - low.x, high.y - low.y};
        const float inset = cell.width * 0.06f;
        const sg::Rect tile{cell.x + inset, cell.y + inset, cell.width - 2 * inset,
                            cell.height - 2 * inset};
        const sg::Color color = KindColor(*piece, *node);
        if (piece->kind == "Player" || piece->kind == "Block") {
            Fill(list, tile, tile.width * 0.3, color);
            // Eyes, so the swiped block and the blocks read as the game's characters.
            const double eye = tile.width * 0.08;
            for (double side : {0.35, 0.65})
                list.Circle(tile.x + tile.width * side, tile.y + tile.height * 0.42, eye);
            list.SetColor(palette::kInk);
            list.Fill();
        } else {
            Fill(list, tile, tile.width * 0.12, color);
        }
    }
}

/// The interface's pieces as the window draws them. The page repaints the whole frame, so no
/// piece's reach is needed and texts are not measured.
void PaintInterface(DrawList& list, sg::Vec2 screen) {
    ForEachInterfacePiece(
        screen, [](const TextStyle&, sg::Rect, double) { return 0; },
        [&](InterfacePiece& piece) { list.Append(piece.drawing); });
}

}  // namespace

void PaintFrame(DrawList& list, sg::Vec2 screen) {
    list.Rectangle(0, 0, screen.x, screen.y);
    list.SetColor(palette::kSkyBottom);
    list.Fill();
    PaintBoard(list, screen);
    PaintInterface(list, screen);
    DrawOverlays(list, screen);
}

}  // namespace slidegate
