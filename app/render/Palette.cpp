// Palette.cpp: the piece colours with their tones and marks, and the board's colours.
#include "app/render/Palette.h"

#include <array>

namespace slidegate {
namespace {

struct NamedSkin {
    std::string_view name;
    SkinColors colors;
};

// Each entry gives the base, light and dark tones in that order, then the mark. No two entries
// share a mark; a new colour needs one of its own, or pieces can't be told apart without colour.
constexpr std::array kSkins{
    NamedSkin{"red",
              {sg::Color::Hex(0xe63946), sg::Color::Hex(0xff7a82), sg::Color::Hex(0x9e1b25),
               Mark::Circle}},
    NamedSkin{"green",
              {sg::Color::Hex(0x3bb54a), sg::Color::Hex(0x86e08f), sg::Color::Hex(0x1f7a2c),
               Mark::Triangle}},
    NamedSkin{"blue",
              {sg::Color::Hex(0x3a7bff), sg::Color::Hex(0x86acff), sg::Color::Hex(0x1d48b8),
               Mark::Square}},
    NamedSkin{
        "yellow",
        {sg::Color::Hex(0xffc83a), sg::Color::Hex(0xffe38f), sg::Color::Hex(0xc98f00), Mark::Star}},
    NamedSkin{"purple",
              {sg::Color::Hex(0x8e4ee8), sg::Color::Hex(0xbb92ff), sg::Color::Hex(0x5a22a6),
               Mark::Diamond}},
    NamedSkin{
        "orange",
        {sg::Color::Hex(0xff8a1f), sg::Color::Hex(0xffb870), sg::Color::Hex(0xc25a00), Mark::Plus}},
    NamedSkin{
        "cyan",
        {sg::Color::Hex(0x1cc5d6), sg::Color::Hex(0x7be6ef), sg::Color::Hex(0x0a8693), Mark::Moon}},
    NamedSkin{"pink",
              {sg::Color::Hex(0xff6fae), sg::Color::Hex(0xffaacd), sg::Color::Hex(0xc93a7a),
               Mark::Heart}},
};

}  // namespace

// Names are compared exactly, capitals included, so "Red" falls through to the grey below the
// loop.
SkinColors SkinPalette(std::string_view skin) {
    for (const auto& s : kSkins)
        if (s.name == skin) return s.colors;
    return {sg::Color::Hex(0xb0b4bf), sg::Color::Hex(0xd8dbe2), sg::Color::Hex(0x7a7f8c),
            Mark::None};
}

sg::Color Shade(sg::Color c, float amount) {
    // The target takes the alpha of `c`, so shading never changes how see-through a colour is.
    // With -0.45 a channel of 0.8 goes 0.45 of the way to 0 and ends at 0.44; an amount of 0 gives
    // the colour back.
    const sg::Color towards = amount >= 0 ? sg::Color{1, 1, 1, c.a} : sg::Color{0, 0, 0, c.a};
    return sg::Color::Lerp(c, towards, amount >= 0 ? amount : -amount);
}

}  // namespace slidegate
