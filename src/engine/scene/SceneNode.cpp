/*
 * Keeps the tree of nodes below a scene's holder, where a node owns its children and components.
 * Changes to the tree go through AppendChild, MoveUnder and Detach, none of which wakes anything;
 * RefreshActive then works out which nodes are active and refreshes the components concerned.
 * World matrices are cached, marked stale downwards on a change and computed again when asked for.
 * Clone builds its copy under a holder without a scene, so the components sleep until their fields
 * are copied. Destroyed nodes and components are expired and handed to World.
 */
#include "engine/scene/SceneNode.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, int> kLayers[] = {
    {"Default", 0}, {"UI", 5}, {"Character", 9}, {"ModelOverlay", 10}, {"PartialGlow", 11},
};

// Leaves a component alone where the divisor is zero: (2, 3, 4) by (2, 0, 1) gives (1, 3, 4).
Vector3 DivideOrKeep(Vector3 value, Vector3 divisor) {
    for (int i = 0; i < 3; ++i) {
        if (divisor[i] != 0.0f) value[i] /= divisor[i];
    }
    return value;
}

}  // namespace

/// Copies a tree in two passes, so that every reference finds its copy.
class NodeCloner {
public:
    void CopyChildren(const SceneNode& from, SceneNode& to) {
        for (const auto& child : from.m_Children) CopyTree(*child, to);
    }

    SceneNode& CopyTree(const SceneNode& from, SceneNode& parent) {
        SceneNode& to = parent.AppendChild();
        to.m_Name = from.m_Name;
        to.m_Layer = from.m_Layer;
        to.m_ActiveSelf = from.m_ActiveSelf;
        to.m_Position = from.m_Position;
        to.m_Rotation = from.m_Rotation;
        to.m_Scale = from.m_Scale;
        m_Clones.Add(&from, &to);
        for (const auto& component : from.m_Components) {
            Component& copy = to.AppendComponent(*component->m_Type);
            m_Clones.Add(component.get(), &copy);
            m_Components.emplace_back(component.get(), &copy);
        }
        CopyChildren(from, to);
        return to;
    }

    void CopyFields() {
        // Works on raw addresses, which needs both objects to be of one type; CopyTree makes each
        // copy from its source's m_Type.
        for (const auto& [from, to] : m_Components)
            to->m_Type->CopyFields(AddressOf(*to), AddressOf(*from), m_Clones);
    }

private:
    CloneMap m_Clones;
    std::vector<std::pair<Component*, Component*>> m_Components;
};

int LayerByName(std::string_view name) {
    for (const auto& [layerName, number] : kLayers) {
        if (layerName == name) return number;
    }
    return -1;
}

void SceneNode::Reflect(Type<SceneNode>& type) {
    type.Property("active", &SceneNode::ActiveSelf, &SceneNode::SetActive);
    type.Property("position", &SceneNode::LocalPosition, &SceneNode::SetLocalPosition);
    type.Property("rotation", &SceneNode::LocalEuler, &SceneNode::SetLocalEuler);
    type.Property("scale", &SceneNode::LocalScale, &SceneNode::SetLocalScale);
    type.Method("SetActive", &SceneNode::SetActive);
}

SceneNode::SceneNode() = default;
SceneNode::~SceneNode() = default;

std::unique_ptr<SceneNode> SceneNode::MakeHolder(Scene* scene) {
    std::unique_ptr<SceneNode> holder(new SceneNode());
    holder->m_Scene = scene;
    // The holder starts the chain of active states: without a scene it is inactive, and so is
    // everything below it.
    holder->m_ActiveInHierarchy = scene != nullptr;
    return holder;
}

SceneNode& SceneNode::ParentOrActiveScene(SceneNode* parent) {
    if (parent && parent->IsDestroyed()) throw NullReference();
    return parent ? *parent : *SceneManager::Get().ActiveScene()->m_Holder;
}

Ref<SceneNode> SceneNode::Create(std::string name, SceneNode* parent) {
    SceneNode& node = ParentOrActiveScene(parent).AppendChild();
    node.m_Name = std::move(name);
    node.RefreshActive();
    return &node;
}

Ref<SceneNode> SceneNode::Clone(SceneNode* parent, Keep keep) const {
    SceneNode& newParent = ParentOrActiveScene(parent);
    const std::unique_ptr<SceneNode> workbench = MakeHolder(nullptr);
    NodeCloner cloner;
    SceneNode& copy = cloner.CopyTree(*this, *workbench);
    cloner.CopyFields();

    // The workbench would destroy the copy on return, so the copy has to leave it here. Its
    // components are still asleep and find the final parent and pose when they wake.
    copy.MoveUnder(newParent, Keep::Local);
    if (keep == Keep::World) copy.SetWorldPose(Position(), Rotation(), LossyScale());
    // Taken before waking, because a waking component may destroy the copy; the reference then
    // reads as null.
    Ref<SceneNode> result = &copy;
    copy.RefreshActive();
    return result;
}

