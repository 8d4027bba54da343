// Direction: the step, rotation and level-file word of each way a device can face.
#include "game/board/Direction.h"

#include <gtest/gtest.h>

using namespace slidegate;

// Up has y = 1 here, so y grows upward, and rotation runs counter-clockwise from Right at 0. Down
// is -90 and not 270: the float is compared as it stands, with no wrapping to a full turn.
TEST(DirectionTest, EachDirectionHasItsStepRotationAndWord) {
    struct Case {
        Direction direction;
        sg::Vec2 vector;
        float rotation;
        const char* word;
    } cases[] = {
        {Direction::Up, {0, 1}, 90, "up"},
        {Direction::Down, {0, -1}, -90, "down"},
        {Direction::Left, {-1, 0}, 180, "left"},
        {Direction::Right, {1, 0}, 0, "right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(DirectionVector(c.direction), c.vector);
        EXPECT_FLOAT_EQ(DirectionRotation(c.direction), c.rotation);
        EXPECT_EQ(DirectionName(c.direction), c.word);
        EXPECT_EQ(ParseDirection(c.word), c.direction);
    }
}

TEST(DirectionTest, OnlyTheFourLowerCaseWordsParse) {
    // The match is exact: case, trailing spaces and one-letter short forms all count, and no match
    // gives nullopt.
    for (const char* word : {"", "Up", "RIGHT", "north", "up ", "l"})
        EXPECT_EQ(ParseDirection(word), std::nullopt) << '"' << word << '"';
}
