// Hud.cpp: laid out on the interface's 1080 x 1920 reference screen, scaled to the real one.
#include "app/render/Hud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/render/Character.h"
#include "app/render/Draw.h"
#include "app/render/Palette.h"
#include "engine/core/Engine.h"
#include "game/board/Level.h"
#include "game/board/LevelMananger.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "game/ui/GameUI.h"

namespace slidegate {
namespace {

// The units of every position and size in the helpers below. DrawHud sets one scale for them, so
// they never look at the real screen.
constexpr double kRefWidth = 1080, kRefHeight = 1920;

void Heart(cairo_t* cr, double x, double y, double size, bool full) {
    Saved saved(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, -1);  // marks are drawn y up
    DrawMark(cr, Mark::Heart, size, full ? palette::kHeart : sg::Color{1, 1, 1, 0.12f},
             full ? Shade(palette::kHeart, -0.45f) : sg::Color{1, 1, 1, 0.55f});
}

// While level 5 is played mapLevel is 4 and 4 + 1 is shown; once it is won mapLevel is already 5
// and is shown as it stands.
void TopLine(cairo_t* cr, const UserData& user, bool won) {
    RoundedRect(cr, 40, 50, kRefWidth - 80, 120, 60);
    SetColor(cr, palette::kBars.WithAlpha(0.55f));
    cairo_fill(cr);
    SetColor(cr, {1, 1, 1, 1});
    // Winning moves the progress on at once; the board still shows the level just won.
    const int number = user.mapLevel + (won ? 0 : 1);
    DrawText(cr, "LEVEL " + std::to_string(number), 100, 110, 58, true, TextAnchor::Left);
    // Hearts held above the maximum still get a slot, and eight is the limit so that the row stays
    // clear of the level text. The last slot is fixed at x 970 and the others go left from it:
    // three slots stand at 798, 884 and 970.
    const int slots = std::clamp(std::max(user.currentMaxHearts, user.currentHearts), 0, 8);
    for (int i = 0; i < slots; ++i)
        Heart(cr, kRefWidth - 110 - (slots - 1 - i) * 86, 112, 70, i < user.currentHearts);
}

void Title(cairo_t* cr, double now) {
    SetColor(cr, {1, 1, 1, 1});
    DrawText(cr, "SLIDEGATE", kRefWidth / 2, 700, 150, true, TextAnchor::Center);
    SetColor(cr, {1, 1, 1, 0.7f});
    DrawText(cr, "swipe the block, push the colours out", kRefWidth / 2, 820, 44, false,
             TextAnchor::Center);
    const char* skins[] = {"red", "yellow", "blue"};
    for (int i = 0; i < 3; ++i) {
        Saved saved(cr);
        // The negative half of the sine is cut to 0, so each character stands still for half of
        // its 1.57 second cycle. The 0.9 makes each one jump about 0.23 seconds after its left
        // neighbour.
        const double hop = std::max(0.0, std::sin(now * 4 - i * 0.9)) * 30;
        cairo_translate(cr, kRefWidth / 2 + (i - 1) * 220, 1080 - hop);
        cairo_scale(cr, 170, -170);
        CharacterLook look;
        look.colors = SkinPalette(skins[i]);
        look.isPlayer = i == 1;
        look.expression = i == 1 ? Expression::Laugh : Expression::Calm;
        look.phase = static_cast<float>(now);
        DrawCharacter(cr, look);
    }
}

}  // namespace

void DrawHud(cairo_t* cr, sg::Vec2 screen, double now) {
    sg::Engine& engine = sg::Engine::Current();
    // Tested before anything is drawn, so an open panel replaces both the top line and the title.
    if (auto* ui = engine.FindObjectOfType<GameUI>(); ui && ui->ActiveCount() > 0) return;
    Saved saved(cr);
    // The smaller ratio keeps the whole reference screen visible. On 2160 x 1920 the scale is
    // min(2, 1) = 1 and the layout moves 540 pixels right to the middle; spare height is left at
    // the bottom.
    const double scale = std::min(screen.x / kRefWidth, screen.y / kRefHeight);
    cairo_translate(cr, (screen.x - kRefWidth * scale) / 2, 0);
    cairo_scale(cr, scale, scale);
    auto* level = engine.FindObjectOfType<Level>();
    if (!level) {
        Title(cr, now);
        return;
    }
    auto* manager = engine.FindObjectOfType<LevelMananger>();
    // Without a manager the level counts as not yet won.
    const bool won = manager && manager->_state == GameStates::End;
    if (Game::Data) TopLine(cr, Game::Data->Load<UserData>(), won);
}

}  // namespace slidegate
