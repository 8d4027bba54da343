// Direction.cpp: vectors, rotations and level-file words of the four directions.
#include "game/board/Direction.h"

#include <array>

namespace slidegate {

namespace {

// Translates a direction into a world step, a rotation or a level-file word, and a word back into
// a direction. ParseDirection compares its input with DirectionName for each entry here, so the
// spellings are kept in one place. A new direction must join this array as well as the switches,
// or its word would not parse.
constexpr std::array kDirections = {Direction::Up, Direction::Down, Direction::Left,
                                    Direction::Right};

}  // namespace

sg::Vec2 DirectionVector(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return {0, 1};
        case Direction::Down:
            return {0, -1};
        case Direction::Left:
            return {-1, 0};
        case Direction::Right:
            return {1, 0};
    }
    return {};  // not one of the four: a value cast from a bad number
}

float DirectionRotation(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return 90;
        case Direction::Down:
            return -90;
        case Direction::Left:
            return 180;
        case Direction::Right:
            return 0;
    }
    // An invalid value gets the same angle as Right.
    return 0;
}

std::string_view DirectionName(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return "up";
        case Direction::Down:
            return "down";
        case Direction::Left:
            return "left";
        case Direction::Right:
            return "right";
    }
    return "";
}

std::optional<Direction> ParseDirection(std::string_view word) {
    for (Direction direction : kDirections)
        if (DirectionName(direction) == word) return direction;
    // The match is exact: "up" parses, while "Up" and an empty word end here.
    return std::nullopt;
}

}  // namespace slidegate
