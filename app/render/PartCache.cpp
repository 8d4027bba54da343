// PartCache.cpp: parts' pixels kept by place and by the pieces they hold, within a budget of
// memory; the ones used least lately make room.
#include "app/render/PartCache.h"

#include <algorithm>
#include <cstring>

namespace slidegate {
namespace {

/// Memory for kept pixels: a board's doors at every step of their chevrons, its characters,
/// a bar or two.
constexpr std::size_t kBudget = 8u << 20;

std::size_t RowBytes(const PixelBox& around) {
    return static_cast<std::size_t>(around.x1 - around.x0) * 4;
}

std::size_t Bytes(const PixelBox& around) {
    return RowBytes(around) * static_cast<std::size_t>(around.y1 - around.y0);
}

}  // namespace

std::size_t PartCache::Restore(const PixelBox& around, const std::vector<std::uint64_t>& keys,
                               cairo_surface_t* part) {
    Kept* best = nullptr;
    for (Kept& k : kept_)
        if (k.around == around && k.count <= keys.size() && keys[k.count - 1] == k.key &&
            (!best || k.count > best->count))
            best = &k;
    if (!best) return 0;
    best->used = ++clock_;
    cairo_surface_flush(part);
    unsigned char* data = cairo_image_surface_get_data(part);
    const int stride = cairo_image_surface_get_stride(part);
    const std::size_t row = RowBytes(around);
    for (int y = 0; y < around.y1 - around.y0; ++y)
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride, &best->pixels[y * row], row);
    cairo_surface_mark_dirty(part);
    return best->count;
}

void PartCache::Keep(const PixelBox& around, std::size_t count, std::uint64_t key,
                     cairo_surface_t* part) {
    const std::size_t bytes = Bytes(around);
    if (count == 0 || bytes > kBudget / 4) return;  // a big part is seldom drawn twice alike
    auto it = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) {
        return k.around == around && k.count == count && k.key == key;
    });
    if (it == kept_.end()) {
        // The memory of a part dropped to make room holds the new one: at rest a countdown's
        // bar is kept anew at every step, and the memory is not given back and asked for again.
        std::vector<unsigned char> pixels;
        while (bytes_ + bytes > kBudget) {
            auto least =
                std::min_element(kept_.begin(), kept_.end(),
                                 [](const Kept& a, const Kept& b) { return a.used < b.used; });
            bytes_ -= least->pixels.size();
            if (least->pixels.capacity() > pixels.capacity()) pixels.swap(least->pixels);
            *least = std::move(kept_.back());
            kept_.pop_back();
        }
        it = kept_.emplace(kept_.end());
        it->around = around;
        it->count = count;
        it->key = key;
        it->pixels = std::move(pixels);
        it->pixels.resize(bytes);
        bytes_ += bytes;
    }
    it->used = ++clock_;
    cairo_surface_flush(part);
    const unsigned char* data = cairo_image_surface_get_data(part);
    const int stride = cairo_image_surface_get_stride(part);
    const std::size_t row = RowBytes(around);
    for (int y = 0; y < around.y1 - around.y0; ++y)
        std::memcpy(&it->pixels[y * row], data + static_cast<std::ptrdiff_t>(y) * stride, row);
}

}  // namespace slidegate
