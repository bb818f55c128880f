#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/LiveCount.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Reflect.h"

namespace engine {

class RectTransform;
class Scene;

/// Whether a search looks below inactive nodes. The node where it starts is always tested.
enum class Inactive { Skip, Include };
/// Which placement a node keeps when it changes its parent.
enum class Keep { World, Local };

/// The number of a named layer, or -1. There are 32; see SceneNode.cpp for the names.
int LayerByName(std::string_view name);

/// A named place in a scene, with a pose, components and ordered children, all of which it owns.
/// Searches go depth first, each node before its children, and match base classes and interfaces.
class SceneNode final : public Object {
public:
    static void Reflect(Type<SceneNode>& type);

    /// A node without a parent joins the active scene.
    static Ref<SceneNode> Create(std::string name, SceneNode* parent = nullptr);
    /// Copies this node with all below it, and wakes the copy if it is active. References to what was copied
    /// lead to the copies. Only reflected fields are copied, and the name stays.
    Ref<SceneNode> Clone(SceneNode* parent = nullptr, Keep keep = Keep::Local) const;
    ~SceneNode() override;
    /// How many nodes exist, of scenes, templates and holders, including destroyed ones that await the end of
    /// the frame.
    static size_t LiveCount() { return engine::LiveCount<SceneNode>::Live(); }

    /// At the end of the frame. Destroying twice is harmless. The components' OnDestroy runs while the
    /// children still exist, and a child that is moved away meanwhile survives.
    void Destroy();
    void DestroyNow();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// "Root/Child/Node".
    std::string Path() const;
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer & 31; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    /// Never true inside a template.
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    /// The wake, enable and disable hooks run inside this call.
    void SetActive(bool active);

    // Hierarchy

    Ref<SceneNode> Parent() const;
    Ref<SceneNode> Root() const;
    /// The node becomes the last child, in its new parent's scene. With null it becomes a root of its own
    /// scene.
    void SetParent(SceneNode* parent, Keep keep = Keep::World);
    /// True also for the node itself.
    bool IsWithin(const SceneNode* ancestor) const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Throws for an index out of range.
    SceneNode* Child(int index) const { return m_Children.at(index).get(); }
    /// A snapshot, so the hierarchy may change during a walk.
    std::vector<Ref<SceneNode>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToLastSibling();

    /// Follows "a/b/c" through direct children, active or not. "." and ".." work as in file paths.
    Ref<SceneNode> Find(std::string_view path) const;
    /// This node or the first below it with that name.
    Ref<SceneNode> Search(std::string_view name, Inactive inactive = Inactive::Include) const;

    /// Null inside a template.
    Ref<Scene> GetScene() const;
    /// Moves this node's root to the persistent scene, which survives scene changes.
    void MakePersistent();

    // Pose

    Vector3 LocalPosition() const { return m_Position; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return m_Rotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEuler() const { return ToEuler(m_Rotation); }
    void SetLocalEuler(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The world scale, as far as three numbers can say it.
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    /// Does nothing when `target` is the node's own position.
    void LookAt(Vector3 target, Vector3 up = kUp);

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1.0f); }
    /// Gives zero when the node is scaled to nothing.
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Null for a plain node.
    Ref<RectTransform> GetRect() const;
    /// Adds the rectangle when there is none.
    RectTransform& RequireRect();

    // Components

    /// On an active node the component wakes inside this call.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(AddComponent(TypeOf<T>()));
    }
    Component* AddComponent(const TypeInfo& type);

    int ComponentCount() const { return static_cast<int>(m_Components.size()); }
    Component* ComponentAt(int index) const { return m_Components.at(index).get(); }

    template <class T>
    Ref<T> GetComponent() const {
        return dynamic_cast<T*>(FirstOwn(IsA<T>));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return dynamic_cast<T*>(FirstBelow(IsA<T>, inactive));
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParents() const {
        return dynamic_cast<T*>(FirstAbove(IsA<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Cast<T>(AllOwn(IsA<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(AllBelow(IsA<T>, inactive));
    }

private:
    friend class Component;
    friend class LoadContext;
    friend class NodeBuilder;
    friend class NodeCloner;
    friend class RectTransform;
    friend class Scene;
    friend class SceneManager;
    friend class Template;

    using Matcher = bool (*)(Component*);

    template <class T>
    static bool IsA(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> Cast(const std::vector<Component*>& components) {
        std::vector<Ref<T>> refs;
        refs.reserve(components.size());
        for (Component* component : components) refs.emplace_back(dynamic_cast<T*>(component));
        return refs;
    }

    SceneNode();
    /// The roots of a scene or template are the children of a holder, which nobody else sees.
    static std::unique_ptr<SceneNode> MakeHolder(Scene* scene);
    bool IsHolder() const { return m_Parent == nullptr; }
    SceneNode& Holder() const;
    static SceneNode& ParentOrActiveScene(SceneNode* parent);

    Component* FirstOwn(Matcher matches) const;
    Component* FirstBelow(Matcher matches, Inactive inactive) const;
    Component* FirstAbove(Matcher matches) const;
    std::vector<Component*> AllOwn(Matcher matches) const;
    std::vector<Component*> AllBelow(Matcher matches, Inactive inactive) const;
    void Collect(Matcher matches, Inactive inactive, std::vector<Component*>& found) const;

    /// These three only build; RefreshActive wakes what they built.
    SceneNode& AppendChild();
    Component& AppendComponent(const TypeInfo& type);
    void CloneChildrenInto(SceneNode& holder) const;
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);

    void MoveUnder(SceneNode& parent, Keep keep);
    std::unique_ptr<SceneNode> Detach();
    void DestroyChildren();
    void RemoveComponent(Component& component);
    void SetWorldPose(Vector3 position, Quaternion rotation, Vector3 scale);
    void InvalidateWorld();

    std::string m_Name;
    SceneNode* m_Parent = nullptr;
    Scene* m_Scene = nullptr;  ///< Set on a scene's holder only.
    RectTransform* m_Rect = nullptr;
    std::vector<std::unique_ptr<SceneNode>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vector3 m_Position{0.0f};
    Quaternion m_Rotation = kNoRotation;
    Vector3 m_Scale{1.0f};
    mutable Matrix4 m_World{1.0f};
    mutable bool m_WorldStale = true;

    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Dying = false;
    [[no_unique_address]] engine::LiveCount<SceneNode> m_Counted;
};

}  // namespace engine
