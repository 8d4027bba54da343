// NodeTemplate.cpp: builds node trees from JSON templates and resolves their references.
#include "engine/scene/NodeTemplate.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/record/JsonParse.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodeCopy.h"
#include "engine/scene/TemplateReader.h"

namespace sg {
namespace {

// Builds one node and, by recursion, its subtree. A bad member is reported to `ctx` and building
// goes on, so one pass gathers many errors; only a `j` that is not an object gives nullptr.
std::unique_ptr<Node> BuildNode(const Json& j, TemplateContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("a node must be an object");
        return nullptr;
    }
    auto node = Node::Create(j.value("name", std::string("Node")));
    const std::string where = "node \"" + node->name + "\": ";
    for (auto& [key, value] : j.items()) {
        // These three are read outside this loop; without the skip they would be reported as
        // unknown members.
        if (key == "name" || key == "children" || key == "components") continue;
        // The type is part of the test, so a tag that is a number falls through to the last branch
        // and is reported as malformed.
        if (key == "tag" && value.is_string()) {
            node->tag = value.get<std::string>();
        } else if (key == "layer" && value.is_string()) {
            const int layer = Layers::NameToLayer(value.get<std::string>());
            if (layer < 0)
                ctx.Error(where + "unknown layer \"" + value.get<std::string>() + "\"");
            else
                node->SetLayer(layer);
        } else if (key == "active" && value.is_boolean()) {
            node->SetActive(value.get<bool>());
        } else if (key == "position" || key == "scale") {
            // The vector is applied even after a failed read, so a scale has to start from ones.
            Vec3 v = key == "scale" ? Vec3{1, 1, 1} : Vec3{};
            if (!JsonReader::Read(value, v)) ctx.Error(where + "bad " + key);
            key == "scale" ? node->SetLocalScale(v) : node->SetLocalPosition(v);
        } else {
            ctx.Error(where + "unknown or malformed member \"" + key + "\"");
        }
    }
    // Components come after the member loop, so their factories see the node's tag, layer and
    // transform already set, whatever the order in the text.
    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_object())
            ctx.Error(where + "\"components\" must be an object");
        else
            for (auto& [type, fields] : it->items()) {
                const auto* factory = ComponentRegistry::Find(type);
                if (!factory) {
                    ctx.Error(where + "unknown component \"" + type + "\"");
                    continue;
                }
                (*factory)(*node, fields, ctx);
            }
    }
    if (auto it = j.find("children"); it != j.end()) {
        // A child that cannot be built is left out and its siblings are still added.
        if (!it->is_array())
            ctx.Error(where + "\"children\" must be an array");
        else
            for (auto& child : *it)
                if (auto built = BuildNode(child, ctx)) node->AddChild(std::move(built));
    }
    return node;
}

}  // namespace

std::unique_ptr<NodeTemplate> NodeTemplate::FromFile(const std::string& file,
                                                     std::vector<std::string>& errors) {
    std::ifstream in(file);
    if (!in) {
        errors.push_back(file + ": cannot be read");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    Json json = ParseJson(text.str());
    // ParseJson signals bad text by a discarded value, so this must be checked before the value is
    // used as a template.
    if (json.is_discarded()) {
        errors.push_back(file + ": invalid JSON");
        return nullptr;
    }
    return FromJson(std::move(json), file);
}

std::unique_ptr<NodeTemplate> NodeTemplate::FromJson(Json json, std::string source) {
    return std::unique_ptr<NodeTemplate>(new NodeTemplate(std::move(json), std::move(source)));
}

// Builds a new set of trees from the JSON at each call; references are resolved only once every
// root exists, so one root can refer into a later one.
std::vector<std::unique_ptr<Node>> NodeTemplate::BuildRoots(
    std::vector<std::string>* errors) const {
    TemplateContext ctx(source_);
    std::vector<std::unique_ptr<Node>> roots;
    // Without a "nodes" array the whole document is taken as a single node. If "nodes" is there
    // but is not an array, BuildNode reports it as an unknown member.
    const Json* list = json_.contains("nodes") ? &json_["nodes"] : nullptr;
    if (list && list->is_array()) {
        for (auto& j : *list)
            if (auto node = BuildNode(j, ctx)) roots.push_back(std::move(node));
    } else if (auto node = BuildNode(json_, ctx)) {
        roots.push_back(std::move(node));
    }
    ctx.Resolve([&roots](const std::string& path) -> Node* {
        // For "Lamp/Arm/Bulb" the root is "Lamp" and FindPath gets "Arm/Bulb"; a path with no
        // slash names the root itself. The first root of that name decides, even if the rest of
        // the path is not found under it.
        const auto slash = path.find('/');
        const std::string first = path.substr(0, slash);
        for (auto& root : roots)
            if (root->name == first)
                return slash == std::string::npos ? root.get()
                                                  : root->FindPath(path.substr(slash + 1));
        return nullptr;
    });
    for (auto& error : ctx.errors())
        errors ? errors->push_back(error) : Log::Error(error);
    return roots;
}

// The first call builds the trees and keeps them as originals; they never enter the scene
// themselves, only copies or fresh builds do.
void NodeTemplate::BuildInto(Scene& scene) const {
    if (!built_) {
        roots_ = BuildRoots(&errors_);
        built_ = true;
        std::vector<Node*> originals;
        for (const auto& root : roots_)
            originals.push_back(root.get());
        // The plan points into the trees owned by roots_, so those must stay unaltered as long as
        // it is used. It is empty when a component's class has no copier, and then each call
        // builds from the JSON again.
        plan_ = TreeCopyPlan::Make(originals);
    }
    // The errors kept from the first build are logged at every call, also when the roots are mere
    // copies.
    for (const auto& error : errors_)
        Log::Error(error);
    // Takes the errors of a rebuild, which repeat those just logged; passing nullptr would make
    // BuildRoots log them a second time.
    std::vector<std::string> loggedAlready;
    for (auto& root : plan_ ? plan_->Copy() : BuildRoots(&loggedAlready))
        scene.AddRoot(std::move(root));
}

// Builds afresh without the plan. Any roots after the first are destroyed with the list.
std::unique_ptr<Node> NodeTemplate::BuildOne(std::vector<std::string>* errors) const {
    auto roots = BuildRoots(errors);
    return roots.empty() ? nullptr : std::move(roots.front());
}

}  // namespace sg
