/*
 * Turns references in data into nodes, components and shared objects. FindObject splits a
 * reference at its colon, lets FindNode follow the path before it from m_Node, and picks the node
 * or a component there. ReadShared either looks up an asset by path or builds a new object,
 * passing this same context on so that references inside it start from the same node.
 */
#include "engine/scene/LoadContext.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace engine {

SceneNode& LoadContext::FindNode(const Data& reference, std::string_view path) const {
    if (!m_Node) reference.Fail("only a template or scene can refer to a node");

    SceneNode* start = m_Node;
    if (path.starts_with('$')) {
        // For "$Menu/Icon" the slash is at 5, so the name is the 4 letters "Menu" and 6 characters
        // go, leaving "Icon". Without a slash the name runs to the end and the path becomes empty.
        const std::string_view name = path.substr(1, path.find('/') - 1);
        path.remove_prefix(std::min(path.size(), name.size() + 2));
        start = nullptr;
        // The search begins at the node itself and widens by one parent at a time, so a match near
        // the node wins over one further up.
        for (SceneNode* above = m_Node; above && !start; above = above->m_Parent) start = above->Search(name);
    }
    SceneNode* node = start ? start->Find(path).Get() : nullptr;
    if (!node)
        reference.Fail(fmt::format("no node \"{}\" is found from {}", reference.Text(), m_Node->Path()));
    return *node;
}

Object& LoadContext::FindObject(const Data& reference, Matcher matches, const std::type_info& wanted) const {
    const std::string_view text = reference.Text();
    const size_t colon = text.find(':');
    const std::string_view className = colon == text.npos ? "" : text.substr(colon + 1);
    const auto fits = [&](Object& object) {
        return matches(&object) && (className.empty() || object.GetType().IsNamed(className));
    };

    SceneNode& node = FindNode(reference, text.substr(0, colon));
    // The node is tried before its components, and those in order, so a class name after the colon
    // is needed to reach a later one.
    if (fits(node)) return node;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        if (fits(*node.ComponentAt(i))) return *node.ComponentAt(i);
    }
    reference.Fail(fmt::format("{} has no {}", node.Path(),
                               className.empty() ? ShortNameOf(wanted) : std::string(className)));
}

std::shared_ptr<Object> LoadContext::ReadShared(const Data& data, Matcher matches, const TypeInfo& fallback) {
    if (data.IsScalar()) {
        const std::string_view path = data.Text();
        const size_t mark = path.find('#');
        // For "a.png#b" only an asset named b will do; without a mark the first that matches is
        // taken.
        for (const std::shared_ptr<Asset>& asset : AssetLibrary::Get().LoadAll(path.substr(0, mark))) {
            if (matches(asset.get()) && (mark == path.npos || asset->Name() == path.substr(mark + 1)))
                return asset;
        }
        Log::Notice(LogLevel::Error,
                    fmt::format("{}: there is no {} \"{}\"", data.Where(), fallback.Name(), path));
        return nullptr;
    }

    // A class that has a field called "type" keeps that key for itself.
    const Data* className = data.IsMap() && !fallback.FindField("type") ? data.Find("type") : nullptr;
    const TypeInfo* type = className ? TypeInfo::Find(className->Text()) : &fallback;
    if (!type) className->Fail(fmt::format("unknown type \"{}\"", className->Text()));
    std::shared_ptr<Object> object = type->Create();
    if (!object || !matches(object.get())) {
        data.Fail(
            fmt::format("a {} cannot be made here; expected a kind of {}", type->Name(), fallback.Name()));
    }

    // The class reads a copy without "type", which is not one of its fields.
    if (className) {
        Data fields = data;
        fields.Erase("type");
        type->Read(AddressOf(*object), fields, *this);
    } else {
        type->Read(AddressOf(*object), data, *this);
    }
    return object;
}

}  // namespace engine
