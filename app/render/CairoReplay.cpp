// CairoReplay.cpp: each command through the same cairo helpers the rest of the art uses.
#include "app/render/CairoReplay.h"

#include "app/render/Draw.h"
#include "app/render/WidgetArt.h"

namespace slidegate {

void Replay(cairo_t* cr, const DrawList& list) {
    Saved saved(cr);
    const double* n = list.numbers().data();
    auto text = list.texts().begin();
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
                DrawText(cr, *text++, n[0], n[1], n[2], n[3] != 0, static_cast<TextAnchor>(n[4]));
                n += 5;
                break;
            case Op::WrappedText: {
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
        }
    }
}

}  // namespace slidegate
