// InterfaceRenderer.cpp: each laid-out widget's images and texts drawn over the world.
#include "app/render/InterfaceRenderer.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "app/render/Character.h"
#include "app/render/Draw.h"
#include "app/render/FramePieces.h"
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

/// Whether a node or one of its ancestors is a button the pointer holds down, remembered per
/// node for one frame: items come parents first, so each node's buttons are looked up once.
class HeldButtons {
  public:
    bool Of(const sg::Node* node) {
        if (!node) return false;
        if (auto it = held_.find(node); it != held_.end()) return it->second;
        const auto* button = node->GetComponent<sg::Button>();
        const bool held = (button && button->held) || Of(node->parent());
        held_.emplace(node, held);
        return held;
    }

  private:
    std::unordered_map<const sg::Node*, bool> held_;
};

/// A held button is drawn a little smaller and darker, so the press is seen.
sg::Rect Pressed(sg::Rect r) {
    const float inset = std::min(r.width, r.height) * 0.04f;
    return {r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset};
}

/// What an Image widget shows, kept apart from the widget so it can be drawn later.
struct ImageStyle {
    sg::Color color;
    double fill = 1;
    sg::FillMethod fillMethod = sg::FillMethod::Horizontal;
    double cornerRadius = 0;  // pixels
    std::string sprite;

    ImageStyle(const sg::Image& image, float scale)
        : color(image.color),
          fill(image.ClampedFill()),
          fillMethod(image.fillMethod),
          cornerRadius(image.cornerRadius * scale),
          sprite(image.sprite) {}
};

void DrawImage(cairo_t* cr, const ImageStyle& image, sg::Rect r, bool held) {
    const double fill = image.fill;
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
        RoundedRect(cr, r.x, r.y, r.width, r.height, image.cornerRadius);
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

/// The line where an image's fill ends, as a rectangle with no width (horizontal fill) or no
/// height (vertical): all of the image that moves when only its fill amount changes.
sg::Rect FillEdge(const ImageStyle& image, sg::Rect r) {
    const float fill = static_cast<float>(std::clamp(image.fill, 0.0, 1.0));
    if (image.fillMethod == sg::FillMethod::Horizontal)
        return {r.x + r.width * fill, r.y, 0, r.height};
    return {r.x, r.y + r.height * (1 - fill), r.width, 0};
}

/// A skeleton on an interface node is the game's character, as big as its rectangle allows.
void DrawSkeleton(cairo_t* cr, const CharacterLook& look, float lift, sg::Rect r) {
    const double size = std::min(r.width, r.height);

    Saved saved(cr);
    cairo_translate(cr, r.x + r.width / 2, r.y + r.height / 2 - lift * size);
    cairo_scale(cr, size, -size);  // characters are drawn y up
    DrawCharacter(cr, look);
}

/// The pixels a text may cover: its rectangle's width and a little more, and as many lines as
/// it wraps to, centred on the rectangle. The wrapped height is measured once per text and size.
sg::Rect TextReach(cairo_t* cr, const TextStyle& text, sg::Rect r, double scale) {
    static std::unordered_map<std::uint64_t, int> heights;
    const std::uint64_t key = LookKey()
                                  .Add(std::string_view(text.text))
                                  .Add(std::string_view(text.font))
                                  .Add(text.bold)
                                  .Add(text.fontSize * scale)
                                  .Add(r.width)
                                  .value();
    auto it = heights.find(key);
    if (it == heights.end()) {
        if (heights.size() > 4096) heights.clear();  // texts that change often (a timer)
        it = heights.emplace(key, WrappedTextHeight(cr, text, r, scale)).first;
    }
    // Glyphs overhang their advance a little: a third of the font's size is plenty.
    const float margin = text.fontSize * static_cast<float>(scale) / 3;
    const float height = std::max(r.height, static_cast<float>(it->second));
    return {r.x - margin, r.y + r.height / 2 - height / 2 - margin, r.width + 2 * margin,
            height + 2 * margin};
}

std::uint64_t KeyOf(const sg::Color& c) {
    return LookKey().Add(c.r).Add(c.g).Add(c.b).Add(c.a).value();
}

}  // namespace

void CollectInterface(cairo_t* cr, sg::Vec2 screen, FramePieces& list) {
    HeldButtons buttons;
    for (const sg::UiItem& item : sg::LayOutInterface(screen)) {
        const sg::Rect r = Flipped(item, screen);
        const bool held = buttons.Of(item.node);
        const sg::Rect drawn = held ? Pressed(r) : r;
        const float scale = item.scale;
        std::uint64_t part = 0;  // a node's components, in order
        const auto add = [&](sg::Rect reach, LookKey look, std::function<void(cairo_t*)> draw) {
            look.Add(drawn.x).Add(drawn.y).Add(drawn.width).Add(drawn.height).Add(held);
            list.Add(cr, LookKey().Add(item.node).Add(++part).value(), look.value(), reach.x,
                     reach.y, reach.x + reach.width, reach.y + reach.height, std::move(draw));
        };
        for (auto* image : item.node->GetComponents<sg::Image>())
            if (image->enabled()) {
                const ImageStyle style(*image, scale);
                add(r,
                    LookKey()
                        .Add(KeyOf(style.color))
                        .Add(static_cast<int>(style.fillMethod))
                        .Add(style.cornerRadius)
                        .Add(std::string_view(style.sprite)),
                    [style, drawn, held](cairo_t* c) { DrawImage(c, style, drawn, held); });
                // Part filled, it is clipped; icons draw through layers of their own.
                if (style.fill < 1 || !style.sprite.empty()) list.SetIntact();
                // A bar that fills or empties changes only where its edge moved.
                const sg::Rect edge = FillEdge(style, drawn);
                list.SetMotion(cr, LookKey().Add(style.fill).value(), edge.x, edge.y,
                               edge.x + edge.width, edge.y + edge.height);
            }
        for (auto* skeleton : item.node->GetComponents<sg::SkeletonAnimation>())
            if (skeleton->enabled()) {
                float lift = 0;
                const CharacterLook look = CelebrationLookOf(skeleton, lift);
                // The character may grow past its rectangle and jump out of it.
                const float size = std::min(drawn.width, drawn.height);
                add({drawn.x - size, drawn.y - 2 * size, drawn.width + 2 * size,
                     drawn.height + 3 * size},
                    LookKey().Add(KeyOf(look)).Add(lift),
                    [look, lift, drawn](cairo_t* c) { DrawSkeleton(c, look, lift, drawn); });
                list.SetIntact();
            }
        for (auto* text : item.node->GetComponents<sg::Text>())
            if (text->enabled()) {
                const TextStyle style = TextStyle::Of(*text);
                add(TextReach(cr, style, drawn, scale),
                    LookKey()
                        .Add(std::string_view(style.text))
                        .Add(std::string_view(style.font))
                        .Add(style.fontSize)
                        .Add(KeyOf(style.color))
                        .Add(static_cast<int>(style.alignment))
                        .Add(style.bold)
                        .Add(scale),
                    [style, drawn, scale](cairo_t* c) { DrawWrappedText(c, style, drawn, scale); });
            }
    }
}

}  // namespace slidegate