void SceneNode::CloneChildrenInto(SceneNode& holder) const {
    NodeCloner cloner;
    cloner.CopyChildren(*this, holder);
    cloner.CopyFields();
}

void SceneNode::Destroy() {
    World::Get().DestroyLater(this);
}

void SceneNode::DestroyNow() {
    if (m_Dying || !Holder().m_Scene) return;
    m_Dying = true;

    // The hooks may add and destroy components, so they run on a copy of the list.
    std::vector<Component*> components;
    for (const auto& component : m_Components) {
        // A component already marked by another destruction is left out, so its hook does not run
        // a second time from here.
        if (!std::exchange(component->m_Dying, true)) components.push_back(component.get());
    }
    // The components are refreshed with m_Dying set before the first hook runs, and the children
    // go after this node's hooks, which therefore still find them.
    for (Component* component : components) component->Refresh();
    for (Component* component : components) component->RunDestroyHook();
    DestroyChildren();

    for (const auto& component : m_Components) component->Expire();
    Expire();
    m_ActiveInHierarchy = false;
    World::Get().Bury(Detach());
}

void SceneNode::DestroyChildren() {
    const auto isLiving = [](const auto& child) { return !child->m_Dying; };
    // Searches from the front each time, because hooks may add or remove siblings and so
    // invalidate iterators. A dying child is being destroyed further up the stack; without the
    // test the loop would find it for ever.
    for (auto child = m_Children.begin();
         (child = std::ranges::find_if(m_Children, isLiving)) != m_Children.end();) {
        (*child)->DestroyNow();
    }
}

std::string SceneNode::Path() const {
    // The holder is left out: a node B under a root A gives "A/B".
    return IsHolder() || m_Parent->IsHolder() ? m_Name : m_Parent->Path() + "/" + m_Name;
}

void SceneNode::SetActive(bool active) {
    m_ActiveSelf = active;
    RefreshActive();
}

void SceneNode::RefreshActive() {
    std::vector<Component*> affected;
    // The flags of the whole branch are settled before the first component hears of it, so one
    // that looks at other nodes there finds no half-updated branch.
    PropagateActive(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneNode::PropagateActive(std::vector<Component*>& affected) {
    if (!IsHolder()) {
        const bool active = m_ActiveSelf && m_Parent->m_ActiveInHierarchy && !IsDestroyed();
        // If this node's state stays the same, nothing below can change: switching off the parent
        // of an inactive node stops here. A holder has no state to compare and passes on to its
        // children.
        if (active == std::exchange(m_ActiveInHierarchy, active)) return;
    }
    for (const auto& component : m_Components) affected.push_back(component.get());
    for (const auto& child : m_Children) child->PropagateActive(affected);
}

Ref<SceneNode> SceneNode::Parent() const {
    return IsHolder() || m_Parent->IsHolder() ? nullptr : m_Parent;
}

Ref<SceneNode> SceneNode::Root() const {
    return Parent() ? m_Parent->Root().Get() : const_cast<SceneNode*>(this);
}

SceneNode& SceneNode::Holder() const {
    const SceneNode* node = this;
    while (!node->IsHolder()) node = node->m_Parent;
    return const_cast<SceneNode&>(*node);
}

void SceneNode::SetParent(SceneNode* parent, Keep keep) {
    // A null parent makes the node a root of the scene it is in, not of the active one as in
    // Create.
    SceneNode& newParent = parent ? ParentOrActiveScene(parent) : Holder();
    if (&newParent == m_Parent || m_Dying) return;
    // Checked before anything moves; a node put below itself would cut its whole branch off from
    // the scene.
    if (newParent.IsWithin(this)) throw std::logic_error(Path() + " cannot become a child of itself");
    MoveUnder(newParent, keep);
    RefreshActive();
}

void SceneNode::MoveUnder(SceneNode& parent, Keep keep) {
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    parent.m_Children.push_back(Detach());
    m_Parent = &parent;
    InvalidateWorld();
    if (m_Rect) m_Rect->Place();
    if (keep == Keep::World) SetWorldPose(position, rotation, scale);
}

// A destroyed node keeps m_Parent, which lives at least as long as it does, so that it still has a path.
std::unique_ptr<SceneNode> SceneNode::Detach() {
    const auto place = m_Parent->m_Children.begin() + SiblingIndex();
    std::unique_ptr<SceneNode> self = std::move(*place);
    m_Parent->m_Children.erase(place);
    return self;
}

bool SceneNode::IsWithin(const SceneNode* ancestor) const {
    return this == ancestor || (!IsHolder() && m_Parent->IsWithin(ancestor));
}

std::vector<Ref<SceneNode>> SceneNode::Children() const {
    std::vector<Ref<SceneNode>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) children.emplace_back(child.get());
    return children;
}

int SceneNode::SiblingIndex() const {
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneNode>::get) -
                            siblings.begin());
}

