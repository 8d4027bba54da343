// ComponentRegistry.h: component classes by name, so scenes and templates can be data.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/record/Fields.h"
#include "engine/scene/FieldCopy.h"
#include "engine/scene/TemplateReader.h"

namespace sg {

class ComponentRegistry {
  public:
    using Factory = std::function<Component*(Node&, const Json& fields, TemplateContext&)>;
    /// What copying a built component takes: a new one of its class on a node, then its
    /// fields set from the original's (references mapped onto the copied tree), whose
    /// addresses are listed once for every copy; and its fields written out (references as
    /// node paths), to compare two built components.
    struct Copier {
        Component* (*add)(Node&);
        void (*addFieldAddresses)(Component& from, std::vector<void*>& addresses);
        void (*copyFields)(Component& to, void* const* from, const CopiedObjects& copied);
        Json (*writeFields)(Component&);
    };

    /// Registers T under its class name; its `Fields` (if any) are read from the template.
    template <class T>
    static void Register() {
        Add(std::string(TypeName<T>()), [](Node& node, const Json& fields, TemplateContext& ctx) {
            T* component = node.AddComponent<T>();
            if constexpr (HasFields<T>::value) {
                TemplateReader reader(fields, ctx);
                component->Fields(reader);
                reader.ReportUnknown();
            } else if (fields.is_object() && !fields.empty()) {
                ctx.Error("component " + std::string(TypeName<T>()) + " has no fields to set");
            }
            return component;
        });
        AddCopier(std::string(TypeName<T>()),
                  {[](Node& node) -> Component* { return node.AddComponent<T>(); },
                   [](Component& from, std::vector<void*>& addresses) {
                       if constexpr (HasFields<T>::value)
                           AddFieldAddresses(static_cast<T&>(from), addresses);
                   },
                   [](Component& to, void* const* from, const CopiedObjects& copied) {
                       if constexpr (HasFields<T>::value)
                           CopyFields(static_cast<T&>(to), from, copied);
                   },
                   [](Component& component) -> Json {
                       if constexpr (HasFields<T>::value)
                           return WriteFields(static_cast<T&>(component));
                       else
                           return Json::object();
                   }});
    }
    static void Add(std::string name, Factory factory);
    static const Factory* Find(std::string_view name);
    static void AddCopier(std::string name, Copier copier);
    static const Copier* FindCopier(std::string_view name);
};

}  // namespace sg
