#pragma once

#include "engine/scene/Component.h"

/// A scene's important nodes, in the order of the scene's own enumeration. It sits on an active node named
/// "ObjectBinder", where QelBaseAgent::SceneObjectBinder finds it.
///
///     class FlowShutdownObjectBinder : public ObjectBinder {
///     public:
///         enum OBJECT_BINDER { TITLE, MESSAGE, PROGRESS, NUM };
///         FlowShutdownObjectBinder() : ObjectBinder(NUM) {}
///     };
///
///     - name: ObjectBinder
///       FlowShutdownObjectBinder: {m_Binder: [$Title, $Message, $Progress]}
class ObjectBinder : public engine::Component {
public:
    static void Reflect(engine::Type<ObjectBinder>& type);

    /// The slots can be read before the binder wakes, so the order of a scene's roots does not matter.
    explicit ObjectBinder(int Num = 0) : m_BinderNum(Num) {}

    /// Sets the number of slots, and reports a list of another length.
    void Initialize(int Num);

    /// Null, with an error logged, for a slot out of range.
    engine::Ref<engine::SceneNode> Get(int No) const;
    /// An empty slot is reported too; a node without a T is not.
    template <class T>
    engine::Ref<T> Get(int No) const {
        const engine::Ref<engine::SceneNode> node = GetOrReport(No);
        if constexpr (std::is_same_v<T, engine::SceneNode>) {
            return node;
        } else {
            return node ? node->GetComponent<T>() : nullptr;
        }
    }

protected:
    void OnWake() override { Initialize(m_BinderNum); }

private:
    engine::Ref<engine::SceneNode> GetOrReport(int No) const;

    std::vector<engine::Ref<engine::SceneNode>> m_Binder;
    int m_BinderNum;
};
