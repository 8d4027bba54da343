// ComponentRegistry.cpp: component classes registered and created by name.
#include "engine/scene/ComponentRegistry.h"

namespace sg {
namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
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

}  // namespace sg
