// BoardLayers.cpp: registers the board's physics layers and builds each piece's obstacle mask.
#include "game/board/BoardLayers.h"

#include "engine/physics/Layers.h"

namespace slidegate {

void BoardLayers::Define() {
    sg::Layers::Define(Wall, "Wall");
    sg::Layers::Define(Block, "Block");
    sg::Layers::Define(Player, "Player");
    sg::Layers::Define(Wood, "Wood");
    sg::Layers::Define(Device, "Device");
    sg::Layers::Define(Sand, "Sand");
    sg::Layers::Define(Door, "Door");
    sg::Layers::Define(Button, "Button");
}

}  // namespace slidegate
