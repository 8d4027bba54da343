// WebScene.cpp: pieces in their cells, coloured by kind and skin, then every laid-out widget.
#include "web/WebScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/render/AdPlacement.h"
#include "app/render/Palette.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/board/Level.h"
#include "game/board/Piece.h"
#include "sdk/App.h"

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

void PaintBoard(CanvasPainter& painter, sg::Vec2 screen) {
    sg::Camera* camera = sg::Camera::main();
    auto* level = sg::Engine::Current().FindObjectOfType<Level>();
    if (!camera || !level) return;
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
            painter.FillRoundedRect(tile, tile.width * 0.3, color);
            // Eyes, so the swiped block and the blocks read as the game's characters.
            const double eye = tile.width * 0.08;
            for (double side : {0.35, 0.65})
                painter.FillCircle(tile.x + tile.width * side, tile.y + tile.height * 0.42, eye,
                                   palette::kInk);
        } else {
            painter.FillRoundedRect(tile, tile.width * 0.12, color);
        }
    }
}

bool IsHeld(const sg::Node& node) {
    for (const sg::Node* n = &node; n; n = n->parent())
        if (const auto* button = n->GetComponent<sg::Button>(); button && button->held) return true;
    return false;
}

CanvasPainter::Align AlignOf(sg::TextAlign align) {
    switch (align) {
        case sg::TextAlign::Left:
            return CanvasPainter::Align::Left;
        case sg::TextAlign::Right:
            return CanvasPainter::Align::Right;
        default:
            return CanvasPainter::Align::Center;
    }
}

void PaintInterface(CanvasPainter& painter, sg::Vec2 screen) {
    for (const sg::UiItem& item : sg::LayOutInterface(screen)) {
        const sg::Rect r{item.rect.x, screen.y - item.rect.y - item.rect.height, item.rect.width,
                         item.rect.height};
        const bool held = IsHeld(*item.node);
        for (auto* image : item.node->GetComponents<sg::Image>()) {
            if (!image->enabled()) continue;
            const double fill = image->ClampedFill();
            if (fill <= 0) continue;
            sg::Rect shown = r;
            if (fill < 1) {
                if (image->fillMethod == sg::FillMethod::Horizontal)
                    shown.width *= static_cast<float>(fill);
                else {
                    shown.y += shown.height * static_cast<float>(1 - fill);
                    shown.height *= static_cast<float>(fill);
                }
            }
            sg::Color color = image->color;
            if (held) color = {color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, color.a};
            if (color.a > 0)
                painter.FillRoundedRect(shown, image->cornerRadius * item.scale, color);
            if (!image->sprite.empty()) {
                // An icon on a coloured card keeps a margin; a bare icon fills its rectangle.
                const float margin = image->color.a > 0 ? std::min(r.width, r.height) * 0.16f : 0;
                painter.Icon(image->sprite, {shown.x + margin, shown.y + margin,
                                             shown.width - 2 * margin, shown.height - 2 * margin});
            }
        }
        for (auto* text : item.node->GetComponents<sg::Text>())
            if (text->enabled() && !text->text.empty())
                painter.Text(text->text, r, text->fontSize * item.scale, text->bold,
                             AlignOf(text->alignment), text->color, text->font);
    }
}

