// StoreNotice.cpp: laid out on the 1080 x 1920 reference screen, scaled to the real one.
#include "app/render/StoreNotice.h"

#include <algorithm>

#include "app/render/LookKey.h"
#include "engine/store/KeyValueStore.h"

namespace slidegate {

void DrawStoreNotice(DrawList& list, sg::Vec2 screen) {
    const std::string& text = sg::Prefs::Problem();
    if (text.empty()) return;
    list.Save();
    const double s = std::min(screen.x / 1080.0, screen.y / 1920.0);
    // Low on the screen, above the banner's strip, where it hides nothing of the board or HUD.
    const double width = std::min(screen.x - 40 * s, 1000 * s), height = 70 * s;
    const double x = (screen.x - width) / 2, y = screen.y - 240 * s - height;
    list.RoundedRect(x, y, width, height, height / 2);
    list.SetColor(sg::Color{0.55f, 0.08f, 0.08f, 0.92f});
    list.Fill();
    list.SetColor(sg::Color{1, 1, 1, 1});
    list.Text(text, screen.x / 2, y + height / 2, 30 * s, true, TextAnchor::Center);
    list.Restore();
}

std::uint64_t StoreNoticeLook() {
    const std::string& text = sg::Prefs::Problem();
    return text.empty() ? 0 : LookKey().Add(std::string_view(text)).value() | 1;
}

}  // namespace slidegate
