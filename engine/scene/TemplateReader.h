// TemplateReader.h: reads a component's fields from a scene or panel template. Plain values
// are read at once; references to nodes or components are written as node paths
// ("LevelMananger/CenterPoint") and resolved once the whole template is built.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Node.h"
#include "engine/record/Fields.h"

namespace sg {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<Ref<T>>> : std::true_type {
    using Target = T;
};

/// What building one template collects: errors and the references still to resolve.
class TemplateContext {
  public:
    explicit TemplateContext(std::string source) : source_(std::move(source)) {}

    void Error(const std::string& message) { errors_.push_back(source_ + ": " + message); }
    const std::vector<std::string>& errors() const { return errors_; }

    /// `assign` receives the node found at `path`, or reports it missing.
    void Defer(std::string path, std::function<bool(Node*)> assign) {
        pending_.push_back({std::move(path), std::move(assign)});
    }
    /// Resolves every deferred reference against `find` (path to node or nullptr).
    void Resolve(const std::function<Node*(const std::string&)>& find);

  private:
    struct Pending {
        std::string path;
        std::function<bool(Node*)> assign;
    };
    std::string source_;
    std::vector<std::string> errors_;
    std::vector<Pending> pending_;
};

class TemplateReader {
  public:
    TemplateReader(const Json& in, TemplateContext& ctx) : in_(in), ctx_(ctx) {}
    TemplateReader(Json&&, TemplateContext&) = delete;

    template <class T>
    void operator()(const char* name, T& value) {
        seen_.emplace_back(name);
        if (!in_.is_object()) return;
        auto it = in_.find(name);
        if (it == in_.end()) return;
        if constexpr (IsRef<T>::value) {
            if (!it->is_string()) {
                ctx_.Error(std::string("field \"") + name + "\" must be a node path");
                return;
            }
            DeferRef(it->template get<std::string>(), value);
        } else if constexpr (IsRefList<T>::value) {
            // A list of node paths; an empty path is an empty slot.
            if (!it->is_array()) {
                ctx_.Error(std::string("field \"") + name + "\" must be a list of node paths");
                return;
            }
            value.assign(it->size(), nullptr);
            for (std::size_t i = 0; i < it->size(); ++i) {
                const Json& path = (*it)[i];
                if (!path.is_string()) {
                    ctx_.Error(std::string("field \"") + name + "\" must be a list of node paths");
                    return;
                }
                if (!path.template get<std::string>().empty())
                    DeferRef(path.template get<std::string>(), value[i]);
            }
        } else if (!JsonReader::Read(*it, value)) {
            ctx_.Error(std::string("field \"") + name + "\" has the wrong type");
        }
    }
    /// Reports members of the template that name no field (typos).
    void ReportUnknown();

  private:
    template <class Target>
    void DeferRef(std::string path, Ref<Target>& value) {
        ctx_.Defer(std::move(path), [&value](Node* node) {
            if constexpr (std::is_same_v<Target, Node>) {
                value = node;
                return true;
            } else {
                Target* target = node->GetComponent<Target>();
                value = target;
                return target != nullptr;
            }
        });
    }

    const Json& in_;
    TemplateContext& ctx_;
    std::vector<std::string_view> seen_;  // the fields visited: names that live in the code
};

}  // namespace sg
