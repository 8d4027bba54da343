// BoardLayers.h: the physics layers of the board and the obstacle masks of its pieces.
#pragma once

#include <cstdint>

namespace slidegate {

constexpr std::uint32_t LayerBit(int layer) {
    return 1u << layer;
}

struct BoardLayers {
    static constexpr int Wall = 8;
    static constexpr int Block = 9;
    static constexpr int Player = 10;
    static constexpr int Wood = 11;
    static constexpr int Device = 12;
    static constexpr int Sand = 13;
    static constexpr int Door = 14;
    static constexpr int Button = 15;

    /// Names the layers in the engine's layer table (once per process is enough).
    static void Define();

    static constexpr std::uint32_t Bit(int layer) { return LayerBit(layer); }
    /// What the swiped block's probe looks at: other swiped blocks too (it skips its own box).
    static constexpr std::uint32_t PlayerMask = LayerBit(Wall) | LayerBit(Block) |
                                                LayerBit(Player) | LayerBit(Wood) |
                                                LayerBit(Device) | LayerBit(Sand) | LayerBit(Door);
    /// What a pushed block's probe looks at.
    static constexpr std::uint32_t BlockMask = PlayerMask;
    /// What a crate's probe looks at: no sand (it moves onto it), no doors (it falls in).
    static constexpr std::uint32_t CrateMask =
        LayerBit(Wall) | LayerBit(Block) | LayerBit(Player) | LayerBit(Wood) | LayerBit(Device);
    /// Every layer that holds a solid piece (for the overlap check).
    static constexpr std::uint32_t SolidMask = LayerBit(Block) | LayerBit(Player) | LayerBit(Wood);
};

/// The tie rule at equal ray distance: a piece before a device before a floor item.
enum QueryOrder : int { kPieceOrder = 0, kDeviceOrder = 1, kFloorOrder = 2 };

}  // namespace slidegate
