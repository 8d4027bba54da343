// ComponentRegistry.cpp: component classes registered and created by name.
#include "engine/scene/ComponentRegistry.h"

namespace sg {
namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}
std::map<std::string, ComponentRegistry::Copier, std::less<>>& Copiers() {
    static std::map<std::string, ComponentRegistry::Copier, std::less<>> copiers;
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