/// The banners and MREC as labelled test boxes at their anchors.
void PaintBanners(CanvasPainter& painter, sg::Vec2 screen) {
    const auto& network = sdk::App::DefaultInstance().adMediation();
    const double s = AdScale(screen);
    for (sdk::AdFormat format :
         {sdk::AdFormat::Banner, sdk::AdFormat::CollapsibleBanner, sdk::AdFormat::Mrec}) {
        if (!BannerVisible(network, format)) continue;
        const sg::Rect r = BannerRect(network, format, screen);
        painter.FillRect(r, sg::Color::Hex(0xffd166));
        const float rim = static_cast<float>(6 * s);
        painter.FillRect({r.x + rim, r.y + rim, r.width - 2 * rim, r.height - 2 * rim},
                         sg::Color::Hex(0x1f2a44));
        const char* title = format == sdk::AdFormat::Mrec                ? "TEST MREC"
                            : format == sdk::AdFormat::CollapsibleBanner ? "TEST COLLAPSIBLE BANNER"
                                                                         : "TEST BANNER";
        const double size = std::min(44 * s, r.height * 0.3);
        painter.Text(title, {r.x, r.y, r.width, r.height * 0.6f}, size, true,
                     CanvasPainter::Align::Center, sg::Color::Hex(0xffd166));
        painter.Text("Simulated ad network - unit " + network.UnitOf(format),
                     {r.x, r.y + r.height * 0.45f, r.width, r.height * 0.5f}, size * 0.7, false,
                     CanvasPainter::Align::Center, sg::Color{1, 1, 1, 0.75f});
    }
}

/// The full-screen advert on screen, if any: what it is, its countdown and its close button.
void PaintAdvert(CanvasPainter& painter, sg::Vec2 screen) {
    const auto& ad = sdk::App::DefaultInstance().adMediation().onScreen();
    if (!ad) return;
    const double s = AdScale(screen);
    painter.FillRect({0, 0, screen.x, screen.y}, sg::Color(0.11f, 0.12f, 0.23f, 0.96f));
    const float cardW = static_cast<float>(900 * s), cardH = static_cast<float>(760 * s);
    const sg::Rect card{screen.x / 2 - cardW / 2, screen.y / 2 - cardH / 2, cardW, cardH};
    painter.FillRoundedRect(card, 48 * s, sg::Color{1, 1, 1, 0.10f});
    const auto line = [&](const std::string& text, double y, double size, bool bold, sg::Color c) {
        painter.Text(text,
                     {card.x, static_cast<float>(card.y + (y - size) * s), card.width,
                      static_cast<float>(2 * size * s)},
                     size * s, bold, CanvasPainter::Align::Center, c);
    };
    const char* title = ad->format == sdk::AdFormat::Rewarded  ? "Rewarded video"
                        : ad->format == sdk::AdFormat::AppOpen ? "App-open advert"
                                                               : "Interstitial";
    line("TEST ADVERT", 130, 96, true, sg::Color::Hex(0xffd166));
    line(title, 280, 72, true, sg::Color{1, 1, 1, 1});
    line("Simulated ad network", 390, 46, false, sg::Color{1, 1, 1, 0.75f});
    line("Unit " + ad->adUnitId, 470, 40, false, sg::Color{1, 1, 1, 0.75f});
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, ad->secondsLeft) - 1e-9));
    line(seconds > 0 ? "Ends in " + std::to_string(seconds) + " s"
                     : (ad->rewarded ? "Reward earned" : "Finished"),
         620, 64, true, sg::Color{1, 1, 1, 1});
    const sg::Rect close = AdCloseButton(screen);
    const double cx = close.x + close.width / 2, cy = screen.y - close.y - close.height / 2;
    painter.FillCircle(cx, cy, close.width / 2, sg::Color{1, 1, 1, 0.9f});
    painter.FillCircle(cx, cy, close.width / 2 - 6 * s, sg::Color{0, 0, 0, 0.55f});
    painter.Text("X",
                 {close.x, static_cast<float>(cy - close.height / 2), close.width, close.height},
                 close.height * 0.5, true, CanvasPainter::Align::Center, sg::Color{1, 1, 1, 0.9f});
}

}  // namespace

void PaintFrame(CanvasPainter& painter, sg::Vec2 screen) {
    painter.FillRect({0, 0, screen.x, screen.y}, palette::kSkyBottom);
    PaintBoard(painter, screen);
    PaintInterface(painter, screen);
    PaintBanners(painter, screen);
    PaintAdvert(painter, screen);
    painter.Paint();
}

}  // namespace slidegate
