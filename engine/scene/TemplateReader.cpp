// TemplateReader.cpp: reads a component's fields from a template; node paths resolved later.
#include "engine/scene/TemplateReader.h"

#include <algorithm>

namespace sg {

// Finishes what reading a template leaves open: deferred node paths are looked up and assigned,
// and unread members are reported, all as context errors.
void TemplateContext::Resolve(const std::function<Node*(const std::string&)>& find) {
    for (auto& p : pending_) {
        Node* node = find(p.path);
        if (!node)
            Error("no node at \"" + p.path + "\"");
        else if (!p.assign(node))
            Error("node \"" + p.path + "\" lacks the component the field needs");
    }
    pending_.clear();
}

// Call after the component's fields were visited, or known members count as unknown too.
void TemplateReader::ReportUnknown() {
    if (!in_.is_object()) return;
    for (auto& [key, value] : in_.items())
        if (std::find(seen_.begin(), seen_.end(), key) == seen_.end())
            ctx_.Error("unknown field \"" + key + "\"");
}

}  // namespace sg
