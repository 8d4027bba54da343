// Layers.h: the 32 named layers a node (and so its colliders) sits on, and masks of them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace sg {

/// Every layer but 2 ("Ignore Raycast"): what a query sees unless told otherwise.
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(std::uint32_t{1} << 2);

class Layers {
  public:
    static constexpr int kCount = 32;

    /// Names `layer` (0..31). Refused with an error for an out-of-range layer, for the
    /// built-in layers 0 "Default" and 2 "Ignore Raycast", and for a name another layer has.
    static void Define(int layer, std::string name);
    /// The layer with that name, or -1 if no layer has it.
    static int NameToLayer(std::string_view name);
    /// The name of `layer`; empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    /// The mask with a bit for each named layer; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    /// True when `layer` is one of the bits of `mask`; layers outside 0..31 are in no mask.
    static bool InMask(int layer, std::uint32_t mask) {
        return layer >= 0 && layer < kCount && ((mask >> layer) & 1u) != 0;
    }
};

}  // namespace sg
