// PanelFields.h: what a panel's template sets, seen through its `Fields`: the named buttons,
// texts, images, objects and numbers the runner presses and reports.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Node.h"
#include "engine/record/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace slidegate {

/// Collects a panel's fields by name; `Fields(V&)` of a panel class is visited with it.
class PanelFields {
  public:
    /// Asked only for the buttons (which one closes the panel), it writes no report: the
    /// report reads every widget and is made only for the runner.
    enum class Collect { Everything, ButtonsOnly };
    explicit PanelFields(Collect collect = Collect::Everything)
        : reporting_(collect == Collect::Everything) {}

    template <class T>
    void operator()(const char* name, sg::Ref<T>& ref) {
        if constexpr (std::is_same_v<T, sg::Button>) {
            buttons_.push_back({name, ref.get()});
            if (!ref || !reporting_) return;
            fields_[name] = {{"pressable", ref->IsPressable()}};
            // A button that shows a picture (a toggle) tells which one.
            if (auto* image = ref->node()->template GetComponent<sg::Image>();
                image && !image->sprite.empty())
                fields_[name]["sprite"] = image->sprite;
        } else if constexpr (std::is_same_v<T, sg::Text>) {
            if (ref && reporting_) fields_[name] = ref->text;
        } else if constexpr (std::is_same_v<T, sg::Image>) {
            if (ref && reporting_) fields_[name] = ref->sprite;
        } else if constexpr (std::is_same_v<T, sg::Node>) {
            if (ref && reporting_) fields_[name] = ref->activeInHierarchy();
        }
    }
    template <class T>
    requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)void operator()(const char* name,
                                                                                 T& value) {
        if (reporting_) fields_[name] = value;
    }
    /// Texts, flags and lists the template authors (sprite names, captions) are the panel's
    /// own data, not widgets: the runner does not report them.
    template <class T>
    void operator()(const char*, T&) {}

    /// The button field of that name, or nullptr when the panel has none (or it is unset).
    sg::Button* Button(std::string_view name) const {
        for (const auto& b : buttons_)
            if (b.name == name) return b.button;
        return nullptr;
    }
    const sg::Json& Report() const { return fields_; }

  private:
    struct Named {
        std::string name;
        sg::Button* button;
    };
    bool reporting_;
    std::vector<Named> buttons_;
    sg::Json fields_ = sg::Json::object();
};

}  // namespace slidegate
