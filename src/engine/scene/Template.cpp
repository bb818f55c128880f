/*
 * Turns parsed data into a tree of nodes under a hidden holder, from which copies are made later.
 * A build has two passes: the first creates the nodes, reads their own keys and appends the
 * components, and the second fills the components' fields. Nothing here wakes a node.
 */
#include "engine/scene/Template.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/base/Text.h"
#include "engine/scene/RectTransform.h"

namespace engine {

/// Builds nodes from data in two passes, so that a field may refer to anything in the file.
class NodeBuilder {
public:
    void AddTree(const Data& data, SceneNode& parent) {
        SceneNode& node = parent.AppendChild();
        // Set before the keys are read, so a "layer" key overrides the inherited number.
        node.m_Layer = parent.m_Layer;
        // The rectangle comes first, wherever it is written: other components' setters may use it.
        if (const Data* rect = data.Find("rect")) AddComponent(node, TypeOf<RectTransform>(), *rect);
        for (const Data& member : data.Members()) ReadKey(node, member);
        // Children come last because each copies this node's layer, which must be final by then.
        for (const Data& child : data.Optional("children").Items()) AddTree(child, node);
    }

    void ReadFields() {
        for (const auto& [component, data] : m_Components) {
            LoadContext context(component->Node());
            component->GetType().Read(AddressOf(*component), *data, context);
        }
    }

private:
    // The node's own fields are tried before component types, so a field wins if both have the
    // same name.
    void ReadKey(SceneNode& node, const Data& member) {
        const std::string& key = member.Key();
        if (key == "rect" || key == "children" || key == "define") return;

        LoadContext context;
        if (key == "name") {
            ReadValue(node.m_Name, member, context);
        } else if (key == "layer") {
            // Takes a number or a name: "7" gives 7, and an unknown name gives -1, which the range
            // check below rejects.
            node.m_Layer = ParseNumber<int>(member.Text()).value_or(LayerByName(member.Text()));
            if (node.m_Layer < 0 || node.m_Layer > 31) member.Fail("unknown layer \"" + member.Text() + "\"");
        } else if (const FieldInfo* field = TypeOf<SceneNode>().FindField(key)) {
            field->access->Read(field->Place(&node), member, context);
        } else if (const TypeInfo* type = TypeInfo::Find(key.substr(0, key.find('#')));
                   type && type->IsNamed("Component")) {
            // Whatever follows '#' only keeps keys apart: "Light#2" looks up "Light", so one node
            // can hold several components of a type.
            AddComponent(node, *type, member);
        } else {
            const bool isClass = std::isupper(static_cast<unsigned char>(key[0]));
            member.Fail(fmt::format("unknown {} \"{}\"", isClass ? "component" : "key", key));
        }
    }

    // Keeps a pointer to the data, which must therefore outlive the second pass.
    void AddComponent(SceneNode& node, const TypeInfo& type, const Data& data) {
        m_Components.emplace_back(&node.AppendComponent(type), &data);
    }

    std::vector<std::pair<Component*, const Data*>> m_Components;
};

Template::Template() : m_Holder(SceneNode::MakeHolder(nullptr)) {}

Template::~Template() = default;

void Template::ReadData(const Data& data, LoadContext&) {
    Build({&data, 1});
}

// Null until data has been read. With several roots, this is the first.
Ref<SceneNode> Template::Root() const {
    return m_Holder->ChildCount() > 0 ? m_Holder->Child(0) : nullptr;
}

Ref<SceneNode> Template::Instantiate(SceneNode* parent, Keep keep) const {
    return Root()->Clone(parent, keep);
}

// One builder serves all roots, so every tree exists before the first component field is read.
void Template::Build(std::span<const Data> roots) {
    NodeBuilder builder;
    for (const Data& root : roots) builder.AddTree(root, *m_Holder);
    builder.ReadFields();
}

void SceneAsset::ReadData(const Data& data, LoadContext&) {
    Build(data.Items());
}

}  // namespace engine
