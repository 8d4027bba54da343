// ComponentRegistry.h: component classes by name, so scenes and templates can be data.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/record/Fields.h"
#include "engine/scene/TemplateReader.h"

namespace sg {

class ComponentRegistry {
  public:
    using Factory = std::function<Component*(Node&, const Json& fields, TemplateContext&)>;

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
    }
    static void Add(std::string name, Factory factory);
    static const Factory* Find(std::string_view name);
};

}  // namespace sg
