// Palette.h: the game's colours: each piece colour with its lighter and darker tones and the
// mark that tells it apart without colour, and the colours of the board.
#pragma once

#include <string_view>

#include "engine/ui/Color.h"

namespace slidegate {

/// A shape drawn on every piece of one colour, so colour-blind players can tell them apart.
enum class Mark { None, Circle, Triangle, Square, Star, Diamond, Plus, Moon, Heart };

struct SkinColors {
    sg::Color base, light, dark;
    Mark mark = Mark::None;
};

/// The colours of a skin name ("red", "green", ...); an unknown or empty name is a plain grey
/// with no mark.
SkinColors SkinPalette(std::string_view skin);

/// Same colour, `amount` (0 to 1) of the way to white (positive) or black (negative).
sg::Color Shade(sg::Color color, float amount);

namespace palette {

inline constexpr sg::Color kBars = sg::Color::Hex(0x0f1220);
inline constexpr sg::Color kSkyTop = sg::Color::Hex(0x34426b);
inline constexpr sg::Color kSkyBottom = sg::Color::Hex(0x1b2038);
inline constexpr sg::Color kFloorA = sg::Color::Hex(0xf5ecdc);
inline constexpr sg::Color kFloorB = sg::Color::Hex(0xeadfca);
inline constexpr sg::Color kFloorEdge = sg::Color::Hex(0xcdbd9f);
inline constexpr sg::Color kWall = sg::Color::Hex(0x56699a);
inline constexpr sg::Color kWallTop = sg::Color::Hex(0x7a8fc2);
inline constexpr sg::Color kWallDark = sg::Color::Hex(0x3b4870);
inline constexpr sg::Color kStone = sg::Color::Hex(0x9aa1ab);
inline constexpr sg::Color kStoneDark = sg::Color::Hex(0x6b717b);
inline constexpr sg::Color kSand = sg::Color::Hex(0xeccb7a);
inline constexpr sg::Color kSandDark = sg::Color::Hex(0xcfa550);
inline constexpr sg::Color kButton = sg::Color::Hex(0xe76f51);
inline constexpr sg::Color kButtonRim = sg::Color::Hex(0xb9a78a);
inline constexpr sg::Color kDoorHole = sg::Color::Hex(0x1e2236);
inline constexpr sg::Color kDoorFrame = sg::Color::Hex(0x2e8b57);
inline constexpr sg::Color kDoorArrow = sg::Color::Hex(0x7ee2a8);
inline constexpr sg::Color kMetal = sg::Color::Hex(0x9aa5b8);
inline constexpr sg::Color kMetalDark = sg::Color::Hex(0x5c6678);
inline constexpr sg::Color kSpring = sg::Color::Hex(0x2a9d8f);
inline constexpr sg::Color kSpringDark = sg::Color::Hex(0x1d6f65);
inline constexpr sg::Color kWood = sg::Color::Hex(0xc98b55);
inline constexpr sg::Color kWoodDark = sg::Color::Hex(0x8a5a2e);
inline constexpr sg::Color kLock = sg::Color::Hex(0xf2c14e);
inline constexpr sg::Color kInk = sg::Color::Hex(0x1d1b2b);
inline constexpr sg::Color kShadow{0.05f, 0.04f, 0.12f, 0.28f};

}  // namespace palette

}  // namespace slidegate
