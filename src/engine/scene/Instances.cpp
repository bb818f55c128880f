/*
 * Flattens template instances into plain node data. For each node, Expand first builds the named
 * template through Instantiate, which calls Expand again for the template's own instances, then
 * lays the node's own members over the result and lastly applies its "set" paths. Override decides
 * how a value joins what is already there and sends children back through ExpandList, so nesting
 * is followed both in templates and in added children. The stack m_Open is shared by the whole
 * recursion.
 */
#include "engine/scene/Instances.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/base/Text.h"

namespace engine {
namespace {

bool IsComponentKey(std::string_view key) {
    return key == "rect" || (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())));
}

// Searches depth first: with `deep` set, a match inside an earlier child wins over a later direct
// child.
Data* FindChild(Data& node, std::string_view name, bool deep) {
    Data* children = node.Find("children");
    if (!children) return nullptr;
    for (Data& child : children->Children()) {
        const Data& childName = child.Optional("name");
        if (childName.IsScalar() && childName.Text() == name) return &child;
        if (Data* below = deep ? FindChild(child, name, true) : nullptr) return below;
    }
    return nullptr;
}

// Margins must go because RectTransform::ReadData applies them last, over any position and size.
void SetField(Data& component, std::string_view componentKey, std::string_view field, const Data& value) {
    // A rectangle is placed either by margins or by position and size; an override may change over.
    if (componentKey == "rect" && (field == "position" || field == "size")) component.Erase("margins");
    component.Set(field, value);
}

class Expander {
public:
    explicit Expander(const InstanceLookup& lookup) : m_Lookup(lookup) {}

    Data ExpandList(const Data& nodes) {
        Data expanded = nodes;
        for (size_t i = 0; i < nodes.Items().size(); ++i) expanded.Children()[i] = Expand(nodes.Items()[i]);
        return expanded;
    }

    Data Expand(const Data& written) {
        const Data* instance = written.Find("instance");
        Data node = instance ? Instantiate(*instance) : Data::Map();
        for (const Data& member : written.Members()) {
            const std::string& key = member.Key();
            if (key == "instance" || key == "set" || key == "define") continue;
            // Only against a template does a component without fields mean "remove it".
            if (instance || key == "children") {
                Override(node, key, member);
            } else {
                node.Set(key, member);
            }
        }
        // These paths come last so that they can also reach children that this node itself has
        // just added.
        for (const Data& setting : written.Optional("set").Members()) Apply(node, setting);
        return node;
    }

private:
    Data Instantiate(const Data& instance) {
        const std::string& name = instance.Text();
        // m_Open holds the names being expanded, outermost first, so A holding B holding A fails
        // here instead of recursing without end.
        if (std::ranges::find(m_Open, name) != m_Open.end()) instance.Fail(name + " contains itself");
        const std::optional<Data> document = m_Lookup(name);
        if (!document) instance.Fail(fmt::format("there is no template \"{}\"", name));

        m_Open.push_back(name);
        Data node = Expand(*document);
        m_Open.pop_back();
        return node;
    }

    // The key "Menu/$Icon/rect.size" takes the direct child Menu, then the first Icon at any depth
    // below it, and sets the field "size" of its rect. Without a dot the last step is a whole
    // member for Override; without a slash the root itself is changed.
    void Apply(Data& root, const Data& setting) {
        std::vector<std::string_view> steps = Split(setting.Key(), '/');
        const std::string_view key = steps.back();
        steps.pop_back();

        Data* node = &root;
        for (const std::string_view step : steps) {
            const bool deep = step.starts_with('$');
            node = FindChild(*node, step.substr(deep), deep);
            if (!node) setting.Fail(fmt::format("there is no node \"{}\" to override", step));
        }

        const size_t dot = key.find('.');
        if (dot == key.npos) return Override(*node, key, setting);
        const std::string_view componentKey = key.substr(0, dot);
        Data* component = node->Find(componentKey);
        if (!component) setting.Fail(fmt::format("there is no {} to override", componentKey));
        SetField(*component, componentKey, key.substr(dot + 1), setting);
    }

    // Children are appended, not replaced. On a component that is present, null removes it and a
    // map changes just the fields it lists; anything else replaces the member or adds it.
    void Override(Data& node, std::string_view key, const Data& value) {
        Data* present = node.Find(key);
        if (key == "children") {
            Data& children = present ? *present : node.Set(key, Data::List());
            Data added = ExpandList(value);
            for (Data& child : added.Children()) children.Append(std::move(child));
        } else if (present && IsComponentKey(key) && value.IsNull()) {
            node.Erase(key);
        } else if (present && IsComponentKey(key) && value.IsMap()) {
            for (const Data& field : value.Members()) SetField(*present, key, field.Key(), field);
        } else {
            node.Set(key, value);
        }
    }

    const InstanceLookup& m_Lookup;
    std::vector<std::string> m_Open;
};

}  // namespace

Data ExpandInstances(const Data& document, const InstanceLookup& lookup) {
    Expander expander(lookup);
    return document.IsList() ? expander.ExpandList(document) : expander.Expand(document);
}

}  // namespace engine
