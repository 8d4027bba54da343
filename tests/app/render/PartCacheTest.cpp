// A kept part is handed back only to a redraw of the same place whose first pieces are the ones
// it holds, and then the most of it that fits: a different piece anywhere in what it holds, or
// another place, starts from nothing.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "app/render/PartCache.h"

using namespace slidegate;

namespace {

constexpr PixelBox kAround{10, 20, 18, 26};

/// An image covering `kAround`, filled with one colour.
cairo_surface_t* Part(std::uint32_t color) {
    cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 6);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(part));
    const int stride = cairo_image_surface_get_stride(part) / 4;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            data[y * stride + x] = color;
    cairo_surface_mark_dirty(part);
    return part;
}

std::uint32_t Corner(cairo_surface_t* part) {
    cairo_surface_flush(part);
    return *reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(part)) & 0xffffff;
}

TEST(PartCacheTest, HandsBackTheMostOfAPartThatStillFits) {
    PartCache cache;
    cairo_surface_t* under = Part(0x112233);
    cairo_surface_t* whole = Part(0x445566);
    cache.Keep(kAround, 2, 0xa2, under);  // the part after its first two pieces
    cache.Keep(kAround, 3, 0xa3, whole);  // and after all three
    cairo_surface_destroy(under);
    cairo_surface_destroy(whole);

    struct Case {
        const char* what;
        PixelBox around;
        std::vector<std::uint64_t> keys;
        std::size_t held;
        std::uint32_t corner;
    };
    const Case cases[] = {
        {"the same pieces", kAround, {0xa1, 0xa2, 0xa3}, 3, 0x445566},
        {"the last piece changed", kAround, {0xa1, 0xa2, 0xb3}, 2, 0x112233},
        {"a piece after those kept", kAround, {0xa1, 0xa2, 0xa3, 0xa4}, 3, 0x445566},
        {"an early piece changed", kAround, {0xb1, 0xb2, 0xb3}, 0, 0},
        {"fewer pieces than kept", kAround, {0xa1}, 0, 0},
        {"another place", {11, 20, 19, 26}, {0xa1, 0xa2, 0xa3}, 0, 0},
    };
    for (const Case& c : cases) {
        cairo_surface_t* part = Part(0);
        EXPECT_EQ(cache.Restore(c.around, c.keys, part), c.held) << c.what;
        EXPECT_EQ(Corner(part), c.corner) << c.what;
        cairo_surface_destroy(part);
    }
}

}  // namespace
