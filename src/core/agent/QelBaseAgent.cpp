/*
 * Gives agents reparenting, a cached lookup of the ObjectBinder, and destruction that notifies the
 * handlers in a node's tree first. Both destroy functions accept null and differ only in the final
 * call.
 */
#include "core/agent/QelBaseAgent.h"

#include "core/agent/QelDestroyHandler.h"
#include "core/flow/ObjectBinder.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace QelEngineBase {
namespace {

constexpr std::string_view kBinderNodeName = "ObjectBinder";

void NotifyDestroyHandlers(SceneNode& node) {
    for (const Ref<QelDestroyHandler>& handler :
         node.GetComponentsInChildren<QelDestroyHandler>(Inactive::Include)) {
        // Tested just before each call, since an earlier handler may have changed the tree.
        if (handler) handler->OnPreProcessDestroy(&node);
    }
}

}  // namespace

void QelBaseAgent::SetParent(const QelBaseAgent& ParentObj, bool worldPositionStays) {
    Node()->SetParent(ParentObj.Node(), worldPositionStays ? Keep::World : Keep::Local);
}

Ref<ObjectBinder> QelBaseAgent::SceneObjectBinder() const {
    if (m_SceneObjectBinder) return m_SceneObjectBinder;

    const Ref<Scene> scene = Node()->GetScene();
    Ref<SceneNode> node = scene ? scene->FindNode(kBinderNodeName) : nullptr;
    // The agent's own scene comes first, so its binder wins over one elsewhere.
    if (!node) node = SceneManager::Get().FindNode(kBinderNodeName);
    // Only a binder that was found ends the search; otherwise the next call looks again.
    if (node) m_SceneObjectBinder = node->GetComponent<ObjectBinder>();
    return m_SceneObjectBinder;
}

void QelBaseAgent::SafeDestroy(SceneNode* Obj) {
    if (!Obj) return;
    NotifyDestroyHandlers(*Obj);
    Obj->Destroy();
}

void QelBaseAgent::SafeDestroyImmediate(SceneNode* Obj) {
    if (!Obj) return;
    NotifyDestroyHandlers(*Obj);
    Obj->DestroyNow();
}

}  // namespace QelEngineBase
