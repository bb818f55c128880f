#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/SceneNode.h"

namespace engine {

/// A behaviour attached to a node. It needs a default constructor, in which it has no node yet.
///
/// OnWake runs once, when the node is first active in a scene and after the stored fields are filled, also
/// for a disabled component. OnStart runs once, at the start of the first frame in which it is active and
/// enabled; only then do the updates begin. OnDestroy runs only for a component that woke.
class Component : public Object {
public:
    static void Reflect(Type<Component>& type);

    /// Never null.
    SceneNode* Node() const { return m_Node; }
    const std::string& Name() const { return m_Node->Name(); }

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_Running; }

    /// At the end of the frame. Destroying twice is harmless.
    void Destroy();
    void DestroyNow();

    /// Runs the first step inside this call, and does nothing on an inactive node. The routine is stopped
    /// when the node is deactivated or the component destroyed, but not when the component is disabled.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines();

    template <class T>
    Ref<T> GetComponent() const {
        return m_Node->GetComponent<T>();
    }

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}

    /// Higher values are updated later. Equal ones keep the order in which they started.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class SceneNode;
    friend class World;
    friend class NodeCloner;

    /// Wakes, enables or disables, as the flags now call for.
    void Refresh();
    void Invoke(void (Component::*hook)());
    void RunDestroyHook();

    SceneNode* m_Node = nullptr;
    const TypeInfo* m_Type = nullptr;
    bool m_Enabled = true;
    bool m_Awake = false;
    bool m_Waking = false;
    bool m_Running = false;
    bool m_Dying = false;
    bool m_HasRoutines = false;
};

}  // namespace engine
