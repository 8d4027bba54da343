// PageProbe.cpp: the game's state and button places, handed to the page as JSON text.
#include "web/PageProbe.h"

#include <emscripten/emscripten.h>

#include <string>

#include "app/headless/Snapshot.h"
#include "app/render/AdPlacement.h"
#include "engine/ui/UiLayout.h"
#include "game/ui/GameUI.h"
#include "game/ui/PanelFields.h"

namespace slidegate {
namespace {

double gCssPerPixel = 1;
int gScreenHeight = 0;
std::string gAnswer;

}  // namespace

void SetProbeScale(double cssPerPixel, int screenHeight) {
    gCssPerPixel = cssPerPixel;
    gScreenHeight = screenHeight;
}

}  // namespace slidegate

using slidegate::gAnswer;

extern "C" {

/// The runner's snapshot of this frame.
EMSCRIPTEN_KEEPALIVE const char* sg_probe_snapshot() {
    gAnswer = slidegate::TakeSnapshot().dump();
    return gAnswer.c_str();
}

/// {"x":..,"y":..} in page pixels at the middle of the full-screen advert's close button.
EMSCRIPTEN_KEEPALIVE const char* sg_probe_advert_close() {
    using namespace slidegate;
    const float width = static_cast<float>(sg::Engine::Current().screen().width);
    const sg::Rect close = AdCloseButton({width, static_cast<float>(gScreenHeight)});
    const double x = (close.x + close.width / 2) * gCssPerPixel;
    const double y = (gScreenHeight - close.y - close.height / 2) * gCssPerPixel;
    gAnswer = "{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + "}";
    return gAnswer.c_str();
}

/// {"x":..,"y":..} in page pixels at the middle of button "Panel.field" of a shown panel, or
/// "null" when no such button is on screen.
EMSCRIPTEN_KEEPALIVE const char* sg_probe_button(const char* name) {
    using namespace slidegate;
    gAnswer = "null";
    const std::string wanted(name);
    const auto dot = wanted.find('.');
    if (dot == std::string::npos) return gAnswer.c_str();
    auto* ui = sg::Engine::Current().FindObjectOfType<GameUI>();
    if (!ui) return gAnswer.c_str();
    for (UIElement* element : ui->ActiveElements) {
        if (element->ClassName() != wanted.substr(0, dot)) continue;
        PanelFields fields;
        element->VisitFields(fields);
        sg::Button* button = fields.Button(wanted.substr(dot + 1));
        if (!button) continue;
        const float width = static_cast<float>(sg::Engine::Current().screen().width);
        for (const sg::UiItem& item :
             sg::LayOutInterface({width, static_cast<float>(gScreenHeight)})) {
            if (item.node != button->node()) continue;
            const double x = (item.rect.x + item.rect.width / 2) * gCssPerPixel;
            const double y = (gScreenHeight - item.rect.y - item.rect.height / 2) * gCssPerPixel;
            gAnswer = "{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + "}";
        }
    }
    return gAnswer.c_str();
}
}
