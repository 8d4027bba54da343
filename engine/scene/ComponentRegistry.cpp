// ComponentRegistry.cpp: component classes registered and created by name.
#include "engine/scene/ComponentRegistry.h"

#include <unordered_map>

namespace sg {
namespace {

// Looked up by the class name of every component built or copied: hashed, not ordered.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
template <class V>
using ByName = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

ByName<ComponentRegistry::Factory>& Factories() {
    static ByName<ComponentRegistry::Factory> factories;
    return factories;
}
ByName<ComponentRegistry::Copier>& Copiers() {
    static ByName<ComponentRegistry::Copier> copiers;
    return copiers;
}
}  // namespace

void ComponentRegistry::Add(std::string name, Factory factory) {
    Factories()[std::move(name)] = std::move(factory);
}

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view name) {
    auto& factories = Factories();
    auto it = factories.find(name);
    return it == factories.end() ? nullptr : &it->second;
}

void ComponentRegistry::AddCopier(std::string name, Copier copier) {
    Copiers()[std::move(name)] = copier;
}

const ComponentRegistry::Copier* ComponentRegistry::FindCopier(std::string_view name) {
    auto& copiers = Copiers();
    auto it = copiers.find(name);
    return it == copiers.end() ? nullptr : &it->second;
}

}  // namespace sg
