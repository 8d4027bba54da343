// InterfaceRenderer.cpp: each laid-out widget's images and texts drawn over the world.
#include "app/render/InterfaceRenderer.h"

#include "app/render/Draw.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace slidegate {
namespace {

/// The item's rectangle in pixels with y down.
sg::Rect Flipped(const sg::UiItem& item, sg::Vec2 screen) {
    const sg::Rect& r = item.rect;
    return {r.x, screen.y - r.y - r.height, r.width, r.height};
}

void DrawImage(cairo_t* cr, const sg::Image& image, const sg::UiItem& item, sg::Rect r) {
    const double fill = image.ClampedFill();
    if (fill <= 0 || image.color.a <= 0) return;
    Saved saved(cr);
    if (fill < 1) {
        if (image.fillMethod == sg::FillMethod::Horizontal)
            cairo_rectangle(cr, r.x, r.y, r.width * fill, r.height);
        else
            cairo_rectangle(cr, r.x, r.y + r.height * (1 - fill), r.width, r.height * fill);
        cairo_clip(cr);
    }
    RoundedRect(cr, r.x, r.y, r.width, r.height, image.cornerRadius * item.scale);
    SetColor(cr, image.color);
    cairo_fill(cr);
}

void DrawLabel(cairo_t* cr, const sg::Text& text, const sg::UiItem& item, sg::Rect r) {
    if (text.text.empty() || text.color.a <= 0) return;
    Saved saved(cr);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    SetColor(cr, text.color);
    const double size = text.fontSize * item.scale;
    const double y = r.y + r.height / 2;
    switch (text.alignment) {
        case sg::TextAlign::Left:
            DrawText(cr, text.text, r.x, y, size, text.bold, TextAnchor::Left);
            break;
        case sg::TextAlign::Center:
            DrawText(cr, text.text, r.x + r.width / 2, y, size, text.bold, TextAnchor::Center);
            break;
        case sg::TextAlign::Right:
            DrawText(cr, text.text, r.x + r.width, y, size, text.bold, TextAnchor::Right);
            break;
    }
}

}  // namespace

void DrawInterface(cairo_t* cr, sg::Vec2 screen) {
    for (const sg::UiItem& item : sg::LayOutInterface(screen)) {
        const sg::Rect r = Flipped(item, screen);
        for (auto* image : item.node->GetComponents<sg::Image>())
            if (image->enabled()) DrawImage(cr, *image, item, r);
        for (auto* text : item.node->GetComponents<sg::Text>())
            if (text->enabled()) DrawLabel(cr, *text, item, r);
    }
}

}  // namespace slidegate
