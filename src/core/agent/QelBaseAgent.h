#pragma once

#include "engine/scene/Component.h"

class ObjectBinder;

namespace QelEngineBase {

/// The base of nearly every component of the framework and the application.
class QelBaseAgent : public engine::Component {
public:
    engine::SceneNode* ObjBase() const { return Node(); }
    engine::SceneNode* RefTransform() const { return Node(); }
    /// Null on a plain node.
    engine::Ref<engine::RectTransform> RefRectTransform() const { return Node()->GetRect(); }

    void SetParent(const QelBaseAgent& ParentObj, bool worldPositionStays);

    /// The binder on the active node named "ObjectBinder": that of this component's own scene, or else of any
    /// loaded scene. Once found, it is kept.
    engine::Ref<ObjectBinder> SceneObjectBinder() const;
    /// Null also when the binder is of another class.
    template <class Binder>
    engine::Ref<Binder> SceneObjectBinder() const {
        return SceneObjectBinder().template As<Binder>();
    }

    /// Tells every QelDestroyHandler on and below `Obj`, then destroys it at the end of the frame.
    static void SafeDestroy(engine::SceneNode* Obj);
    static void SafeDestroyImmediate(engine::SceneNode* Obj);

private:
    mutable engine::Ref<ObjectBinder> m_SceneObjectBinder;
};

}  // namespace QelEngineBase
