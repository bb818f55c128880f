/*
 * Finds nodes by name or by path, and applies a layer or a material to a node or its subtree. The
 * path search leaves its first name to the plain search and then goes down one level for each
 * further name. The setters recurse through the children and do nothing for a null node.
 */
#include "util/scene/SceneNodeExtensions.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/render/Renderer.h"

using engine::Ref;
using engine::SceneNode;

Ref<SceneNode> SceneNodeExtensions::FindNode(SceneNode* obj, std::string_view nodeName) {
    return obj ? obj->Search(nodeName) : nullptr;
}

Ref<SceneNode> SceneNodeExtensions::FindNodeWithHierarchy(SceneNode* obj, std::string_view nodeName) {
    const std::vector<std::string_view> names = engine::Split(nodeName, '/');
    Ref<SceneNode> node = FindNode(obj, names.front());
    for (size_t i = 1; node && i < names.size(); ++i) {
        const std::vector<Ref<SceneNode>> children = node->Children();
        const auto child =
            std::ranges::find_if(children, [&](SceneNode* c) { return c->Name() == names[i]; });
        // The first child of that name is final. With two children named "Arm", only the first is
        // searched for "Hand"; a miss makes the node null, which ends the loop.
        node = child == children.end() ? nullptr : *child;
    }
    return node;
}

void QelEngineBase::SceneNodeExtensions::SetLayer(SceneNode* obj, int layerNo, bool needSetChildrens) {
    if (!obj) return;
    obj->SetLayer(layerNo);
    // The recursive call leaves out the flag, whose default of true carries the layer down to the
    // deepest nodes.
    for (int i = 0; needSetChildrens && i < obj->ChildCount(); ++i) SetLayer(obj->Child(i), layerNo);
}

void QelEngineBase::SceneNodeExtensions::SetMaterial(SceneNode* obj,
                                                     const std::shared_ptr<engine::Material>& setMaterial,
                                                     bool needSetChildrens) {
    if (!obj) return;
    // A node without a renderer is passed over, but its children are still visited.
    if (const auto renderer = obj->GetComponent<engine::Renderer>()) renderer->SetMaterial(setMaterial);
    for (int i = 0; needSetChildrens && i < obj->ChildCount(); ++i) SetMaterial(obj->Child(i), setMaterial);
}
