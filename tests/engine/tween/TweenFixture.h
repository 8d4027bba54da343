// TweenFixture.h: an engine at 60 frames per second with one node, for the tween tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

struct TweenFixture : ::testing::Test {
    sg::Engine engine{sg::WallClock::Virtual(0)};
    sg::Node* node = engine.activeScene().CreateRoot("n");

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(1.0 / 60);
    }
};
