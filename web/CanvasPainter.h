// CanvasPainter.h: one frame's drawing for the page's canvas, gathered as a list of commands
// and handed to the browser in one call, which paints it with the canvas's 2D context.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"

namespace slidegate {

class CanvasPainter {
  public:
    enum class Align { Left, Center, Right };

    void Save();
    void Restore();
    /// Rectangles and circles in canvas pixels, y down.
    void FillRect(sg::Rect r, sg::Color color);
    void FillRoundedRect(sg::Rect r, double radius, sg::Color color);
    void FillCircle(double x, double y, double radius, sg::Color color);
    /// Text wrapped into the box, its lines centred on the box's middle; `font` empty for the
    /// body face.
    void Text(std::string_view text, sg::Rect box, double size, bool bold, Align align,
              sg::Color color, std::string_view font = {});

    /// The interface icon `name` (an SVG file the page serves from Icons/), as large a square as
    /// fits, centred in `r`. Nothing shows until the browser has loaded it.
    void Icon(std::string_view name, sg::Rect r);

    /// Paints everything gathered since the last call, then starts a new list.
    void Paint();

  private:
    void Add(std::uint8_t op, std::initializer_list<double> numbers);

    std::vector<std::uint8_t> ops_;
    std::vector<double> numbers_;
    std::string strings_;  // separated by \x01
};

}  // namespace slidegate
