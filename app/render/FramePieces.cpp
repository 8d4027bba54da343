// FramePieces.cpp: pieces' pixel boxes from cairo's matrix, their keys, and the comparison of two
// frames' lists.
#include "app/render/FramePieces.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace slidegate {
namespace {

/// The look's key joined with the matrix the piece is drawn under: moved, it looks different.
std::uint64_t WithMatrix(std::uint64_t look, const cairo_matrix_t& m) {
    // The translation is part of the key because boxes are rounded to whole pixels: a piece
    // shifted by a quarter pixel can keep its box yet shade its edges differently.
    return LookKey().Add(look).Add(m.xx).Add(m.yx).Add(m.xy).Add(m.yy).Add(m.x0).Add(m.y0).value();
}

/// Beyond this many separate boxes, one box around them all is cheaper to draw.
constexpr std::size_t kMaxBoxes = 8;

void AddBox(std::vector<PixelBox>& boxes, PixelBox box) {
    // Pieces clipped away entirely add nothing, so the list stays empty when no visible pixel
    // changed.
    if (box.Empty()) return;
    // Overlapping boxes merge, so no pixel is drawn twice in one frame.
    for (bool merged = true; merged;) {
        // Each merge rescans from the start, since the grown box may now reach one already passed.
        // With [0,4) and [6,10) held, adding [3,7) first gives [0,7), then [0,10). The break is
        // needed because erase invalidates the iterator.
        merged = false;
        for (auto it = boxes.begin(); it != boxes.end(); ++it)
            if (it->Overlaps(box)) {
                box = box.United(*it);
                boxes.erase(it);
                merged = true;
                break;
            }
    }
    boxes.push_back(box);
    // The ninth separate box folds the whole list into one; later boxes start from that one.
    if (boxes.size() > kMaxBoxes) {
        PixelBox all = boxes.front();
        for (const PixelBox& b : boxes)
            all = all.United(b);
        boxes.assign(1, all);
    }
}

}  // namespace

