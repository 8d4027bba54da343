// WidgetArt.cpp
#include "app/render/WidgetArt.h"

#include <pango/pangocairo.h>

#include <cstdint>
#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/render/Draw.h"
#include "app/render/FramePieces.h"
#include "app/render/SvgLibrary.h"
#include "engine/asset/Assets.h"

namespace slidegate {
namespace {

struct HandleFree {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleFree>;

/// Parsed icons by name, kept for the process: an icon is read once, not every frame.
std::map<std::string, Handle>& IconCache() {
    static std::map<std::string, Handle> cache;
    return cache;
}

struct LayoutFree {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutFree>;

/// Texts laid out, by everything that decides their glyphs: a text drawn again (under a door
/// whose chevrons move, a timer beside a bar) is not shaped again.
std::unordered_map<std::uint64_t, Layout>& LayoutCache() {
    static std::unordered_map<std::uint64_t, Layout> cache;
    return cache;
}

/// The texts of the first frame being laid out on a thread of their own (see StartMeasuring).
std::future<void>& Measuring() {
    static std::future<void> measuring;
    return measuring;
}

/// Waits for the first frame's texts to be laid out: until then Pango's fonts are the
/// measuring thread's alone.
void FontsReady() {
    if (Measuring().valid()) Measuring().get();
}

/// Pango's fonts, the icons and the laid-out texts are kept for the process; at its exit they
/// are handed back, so a leak check at exit sees only real leaks. fontconfig itself is left as
/// it is: FcFini aborts when Pango still sorts fonts on its own thread at exit (sanitizer builds
/// tell the leak checker about fontconfig's memory instead).
void ReleaseAtExit() {
    static const bool registered = [] {
        IconCache();  // made before the handler, so it is still there when the handler runs
        LayoutCache();
        Measuring();
        std::atexit([] {
            FontsReady();
            LayoutCache().clear();
            IconCache().clear();
            pango_cairo_font_map_set_default(nullptr);
        });
        return true;
    }();
    (void)registered;
}

RsvgHandle* Icon(const std::string& name) {
    ReleaseAtExit();
    auto& cache = IconCache();
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    RsvgHandle* handle = nullptr;
    if (auto file = sg::Assets::ResolveFile("Icons/" + name, {"svg"});
        file && Svg().error.empty()) {
        GError* error = nullptr;
        handle = Svg().newFromFile(file->c_str(), &error);
        if (error) g_error_free(error);
    }
    return cache.emplace(name, Handle(handle)).first->second.get();
}

PangoAlignment Alignment(sg::TextAlign align) {
    switch (align) {
        case sg::TextAlign::Left:
            return PANGO_ALIGN_LEFT;
        case sg::TextAlign::Right:
            return PANGO_ALIGN_RIGHT;
        case sg::TextAlign::Center:
            break;
    }
    return PANGO_ALIGN_CENTER;
}

/// Sets `layout` to the text, wrapped to `width` pixels, at `scale` pixels per reference unit.
void SetText(PangoLayout* layout, const TextStyle& text, float width, double scale) {
    // Display faces are asked for by name; DejaVu Sans covers what a face lacks.
    const std::string family = (text.font.empty() ? "DejaVu Sans" : text.font) + ",DejaVu Sans";
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, family.c_str());
    pango_font_description_set_weight(font, text.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, text.fontSize * scale * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, Alignment(text.alignment));
    pango_layout_set_text(layout, text.text.c_str(), -1);
}

/// The text laid out in Pango, wrapped to the rectangle's width; the caller frees it.
PangoLayout* LayOut(cairo_t* cr, const TextStyle& text, sg::Rect r, double scale) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    SetText(layout, text, r.width, scale);
    return layout;
}

/// Lays out each text with `fonts`, as a frame's picture would, so that the fonts at their
/// sizes and the glyphs' shapes are loaded and kept in `fonts`.
void Measure(PangoFontMap* fonts, const std::vector<TextToMeasure>& texts) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(surface);
    PangoContext* context = pango_font_map_create_context(fonts);
    pango_cairo_update_context(cr, context);
    for (const TextToMeasure& measured : texts) {
        PangoLayout* layout = pango_layout_new(context);
        SetText(layout, measured.text, measured.width, measured.scale);
        int width = 0;
        int height = 0;
        pango_layout_get_pixel_size(layout, &width, &height);
        g_object_unref(layout);
    }
    g_object_unref(context);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

/// The text laid out for `cr`, from the cache when it was laid out before: a text is measured
/// and then drawn from one layout, shaped once.
PangoLayout* CachedLayout(cairo_t* cr, const TextStyle& text, sg::Rect r, double scale) {
    ReleaseAtExit();
    FontsReady();
    auto& cache = LayoutCache();
    const std::uint64_t key = LookKey()
                                  .Add(std::string_view(text.text))
                                  .Add(std::string_view(text.font))
                                  .Add(text.bold)
                                  .Add(static_cast<int>(text.alignment))
                                  .Add(text.fontSize * scale)
                                  .Add(r.width)
                                  .value();
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > 512) cache.clear();  // texts that change often (a timer)
        it = cache.emplace(key, Layout(LayOut(cr, text, r, scale))).first;
    } else {
        pango_cairo_update_layout(cr, it->second.get());  // lays out again only if it must
    }
    return it->second.get();
}

}  // namespace

void StartLoadingFonts() {
    ReleaseAtExit();
    // Making the font map starts fontconfig's set-up in the background.
    pango_cairo_font_map_get_default();
}

void StartMeasuring(std::vector<TextToMeasure> texts) {
    ReleaseAtExit();
    // Pango's font map is this thread's own; the measuring thread borrows it until the first
    // text drawn waits for it. It is lent to one thread at a time: a measuring still running
    // is waited for by the next one, not by this thread.
    PangoFontMap* fonts = pango_cairo_font_map_get_default();
    Measuring() = std::async(std::launch::async, [fonts, texts = std::move(texts),
                                                  before = std::move(Measuring())]() mutable {
        if (before.valid()) before.get();
        Measure(fonts, texts);
    });
}

void StartLoadingIconReader() {
    StartLoadingSvg();
}

void DrawWrappedText(cairo_t* cr, const TextStyle& text, sg::Rect r, double scale) {
    if (text.text.empty() || text.color.a <= 0) return;
    Saved saved(cr);
    PangoLayout* layout = CachedLayout(cr, text, r, scale);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    SetColor(cr, text.color);
    cairo_move_to(cr, r.x, r.y + (r.height - height) / 2);
    pango_cairo_show_layout(cr, layout);
}

int WrappedTextHeight(cairo_t* cr, const TextStyle& text, sg::Rect r, double scale) {
    if (text.text.empty()) return 0;
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(CachedLayout(cr, text, r, scale), &width, &height);
    return height;
}

bool DrawIcon(cairo_t* cr, const std::string& name, sg::Rect r) {
    RsvgHandle* handle = Icon(name);
    if (!handle) return false;
    const double side = std::min(r.width, r.height);
    const RsvgRectangle viewport{r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side,
                                 side};
    Saved saved(cr);
    return Svg().renderDocument(handle, cr, &viewport, nullptr);
}

}  // namespace slidegate
