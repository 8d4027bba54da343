// BoardFixture.h: a running engine with helpers that put full-cell boxes on a board.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

struct BoardFixture : ::testing::Test {
    // The board's query orders at equal distance.
    static constexpr int kPiece = 0, kDevice = 1, kFloorItem = 2;

    sg::Engine engine{sg::WallClock::Virtual(0)};
    sg::PhysicsWorld& world = engine.GetSystem<sg::PhysicsWorld>();

    /// A root node centred on `centre` with a full-cell box.
    sg::BoxCollider* Box(const std::string& name, sg::Vec2 centre, int queryOrder = kPiece,
                         bool isTrigger = false) {
        sg::Node* node = engine.activeScene().CreateRoot(name);
        node->SetPosition(centre);
        auto* box = node->AddComponent<sg::BoxCollider>();
        box->queryOrder = queryOrder;
        box->isTrigger = isTrigger;
        return box;
    }
};
