// FieldCopy.h: copies a component's fields (its `Fields`) from another of its class, with
// references into a copied tree pointed at the copy's own nodes and components; and writes
// them out, references by node path, so two built components can be compared.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/record/Fields.h"
#include "engine/scene/TemplateReader.h"

namespace sg {

/// Each object of a copied tree, mapped to its copy: where each original lies in the copy's
/// list, worked out once for the trees (sorted by address), and the copies themselves.
class CopiedObjects {
  public:
    using Places = std::vector<std::pair<const Object*, std::size_t>>;
    CopiedObjects(const Places& places, const std::vector<Object*>& copies)
        : places_(places), copies_(copies) {}
    /// The copy of `original`, or nullptr when it lies outside the copied tree.
    Object* Find(const Object* original) const {
        auto it = std::lower_bound(places_.begin(), places_.end(), original,
                                   [](const std::pair<const Object*, std::size_t>& e,
                                      const Object* o) { return e.first < o; });
        return it != places_.end() && it->first == original ? copies_[it->second] : nullptr;
    }

  private:
    const Places& places_;
    const std::vector<Object*>& copies_;
};

namespace detail {

/// The addresses of the fields, in the order `Fields` visits them.
class FieldAddresses {
  public:
    explicit FieldAddresses(std::vector<void*>& addresses) : addresses_(addresses) {}
    template <class T>
    void operator()(const char*, T& value) {
        addresses_.push_back(&value);
    }

  private:
    std::vector<void*>& addresses_;
};

/// Sets each visited field from the same field of the original, found at its address.
class FieldAssigner {
  public:
    FieldAssigner(void* const* from, const CopiedObjects& copied) : from_(from), copied_(copied) {}

    template <class T>
    void operator()(const char*, T& value) {
        const T& original = *static_cast<const T*>(from_[next_++]);
        if constexpr (IsRef<T>::value) {
            value = Mapped(original);
        } else if constexpr (IsRefList<T>::value) {
            value.clear();
            value.reserve(original.size());
            for (const auto& ref : original)
                value.push_back(Mapped(ref));
        } else {
            value = original;
        }
    }

  private:
    /// The copy of what `ref` names, or the same object when it lies outside the copied tree.
    /// A copy is of its original's own class, so it is a Target as the original is.
    template <class Target>
    Ref<Target> Mapped(const Ref<Target>& ref) const {
        Target* target = ref.get();
        if (!target) return nullptr;
        Object* copy = copied_.Find(static_cast<const Object*>(target));
        return copy ? Ref<Target>(static_cast<Target*>(copy)) : ref;
    }

    void* const* from_;
    const CopiedObjects& copied_;
    std::size_t next_ = 0;
};

/// Writes each visited field as JSON; a reference as the path of the node it names (and the
/// component's class), or null when it names nothing.
class FieldWriter {
  public:
    template <class T>
    void operator()(const char* name, T& value) {
        if constexpr (IsRef<T>::value) {
            out[name] = Named(value);
        } else if constexpr (IsRefList<T>::value) {
            Json list = Json::array();
            for (const auto& ref : value)
                list.push_back(Named(ref));
            out[name] = std::move(list);
        } else {
            out[name] = JsonWriter::Write(value);
        }
    }
    Json out = Json::object();

  private:
    template <class Target>
    static Json Named(const Ref<Target>& ref) {
        Target* target = ref.get();
        if (!target) return nullptr;
        if constexpr (std::is_same_v<Target, Node>)
            return target->Path();
        else
            return target->node()->Path() + "#" + std::string(target->ClassName());
    }
};

}  // namespace detail

/// Appends the addresses of `from`'s fields, in the order its `Fields` visits them.
template <class T>
void AddFieldAddresses(T& from, std::vector<void*>& addresses) {
    detail::FieldAddresses visitor(addresses);
    from.Fields(visitor);
}

/// Sets `to`'s fields from an original's, given the addresses AddFieldAddresses gave for it.
template <class T>
void CopyFields(T& to, void* const* from, const CopiedObjects& copied) {
    detail::FieldAssigner assigner(from, copied);
    to.Fields(assigner);
}

template <class T>
Json WriteFields(T& component) {
    detail::FieldWriter writer;
    component.Fields(writer);
    return std::move(writer.out);
}

}  // namespace sg
