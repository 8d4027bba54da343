// HudNoticeTest.cpp: the heart-unlock notice a level opens with sits in the HUD's top bar beside
// the hearts it speaks of, clear of the board, its text whole and readable on every screen.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/render/TextStyle.h"
#include "app/render/WidgetArt.h"
#include "app/session/GameSession.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/board/Level.h"
#include "game/board/LevelFile.h"

using namespace slidegate;

namespace {

const sg::UiItem* Named(const std::vector<sg::UiItem>& items, const std::string& name,
                        const std::string& parent) {
    for (const sg::UiItem& item : items)
        if (item.node->name == name && item.node->parent() && item.node->parent()->name == parent)
            return &item;
    return nullptr;
}

bool Inside(const sg::Rect& inner, const sg::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const sg::Rect& a, const sg::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

/// The board's cells on the screen (pixels, y up), walls included.
sg::Rect BoardOnScreen() {
    const auto* level = sg::Engine::Current().FindObjectOfType<Level>();
    const float half = level->CellSize() / 2;
    const sg::Vec3 a = level->CellCenter(0, 0);
    const sg::Vec3 b = level->CellCenter(level->file->cols - 1, level->file->rows - 1);
    const sg::Camera* camera = sg::Camera::main();
    const sg::Vec2 low =
        camera->WorldToScreenPoint({std::min(a.x, b.x) - half, std::min(a.y, b.y) - half});
    const sg::Vec2 high =
        camera->WorldToScreenPoint({std::max(a.x, b.x) + half, std::max(a.y, b.y) + half});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

TEST(HudNoticeTest, TheHeartUnlockNoticeSitsInTheTopBarClearOfTheBoard) {
    sg::Log::SetConsoleEnabled(false);
    // On a wide screen the board is framed by the screen's height and reaches up under the top
    // bar itself; there the notice covers no more of it than the bar does.
    const struct {
        int width, height;
        bool barClearOfBoard;
    } screens[] = {{540, 960, true},
                   {390, 844, true},
                   {1170, 2532, true},
                   {1536, 2048, true},
                   {1280, 720, false}};
    cairo_surface_t* measuring = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(measuring);
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        SessionOptions options;
        options.screenWidth = screen.width;
        options.screenHeight = screen.height;
        // Level 7: past the level that brings the locked hearts, so the notice opens it.
        options.recordFields = {{"tutorial", "false"}, {"mapLevel", "6"}};
        auto session = std::make_unique<GameSession>(options);
        ASSERT_TRUE(session->BootToLevel());
        session->Frame();  // the camera rig has followed the board
        const sg::Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
        const std::vector<sg::UiItem> items = sg::LayOutInterface(size);
        const sg::UiItem* notice = Named(items, "HeartUnlock", "Holder");
        const sg::UiItem* bar = Named(items, "TopBar", "Holder");
        const sg::UiItem* text = Named(items, "Text", "HeartUnlock");
        ASSERT_TRUE(notice && bar && text);

        EXPECT_TRUE(Inside(notice->rect, bar->rect));
        const sg::Rect board = BoardOnScreen();
        if (screen.barClearOfBoard) {
            EXPECT_FALSE(Overlap(bar->rect, board));
            EXPECT_FALSE(Overlap(notice->rect, board));
        }
        // The hearts stay in sight beside it.
        const sg::UiItem* hearts = Named(items, "Hearts", "TopBar");
        ASSERT_TRUE(hearts);
        EXPECT_FALSE(Overlap(notice->rect, hearts->rect));

        // Its words wrap within the text's box, inside the notice, at a size one can read.
        EXPECT_TRUE(Inside(text->rect, notice->rect));
        const auto* widget = text->node->GetComponent<sg::Text>();
        ASSERT_TRUE(widget);
        const TextStyle style = TextStyle::Of(*widget);
        EXPECT_LE(WrappedTextHeight(cr, style, text->rect, text->scale), text->rect.height);
        EXPECT_GE(style.fontSize * text->scale, 12);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(measuring);
    sg::Log::SetConsoleEnabled(true);
}
