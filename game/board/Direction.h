// Direction.h: the four ways a device (door, spike, spring) can face, as level files name them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace slidegate {

enum class Direction : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

/// One cell's step in world space, where y grows upwards: Up is (0, 1).
sg::Vec2 DirectionVector(Direction direction);

/// Degrees about the view axis that turn a device drawn facing right to face `direction`.
float DirectionRotation(Direction direction);

/// The level file's word for `direction`: "up", "down", "left" or "right".
std::string_view DirectionName(Direction direction);

/// Reads a level file's word; only the four lower-case words are directions.
std::optional<Direction> ParseDirection(std::string_view word);

}  // namespace slidegate
