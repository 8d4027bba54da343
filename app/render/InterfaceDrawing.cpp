// InterfaceDrawing.cpp: each laid-out widget's images and texts as commands; a held button's
// are a little smaller and darker.
#include "app/render/InterfaceDrawing.h"

#include <algorithm>
#include <string>

#include "app/render/Character.h"
#include "app/render/LookKey.h"
#include "app/render/Palette.h"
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

/// Whether a node or one of its ancestors is a button the pointer holds down. Asked up the
/// node's few ancestors at each item rather than remembered in a table, which would ask for
/// memory for every item at every look.
bool Held(const sg::Node* node) {
    for (; node; node = node->parent())
        if (const auto* button = node->GetComponent<sg::Button>(); button && button->held)
            return true;
    return false;
}

/// A held button is drawn a little smaller and darker, so the press is seen.
sg::Rect Pressed(sg::Rect r) {
    const float inset = std::min(r.width, r.height) * 0.04f;
    return {r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset};
}

/// What an Image widget shows.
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

void DrawImage(DrawList& list, const ImageStyle& image, sg::Rect r, bool held) {
    const double fill = image.fill;
    if (fill <= 0) return;
    list.Save();
    if (fill < 1) {
        if (image.fillMethod == sg::FillMethod::Horizontal)
            list.Rectangle(r.x, r.y, r.width * fill, r.height);
        else
            list.Rectangle(r.x, r.y + r.height * (1 - fill), r.width, r.height * fill);
        list.Clip();
    }
    if (image.color.a > 0) {
        list.RoundedRect(r.x, r.y, r.width, r.height, image.cornerRadius);
        list.SetColor(held ? Shade(image.color, -0.18f) : image.color);
        list.Fill();
    }
    if (!image.sprite.empty()) {
        // An icon on a coloured card keeps a margin; a bare icon fills its rectangle.
        const float margin = image.color.a > 0 ? std::min(r.width, r.height) * 0.16f : 0;
        list.Icon(image.sprite,
                  {r.x + margin, r.y + margin, r.width - 2 * margin, r.height - 2 * margin});
    }
    list.Restore();
}

/// A skeleton on an interface node is the game's character, as big as its rectangle allows.
void DrawSkeleton(DrawList& d, const CharacterLook& look, float lift, sg::Rect r) {
    const double size = std::min(r.width, r.height);

    DrawList::Kept kept(d);
    d.Translate(r.x + r.width / 2, r.y + r.height / 2 - lift * size);
    d.Scale(size, -size);  // characters are drawn y up
    DrawCharacter(d, look);
}

/// The line where an image's fill ends, as a rectangle with no width (horizontal fill) or no
/// height (vertical): all of the image that moves when only its fill amount changes.
sg::Rect FillEdge(const ImageStyle& image, sg::Rect r) {
    const float fill = static_cast<float>(std::clamp(image.fill, 0.0, 1.0));
    if (image.fillMethod == sg::FillMethod::Horizontal)
        return {r.x + r.width * fill, r.y, 0, r.height};
    return {r.x, r.y + r.height * (1 - fill), r.width, 0};
}

/// The pixels a text may cover: its rectangle's width and a little more, and as many lines as
/// it wraps to, centred on the rectangle.
sg::Rect TextReach(const TextHeight& measure, const TextStyle& text, sg::Rect r, double scale) {
    // Glyphs overhang their advance a little: a third of the font's size is plenty.
    const float margin = text.fontSize * static_cast<float>(scale) / 3;
    const float height = std::max(r.height, static_cast<float>(measure(text, r, scale)));
    return {r.x - margin, r.y + r.height / 2 - height / 2 - margin, r.width + 2 * margin,
            height + 2 * margin};
}

/// Hands each enabled component of type T on `node` to `f`, in order, without listing them
/// first: the interface is walked at every look.
template <class T, class F>
void ForEachShown(const sg::Node& node, F f) {
    for (const auto& c : node.components())
        if (T* t = sg::Node::As<T>(c.get()); t && !c->IsDestroyPending() && t->enabled()) f(t);
}

std::uint64_t KeyOf(const sg::Color& c) {
    return LookKey().Add(c.r).Add(c.g).Add(c.b).Add(c.a).value();
}

}  // namespace

void ForEachInterfacePiece(sg::Vec2 screen, const TextHeight& height,
                           const std::function<void(InterfacePiece&)>& visit,
                           std::vector<sg::UiItem>& layout) {
    InterfacePiece piece;
    sg::LayOutInterface(screen, layout);
    for (const sg::UiItem& item : layout) {
        const sg::Rect r = Flipped(item, screen);
        const bool held = Held(item.node);
        const sg::Rect drawn = held ? Pressed(r) : r;
        const float scale = item.scale;
        std::uint64_t part = 0;  // a node's components, in order
        const auto start = [&](sg::Rect reach) {
            piece = InterfacePiece{};
            piece.id = LookKey().Add(item.node).Add(++part).value();
            piece.reach = reach;
        };
        // Where and how held it is drawn is part of every piece's look.
        const auto finish = [&](LookKey look) {
            piece.look =
                look.Add(drawn.x).Add(drawn.y).Add(drawn.width).Add(drawn.height).Add(held).value();
            visit(piece);
        };
        ForEachShown<sg::Image>(*item.node, [&](sg::Image* image) {
            const ImageStyle style(*image, scale);
            start(r);
            // Part filled, it is clipped; icons draw through layers of their own.
            piece.intact = style.fill < 1 || !style.sprite.empty();
            // A bar that fills or empties changes only where its edge moved.
            piece.moves = true;
            piece.motion = LookKey().Add(style.fill).value();
            piece.motionBox = FillEdge(style, drawn);
            piece.draw = [style, drawn, held](DrawList& d) { DrawImage(d, style, drawn, held); };
            finish(LookKey()
                       .Add(KeyOf(style.color))
                       .Add(static_cast<int>(style.fillMethod))
                       .Add(style.cornerRadius)
                       .Add(std::string_view(style.sprite)));
        });
        ForEachShown<sg::SkeletonAnimation>(*item.node, [&](sg::SkeletonAnimation* skeleton) {
            float lift = 0;
            const CharacterLook look = CelebrationLookOf(skeleton, lift);
            // The character may grow past its rectangle and jump out of it.
            const float size = std::min(drawn.width, drawn.height);
            start({drawn.x - size, drawn.y - 2 * size, drawn.width + 2 * size,
                   drawn.height + 3 * size});
            piece.draw = [look, lift, drawn](DrawList& d) { DrawSkeleton(d, look, lift, drawn); };
            piece.intact = true;
            finish(LookKey().Add(KeyOf(look)).Add(lift));
        });
        ForEachShown<sg::Text>(*item.node, [&](sg::Text* text) {
            const TextStyle style = TextStyle::Of(*text);
            start(TextReach(height, style, drawn, scale));
            if (!style.text.empty() && style.color.a > 0)
                piece.draw = [style, drawn, scale](DrawList& d) {
                    d.WrappedText(style, drawn, scale);
                };
            finish(LookKey()
                       .Add(std::string_view(style.text))
                       .Add(std::string_view(style.font))
                       .Add(style.fontSize)
                       .Add(KeyOf(style.color))
                       .Add(static_cast<int>(style.alignment))
                       .Add(style.bold)
                       .Add(scale));
        });
    }
}

}  // namespace slidegate