PixelBox PixelBox::United(const PixelBox& o) const {
    // An empty box must not count as a point: a default box united with {50,60,70,80} would
    // otherwise stretch it to {0,0,70,80}.
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::Within(const PixelBox& b) const {
    // Boxes that don't meet give crossed edges here. They are turned into the one default box, so
    // two pieces outside the bounds compare equal wherever they stand.
    PixelBox r{std::max(x0, b.x0), std::max(y0, b.y0), std::min(x1, b.x1), std::min(y1, b.y1)};
    return r.Empty() ? PixelBox{} : r;
}

PixelBox FramePieces::BoxOf(cairo_t* cr, double x0, double y0, double x1, double y1) const {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    // All four corners are mapped, as a rotating or mirroring matrix can make any of them the
    // outermost.
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
        cairo_user_to_device(cr, &x, &y);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // A pixel of margin for antialiased edges.
    const auto lo = [](double v) { return static_cast<int>(std::max(-1e6, std::floor(v) - 1)); };
    // Edges 10.2 and 19.5 become 9 and 21. The limit of a million comes before the cast, because
    // converting a double beyond int's range is undefined.
    const auto hi = [](double v) { return static_cast<int>(std::min(1e6, std::ceil(v) + 1)); };
    return PixelBox{lo(left), lo(top), hi(right), hi(bottom)}.Within(bounds_);
}

// The order of calls is the drawing order. SetMotion, SetGlide, SetSprite and SetIntact change the
// last piece in the list, so they must follow its own Add before another piece is added.
void FramePieces::Add(cairo_t* cr, std::uint64_t id, std::uint64_t look, double x0, double y0,
                      double x1, double y1, std::function<void(cairo_t*)> draw) {
    FramePiece item;
    item.id = id;
    cairo_get_matrix(cr, &item.matrix);
    item.box = BoxOf(cr, x0, y0, x1, y1);
    item.area[0] = x0;
    item.area[1] = y0;
    item.area[2] = x1;
    item.area[3] = y1;
    item.look = WithMatrix(look, item.matrix);
    item.draw = std::move(draw);
    items_.push_back(std::move(item));
}

// Unlike the piece's `look`, this key is stored without the matrix, so it stays the same while the
// piece moves. The list must not be empty.
void FramePieces::SetGlide(std::uint64_t look, const cairo_matrix_t& pose,
                           std::function<void(cairo_t*)> still) {
    FramePiece& item = items_.back();
    item.sprite = look;
    item.glides = true;
    item.pose = pose;
    item.still = std::move(still);
}

// Motion stays out of `look`, which lets ChangedPixels redraw just the motion boxes when nothing
// else differs.
void FramePieces::SetMotion(cairo_t* cr, std::uint64_t motion, double x0, double y0, double x1,
                            double y1) {
    FramePiece& item = items_.back();
    item.motion = motion;
    item.motionBox = BoxOf(cr, x0, y0, x1, y1);
}

void FramePieces::AddEverywhere(cairo_t* cr, std::uint64_t id, std::uint64_t look,
                                std::function<void(cairo_t*)> draw) {
    FramePiece item;
    item.id = id;
    cairo_get_matrix(cr, &item.matrix);
    // The bounds are copied now, so SetBounds must come first. Any change of look in such a piece
    // marks the whole image.
    item.box = bounds_;
    item.look = WithMatrix(look, item.matrix);
    item.draw = std::move(draw);
    items_.push_back(std::move(item));
}

void FramePieces::DrawPiece(cairo_t* cr, std::size_t index) const {
    const FramePiece& item = items_[index];
    cairo_save(cr);
    // The stored matrix replaces the caller's instead of adding to it, so the piece lands where it
    // was added; a clip set by the caller still holds.
    cairo_set_matrix(cr, &item.matrix);
    item.draw(cr);
    cairo_restore(cr);
}

// Passes repeat until nothing grows, since taking in one intact piece can reach another listed
// earlier. Pieces already inside are skipped, or the loop would never end.
PixelBox FramePieces::Uncut(PixelBox box) const {
    for (bool grown = true; grown;) {
        grown = false;
        for (const FramePiece& item : items_)
            if (item.intact && item.box.Overlaps(box) && !(box.United(item.box) == box)) {
                box = box.United(item.box);
                grown = true;
            }
    }
    return box;
}

// Motion keys are left out of the comparison, so identical lists also give true; a caller must
// check separately that something changed.
bool OnlyMotionDiffers(const FramePieces& before, const FramePieces& after) {
    return before.bounds() == after.bounds() &&
           std::equal(before.items().begin(), before.items().end(), after.items().begin(),
                      after.items().end(), [](const FramePiece& a, const FramePiece& b) {
                          return a.id == b.id && a.look == b.look && a.box == b.box;
                      });
}

std::vector<PixelBox> ChangedPixels(const FramePieces& before, const FramePieces& after) {
    // With a default `before`, whose bounds are empty, this is the whole new image, which is how a
    // first frame gets drawn in full.
    const std::vector<PixelBox> everything{after.bounds().United(before.bounds())};
    if (!(before.bounds() == after.bounds())) return everything;
    const auto& was = before.items();
    const auto& now = after.items();
    std::vector<PixelBox> boxes;
    const auto changed = [&](const FramePiece& a, const FramePiece& b) {
        if (a.look == b.look && a.box == b.box) {
            // The same piece in the same place: only its idle motion may have moved.
            if (a.motion != b.motion) AddBox(boxes, a.motionBox.United(b.motionBox));
            return;
        }
        // Both boxes are needed: the old one to uncover what lay beneath, the new one to show the
        // piece.
        AddBox(boxes, a.box);
        AddBox(boxes, b.box);
    };
    // Usually the same pieces in the same order.
    bool paired = was.size() == now.size();
    for (std::size_t i = 0; paired && i < was.size(); ++i)
        paired = was[i].id == now[i].id;
    // Here pieces pair by position, so repeated ids do no harm; the lookup below needs them
    // unique.
    if (paired) {
        for (std::size_t i = 0; i < was.size(); ++i)
            changed(was[i], now[i]);
        return boxes;
    }
    // Pieces came or went: pair the rest by who they are. Those kept must keep their order,
    // or pieces would stack differently where they overlap.
    std::unordered_map<std::uint64_t, std::size_t> index;
    index.reserve(was.size());
    for (std::size_t i = 0; i < was.size(); ++i)
        if (!index.emplace(was[i].id, i).second) return everything;
    std::vector<bool> kept(was.size(), false);
    std::size_t last = 0;
    bool first = true;
    for (const FramePiece& item : now) {
        auto it = index.find(item.id);
        if (it == index.end()) {
            AddBox(boxes, item.box);
            continue;
        }
        // Gives up when an id appears twice in the new list or the order turned: from A B C to C
        // A, A's old index 0 comes after 2. From A B C to A X C passes, with X and B boxed on
        // their own.
        if (kept[it->second] || (!first && it->second < last)) return everything;
        kept[it->second] = true;
        last = it->second;
        first = false;
        changed(was[it->second], item);
    }
    // Pieces that left must have their old pixels drawn over.
    for (std::size_t i = 0; i < was.size(); ++i)
        if (!kept[i]) AddBox(boxes, was[i].box);
    return boxes;
}

}  // namespace slidegate
