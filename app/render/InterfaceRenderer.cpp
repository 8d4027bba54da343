// InterfaceRenderer.cpp: each laid-out widget's images and texts drawn over the world.
#include "app/render/InterfaceRenderer.h"

#include <algorithm>

#include "app/render/Character.h"
#include "app/render/Draw.h"
#include "app/render/WidgetArt.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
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

/// Whether the node or one of its ancestors is a button the pointer holds down.
bool IsHeld(const sg::Node& node) {
    for (const sg::Node* n = &node; n; n = n->parent())
        if (const auto* button = n->GetComponent<sg::Button>(); button && button->held) return true;
    return false;
}

/// A held button is drawn a little smaller and darker, so the press is seen.
sg::Rect Pressed(sg::Rect r) {
    const float inset = std::min(r.width, r.height) * 0.04f;
    return {r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset};
}

void DrawImage(cairo_t* cr, const sg::Image& image, const sg::UiItem& item, sg::Rect r, bool held) {
    const double fill = image.ClampedFill();
    if (fill <= 0) return;
    Saved saved(cr);
    if (fill < 1) {
        if (image.fillMethod == sg::FillMethod::Horizontal)
            cairo_rectangle(cr, r.x, r.y, r.width * fill, r.height);
        else
            cairo_rectangle(cr, r.x, r.y + r.height * (1 - fill), r.width, r.height * fill);
        cairo_clip(cr);
    }
    if (image.color.a > 0) {
        RoundedRect(cr, r.x, r.y, r.width, r.height, image.cornerRadius * item.scale);
        SetColor(cr, held ? Shade(image.color, -0.18f) : image.color);
        cairo_fill(cr);
    }
    if (!image.sprite.empty()) {
        // An icon on a coloured card keeps a margin; a bare icon fills its rectangle.
        const float margin = image.color.a > 0 ? std::min(r.width, r.height) * 0.16f : 0;
        DrawIcon(cr, image.sprite,
                 {r.x + margin, r.y + margin, r.width - 2 * margin, r.height - 2 * margin});
    }
}

/// A skeleton on an interface node is the game's character, as big as its rectangle allows.
void DrawSkeleton(cairo_t* cr, sg::SkeletonAnimation& skeleton, sg::Rect r) {
    float lift = 0;
    const CharacterLook look = CelebrationLookOf(&skeleton, lift);
    const double size = std::min(r.width, r.height);

    Saved saved(cr);
    cairo_translate(cr, r.x + r.width / 2, r.y + r.height / 2 - lift * size);
    cairo_scale(cr, size, -size);  // characters are drawn y up
    DrawCharacter(cr, look);
}

}  // namespace

void DrawInterface(cairo_t* cr, sg::Vec2 screen) {
    for (const sg::UiItem& item : sg::LayOutInterface(screen)) {
        const sg::Rect r = Flipped(item, screen);
        const bool held = IsHeld(*item.node);
        const sg::Rect drawn = held ? Pressed(r) : r;
        for (auto* image : item.node->GetComponents<sg::Image>())
            if (image->enabled()) DrawImage(cr, *image, item, drawn, held);
        for (auto* skeleton : item.node->GetComponents<sg::SkeletonAnimation>())
            if (skeleton->enabled()) DrawSkeleton(cr, *skeleton, drawn);
        for (auto* text : item.node->GetComponents<sg::Text>())
            if (text->enabled()) DrawWrappedText(cr, *text, drawn, item.scale);
    }
}

}  // namespace slidegate