void SceneNode::SetSiblingIndex(int index) {
    if (IsDestroyed()) return;
    std::unique_ptr<SceneNode> self = Detach();
    auto& siblings = m_Parent->m_Children;
    // The index counts without the node itself: A moved to 2 in A B C D gives B C A D, and 9 is
    // cut to 3, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount()), std::move(self));
}

void SceneNode::MoveToLastSibling() {
    SetSiblingIndex(m_Parent->ChildCount());
}

Ref<SceneNode> SceneNode::Find(std::string_view path) const {
    const SceneNode* node = this;
    // Empty parts and "." stay put, so "a//b" is "a/b". Only the first child of a name is
    // followed, and inactive ones count too.
    for (const std::string_view name : Split(path, '/')) {
        if (name == "..") {
            node = node->m_Parent;
        } else if (!name.empty() && name != ".") {
            const auto& children = node->m_Children;
            const auto child =
                std::ranges::find_if(children, [name](const auto& c) { return c->m_Name == name; });
            node = child == children.end() ? nullptr : child->get();
        }
        if (!node) return nullptr;
    }
    return node->IsHolder() ? nullptr : const_cast<SceneNode*>(node);
}

Ref<SceneNode> SceneNode::Search(std::string_view name, Inactive inactive) const {
    if (m_Name == name && !IsHolder()) return const_cast<SceneNode*>(this);
    for (const auto& child : m_Children) {
        // m_ActiveSelf is enough here, as inactive parents were not entered. The node where the
        // search starts is not tested.
        if (inactive == Inactive::Skip && !child->m_ActiveSelf) continue;
        if (Ref<SceneNode> found = child->Search(name, inactive)) return found;
    }
    return nullptr;
}

Ref<Scene> SceneNode::GetScene() const {
    return Holder().m_Scene;
}

void SceneNode::MakePersistent() {
    SceneNode& persistent = *SceneManager::Get().PersistentScene()->m_Holder;
    SceneNode* root = Root();
    if (root && root->GetScene() && !root->m_Dying && root->m_Parent != &persistent) {
        // Both holders belong to a scene and are active, so the root keeps its active state and
        // needs no RefreshActive.
        root->MoveUnder(persistent, Keep::Local);
    }
}

void SceneNode::SetLocalPosition(Vector3 position) {
    m_Position = position;
    InvalidateWorld();
    if (m_Rect) m_Rect->FollowNode();
}

void SceneNode::SetLocalRotation(Quaternion rotation) {
    m_Rotation = rotation;
    InvalidateWorld();
}

void SceneNode::SetLocalScale(Vector3 scale) {
    m_Scale = scale;
    InvalidateWorld();
}

void SceneNode::SetPosition(Vector3 position) {
    SetLocalPosition(m_Parent->InverseTransformPoint(position));
}

Quaternion SceneNode::Rotation() const {
    return IsHolder() ? kNoRotation : m_Parent->Rotation() * m_Rotation;
}

void SceneNode::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, and the conjugate undoes the parent's part.
    // Normalizing keeps rounding errors from piling up.
    SetLocalRotation(glm::normalize(glm::conjugate(m_Parent->Rotation()) * rotation));
}

Vector3 SceneNode::LossyScale() const {
    // Turning the matrix back leaves the scale on the diagonal. A node turned 90 degrees about z,
    // with scale 1, under an unturned parent of scale (2, 1, 1) gives (1, 2, 1); shear is dropped.
    const glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

void SceneNode::SetWorldPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    SetPosition(position);
    SetRotation(rotation);
    // With a local scale of 1, LossyScale reads what the parents contribute: under a scale of 2, a
    // wanted 3 becomes a local 1.5. The rotation must be set first, because it decides how the
    // parents' axes mix in.
    SetLocalScale(Vector3(1.0f));
    SetLocalScale(DivideOrKeep(scale, LossyScale()));
}

void SceneNode::LookAt(Vector3 target, Vector3 up) {
    const Vector3 direction = Normalized(target - Position());
    if (direction != Vector3(0.0f)) SetRotation(LookRotation(direction, up));
}

