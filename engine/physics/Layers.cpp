// Layers.cpp: the process-wide table of layer names.
#include "engine/physics/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace sg {
namespace {

using NameTable = std::array<std::string, Layers::kCount>;

// Built on first use, so the built-in names are in place before any lookup or Define. Layers
// without a name hold an empty string.
NameTable& Names() {
    static NameTable names = [] {
        NameTable table;
        table[0] = "Default";
        table[2] = "Ignore Raycast";
        return table;
    }();
    return names;
}

bool IsBuiltIn(int layer) {
    return layer == 0 || layer == 2;
}

}  // namespace

void Layers::Define(int layer, std::string name) {
    const std::string which = "Layer " + std::to_string(layer);
    if (layer < 0 || layer >= kCount) {
        Log::Error(which + " is out of range 0..31");
        return;
    }
    if (IsBuiltIn(layer)) {
        Log::Error(which + " is built in as \"" + Names()[layer] + "\" and keeps its name");
        return;
    }
    // Keeps names unique, so NameToLayer has one answer. Giving a layer the name it already has
    // passes, and an empty name clears the layer's name.
    if (const int owner = NameToLayer(name); owner >= 0 && owner != layer) {
        Log::Error(which + " cannot be named \"" + name + "\": layer " + std::to_string(owner) +
                   " has that name");
        return;
    }
    Names()[layer] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match layer 1.
    if (name.empty()) return -1;
    const NameTable& names = Names();
    for (int layer = 0; layer < kCount; ++layer)
        if (names[layer] == name) return layer;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[layer];
}

// Sets one bit per known name and skips unknown ones: "Default" and "Ignore Raycast" give 1 | 4 =
// 5. The shift is unsigned so that layer 31 fits.
std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= std::uint32_t{1} << layer;
    return mask;
}

}  // namespace sg
