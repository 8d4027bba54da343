// CairoReplay.cpp: each command through the same cairo helpers the rest of the art uses.
#include "app/render/CairoReplay.h"

#include "app/render/Draw.h"
#include "app/render/WidgetArt.h"

namespace slidegate {
namespace {

/// Gives `pattern` the stops that start at `n` and makes it the source; returns where the
/// numbers after the stops start.
const double* SetGradient(cairo_t* cr, cairo_pattern_t* pattern, const double* n) {
    // The numbers start with the stop count, then hold five per stop: offset, red, green, blue,
    // alpha. Two stops take 1 + 2 * 5 = 11 numbers, so the returned pointer is 11 past the one
    // passed in.
    const int count = static_cast<int>(n[0]);
    ++n;
    for (int i = 0; i < count; ++i, n += 5)
        cairo_pattern_add_color_stop_rgba(pattern, n[0], n[1], n[2], n[3], n[4]);
    cairo_set_source(cr, pattern);
    // The context took its own reference when the pattern became its source, so this drops the one
    // from its creation. Without it each gradient replayed would leak a pattern.
    cairo_pattern_destroy(pattern);
    return n;
}

}  // namespace

// Walks the commands once with two cursors that only move forward, `n` over the numbers and `text`
// over the strings. A command carries no length, so each case must step past exactly what was
// recorded for it. One number too many or too few would shift the arguments of every later
// command.
void Replay(cairo_t* cr, const DrawList& list) {
    Saved saved(cr);
    const double* n = list.numbers().data();
    auto text = list.texts().begin();
    // The list holds doubles while sg::Color holds floats, so four numbers are narrowed here. It
    // reads without moving `n`; the calling case counts them.
    const auto color = [](const double* c) {
        return sg::Color{static_cast<float>(c[0]), static_cast<float>(c[1]),
                         static_cast<float>(c[2]), static_cast<float>(c[3])};
    };
    using Op = DrawList::Op;
    for (const Op op : list.ops()) {
        switch (op) {
            case Op::Save:
                cairo_save(cr);
                break;
            case Op::Restore:
                cairo_restore(cr);
                break;
            case Op::Rectangle:
                cairo_rectangle(cr, n[0], n[1], n[2], n[3]);
                n += 4;
                break;
            case Op::RoundedRect:
                RoundedRect(cr, n[0], n[1], n[2], n[3], n[4]);
                n += 5;
                break;
            case Op::Circle:
                Circle(cr, n[0], n[1], n[2]);
                n += 3;
                break;
            case Op::MoveTo:
                cairo_move_to(cr, n[0], n[1]);
                n += 2;
                break;
            case Op::LineTo:
                cairo_line_to(cr, n[0], n[1]);
                n += 2;
                break;
            case Op::Color:
                SetColor(cr, color(n));
                n += 4;
                break;
            case Op::VerticalGradient:
                // Ten numbers: the two heights first, then the two colours of four numbers each.
                VerticalGradient(cr, n[0], n[1], color(n + 2), color(n + 6));
                n += 10;
                break;
            case Op::LineWidth:
                cairo_set_line_width(cr, n[0]);
                n += 1;
                break;
            case Op::RoundCaps:
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                break;
            case Op::Fill:
                cairo_fill(cr);
                break;
            case Op::FillPreserve:
                cairo_fill_preserve(cr);
                break;
            case Op::Stroke:
                cairo_stroke(cr);
                break;
            case Op::PaintWithAlpha:
                cairo_paint_with_alpha(cr, n[0]);
                n += 1;
                break;
            case Op::Text:
                // The bold flag and the anchor are stored as numbers among the rest, so a change
                // to the values of TextAnchor changes what a recorded number means.
                DrawText(cr, *text++, n[0], n[1], n[2], n[3] != 0, static_cast<TextAnchor>(n[4]));
                n += 5;
                break;
            case Op::WrappedText: {
                // Takes two strings, the text first and the font second; swapping the two reads
                // would draw the font's name. Of the twelve numbers, 0 to 3 are the box, 4 the
                // font size, 6 the bold flag, 7 the alignment and 8 to 11 the colour.
                TextStyle run;
                run.text = *text++;
                run.font = *text++;
                run.fontSize = static_cast<float>(n[4]);
                run.bold = n[6] != 0;
                run.alignment = static_cast<sg::TextAlign>(n[7]);
                run.color = color(n + 8);
                DrawWrappedText(cr, run,
                                {static_cast<float>(n[0]), static_cast<float>(n[1]),
                                 static_cast<float>(n[2]), static_cast<float>(n[3])},
                                n[5]);
                n += 12;
                break;
            }
            case Op::Icon:
                DrawIcon(cr, *text++,
                         {static_cast<float>(n[0]), static_cast<float>(n[1]),
                          static_cast<float>(n[2]), static_cast<float>(n[3])});
                n += 4;
                break;
            case Op::Clip:
                cairo_clip(cr);
                break;
            case Op::CurveTo:
                cairo_curve_to(cr, n[0], n[1], n[2], n[3], n[4], n[5]);
                n += 6;
                break;
            case Op::Arc:
                cairo_arc(cr, n[0], n[1], n[2], n[3], n[4]);
                n += 5;
                break;
            case Op::ArcNegative:
                cairo_arc_negative(cr, n[0], n[1], n[2], n[3], n[4]);
                n += 5;
                break;
            case Op::ClosePath:
                cairo_close_path(cr);
                break;
            case Op::NewSubPath:
                cairo_new_sub_path(cr);
                break;
            case Op::NewPath:
                cairo_new_path(cr);
                break;
            case Op::Translate:
                cairo_translate(cr, n[0], n[1]);
                n += 2;
                break;
            case Op::Scale:
                cairo_scale(cr, n[0], n[1]);
                n += 2;
                break;
            case Op::Rotate:
                cairo_rotate(cr, n[0]);
                n += 1;
                break;
            case Op::Transform:
                Transform(cr, {n[0], n[1], n[2], n[3], n[4], n[5]});
                n += 6;
                break;
            case Op::RoundJoins:
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                break;
            case Op::Dash: {
                // The offset and the count come before the lengths, so a dash of 0.1 on and 0.05
                // off at offset 0 is stored as 0, 2, 0.1, 0.05 and takes four numbers. A count of
                // zero makes the line solid again; no pointer is passed then, as the next number
                // belongs to another command.
                const int count = static_cast<int>(n[1]);
                cairo_set_dash(cr, count > 0 ? n + 2 : nullptr, count, n[0]);
                n += 2 + count;
                break;
            }
            case Op::EvenOdd:
                cairo_set_fill_rule(cr,
                                    n[0] != 0 ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
                n += 1;
                break;
            case Op::LinearGradient:
                // The number of stops varies, so the new position comes from SetGradient instead
                // of a fixed step. A linear gradient has two points (4 numbers) before its stops,
                // a radial one two circles (6 numbers).
                n = SetGradient(cr, cairo_pattern_create_linear(n[0], n[1], n[2], n[3]), n + 4);
                break;
            case Op::RadialGradient:
                n = SetGradient(cr, cairo_pattern_create_radial(n[0], n[1], n[2], n[3], n[4], n[5]),
                                n + 6);
                break;
            case Op::PushGroup:
                // Cairo saves its state when a group starts and restores it when the group is
                // popped, so transforms and clips set in between end with the group. The popped
                // group becomes the source, ready for PaintWithAlpha.
                cairo_push_group(cr);
                break;
            case Op::PopGroupToSource:
                cairo_pop_group_to_source(cr);
                break;
            case Op::Sprite:
                // Drawn straight away: the window keeps its own still images.
                n += 4;
                break;
        }
    }
}

std::function<void(cairo_t*)> ReplayOf(std::function<void(DrawList&)> write) {
    // The returned function owns `write` and runs it on a fresh list at each call, so whatever
    // `write` refers to must outlive the function. Calling an empty std::function would throw,
    // hence the test; nothing is drawn then.
    return [write = std::move(write)](cairo_t* cr) {
        DrawList drawing;
        if (write) write(drawing);
        Replay(cr, drawing);
    };
}

}  // namespace slidegate