const Matrix4& SceneNode::LocalToWorld() const {
    if (std::exchange(m_WorldStale, false) && !IsHolder()) {
        // The parent is brought up to date by the same call, so a fresh node has no stale
        // ancestor; InvalidateWorld relies on that when it stops early.
        m_World = m_Parent->LocalToWorld() * Compose(m_Position, m_Rotation, m_Scale);
    }
    return m_World;
}

Vector3 SceneNode::InverseTransformPoint(Vector3 world) const {
    const glm::mat3 axes(LocalToWorld());
    // A scale of zero on an axis leaves no inverse, so every point maps to the origin.
    if (glm::determinant(axes) == 0.0f) return Vector3(0.0f);
    return glm::inverse(axes) * (world - Position());
}

// Whatever lies below a stale node is stale too.
void SceneNode::InvalidateWorld() {
    if (std::exchange(m_WorldStale, true)) return;
    for (const auto& child : m_Children) child->InvalidateWorld();
}

Ref<RectTransform> SceneNode::GetRect() const {
    return m_Rect;
}

RectTransform& SceneNode::RequireRect() {
    if (!m_Rect) AddComponent<RectTransform>();
    return *m_Rect;
}

Component* SceneNode::AddComponent(const TypeInfo& type) {
    // DestroyNow has already collected the components to destroy, so a late one would miss its
    // destroy hook.
    if (m_Dying) throw std::logic_error(Path() + " is being destroyed and takes no " + type.Name());
    Component& component = AppendComponent(type);
    component.Refresh();
    return &component;
}

SceneNode& SceneNode::AppendChild() {
    SceneNode& child = *m_Children.emplace_back(new SceneNode());
    child.m_Parent = this;
    return child;
}

Component& SceneNode::AppendComponent(const TypeInfo& type) {
    const bool isRect = &type == &TypeOf<RectTransform>();
    if (isRect && m_Rect) return *m_Rect;

    std::unique_ptr<Object> object = type.Create();
    // Tested while the unique_ptr still owns the object, so the throw frees it; after that the
    // static_cast is valid.
    if (!dynamic_cast<Component*>(object.get())) throw std::logic_error(type.Name() + " is no component");
    Component& component = *m_Components.emplace_back(static_cast<Component*>(object.release()));
    component.m_Node = this;
    component.m_Type = &type;
    if (isRect) {
        m_Rect = static_cast<RectTransform*>(&component);
        m_Rect->FollowNode();
        m_Rect->Place();
    }
    return component;
}

void SceneNode::RemoveComponent(Component& component) {
    // m_Rect is a plain pointer to an entry of m_Components and would otherwise outlive its
    // removal.
    if (&component == m_Rect) m_Rect = nullptr;
    component.Expire();
    const auto place = std::ranges::find(m_Components, &component, &std::unique_ptr<Component>::get);
    World::Get().Bury(std::move(*place));
    m_Components.erase(place);
}

Component* SceneNode::FirstOwn(Matcher matches) const {
    for (const auto& component : m_Components) {
        if (matches(component.get())) return component.get();
    }
    return nullptr;
}

// Depth first, own components before the children's, so the result is the first one that Collect
// would find.
Component* SceneNode::FirstBelow(Matcher matches, Inactive inactive) const {
    if (Component* own = FirstOwn(matches)) return own;
    for (const auto& child : m_Children) {
        if (inactive == Inactive::Skip && !child->m_ActiveSelf) continue;
        if (Component* found = child->FirstBelow(matches, inactive)) return found;
    }
    return nullptr;
}

// Starts with this node itself and goes up to and including the holder, whether the nodes are
// active or not.
Component* SceneNode::FirstAbove(Matcher matches) const {
    Component* own = FirstOwn(matches);
    return own || IsHolder() ? own : m_Parent->FirstAbove(matches);
}

std::vector<Component*> SceneNode::AllOwn(Matcher matches) const {
    std::vector<Component*> found;
    for (const auto& component : m_Components) {
        if (matches(component.get())) found.push_back(component.get());
    }
    return found;
}

std::vector<Component*> SceneNode::AllBelow(Matcher matches, Inactive inactive) const {
    std::vector<Component*> found;
    Collect(matches, inactive, found);
    return found;
}

void SceneNode::Collect(Matcher matches, Inactive inactive, std::vector<Component*>& found) const {
    for (const auto& component : m_Components) {
        if (matches(component.get())) found.push_back(component.get());
    }
    for (const auto& child : m_Children) {
        if (inactive == Inactive::Include || child->m_ActiveSelf) child->Collect(matches, inactive, found);
    }
}

}  // namespace engine
