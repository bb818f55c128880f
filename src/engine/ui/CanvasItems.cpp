/*
 * Flattens a root canvas's node tree into a list of graphics, from back to front, with their
 * transform, alpha, clip and touch state worked out. Visit goes depth first and hands its state
 * down by value, so what a node changes reaches its descendants but not its siblings. ItemsOf then
 * sorts by layer, which moves the graphics of lifted canvases.
 */
#include "engine/ui/CanvasItems.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Projection.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

enum class Role { None, Graphic, Control, Canvas, Raycaster, Group, Mask };

/// Remembered by class, because this is asked of every component in every frame.
Role RoleOf(Component& component) {
    static std::unordered_map<const std::type_info*, Role> roles;
    const auto [entry, isNew] = roles.try_emplace(&typeid(component));
    if (isNew) {
        entry->second = dynamic_cast<Graphic*>(&component)            ? Role::Graphic
                        : dynamic_cast<Selectable*>(&component)       ? Role::Control
                        : dynamic_cast<Canvas*>(&component)           ? Role::Canvas
                        : dynamic_cast<GraphicRaycaster*>(&component) ? Role::Raycaster
                        : dynamic_cast<CanvasGroup*>(&component)      ? Role::Group
                        : dynamic_cast<RectMask*>(&component)         ? Role::Mask
                                                                      : Role::None;
    }
    return entry->second;
}

struct Collector {
    /// What a node hands down to its children.
    struct Inherited : CanvasItem {
        bool raycaster = false;
        bool blocks = true;
    };

    // Works in two passes: the components are read first and the items filled in after, so that a
    // group or canvas affects the graphics on its own node whichever comes first.
    void Visit(SceneNode& node, Inherited state) {
        const size_t first = items.size();
        bool masks = false;
        float pressScale = 1.0f;
        float childAlpha = 1.0f;
        for (int i = 0; i < node.ComponentCount(); ++i) {
            Component& component = *node.ComponentAt(i);
            const Role role = RoleOf(component);
            // Read before the test for disabled components, because a disabled raycaster turns
            // touch off below it, while a node without one inherits.
            if (role == Role::Raycaster) state.raycaster = component.Enabled();
            // Also drops graphics already gathered from this node, and leaves before the children.
            if (role == Role::Canvas && !component.Enabled()) return items.resize(first);
            if (!component.Enabled()) continue;

            if (role == Role::Graphic) {
                items.emplace_back().graphic = static_cast<Graphic*>(&component);
            } else if (role == Role::Control) {
                pressScale *= static_cast<Selectable&>(component).PressScale();
                childAlpha *= static_cast<Selectable&>(component).ChildAlpha();
            } else if (role == Role::Mask) {
                masks = true;
            } else if (role == Role::Group) {
                state.alpha *= static_cast<CanvasGroup&>(component).Alpha();
                state.blocks = state.blocks && static_cast<CanvasGroup&>(component).BlocksRaycasts();
            } else if (role == Role::Canvas && &component != &root &&
                       static_cast<Canvas&>(component).OverrideSorting()) {
                state.layer = static_cast<Canvas&>(component).SortingOrder();
                state.clip.reset();
            }
        }

        if (items.size() > first || masks || pressScale != 1.0f) {
            const Rect& rect = node.RequireRect().LocalRect();
            state.toPixels = worldToPixels * node.LocalToWorld();
            if (pressScale != 1.0f) {
                // Shrinks about the node's centre inside any press from above, so the shift uses
                // the outer scale before it is multiplied. A centre at 100 with a scale of 0.9
                // adds 10, and 100 * 0.9 + 10 is 100 again.
                state.pressShift +=
                    ProjectRect(state.toPixels, rect).Center() * (1.0f - pressScale) * state.pressScale;
                state.pressScale *= pressScale;
            }
            for (size_t i = first; i < items.size(); ++i) {
                // The assignment below overwrites the whole item, so its graphic is first put into
                // the state.
                state.graphic = items[i].graphic;
                state.touchable = state.raycaster && state.blocks && state.graphic->RaycastTarget();
                items[i] = state;
            }
            // Comes after the items are filled, so a mask clips the children but not the graphics
            // on its own node.
            if (masks) {
                const Rect own = ProjectRect(state.toPixels, rect);
                state.clip = state.clip ? Intersection(*state.clip, own) : own;
            }
        }
        state.alpha *= childAlpha;
        for (int i = 0; i < node.ChildCount(); ++i) {
            if (node.Child(i)->ActiveSelf()) Visit(*node.Child(i), state);
        }
    }

    const Canvas& root;
    const Matrix4 worldToPixels;
    std::vector<CanvasItem> items;
};

}  // namespace

std::vector<CanvasItem> ItemsOf(const Canvas& root) {
    Collector collector{root, WorldToPixels(root.WorldCamera()), {}};
    collector.Visit(*root.Node(), {});
    // The sort is stable, so that hierarchy order holds within a layer.
    if (!std::ranges::is_sorted(collector.items, {}, &CanvasItem::layer)) {
        std::ranges::stable_sort(collector.items, {}, &CanvasItem::layer);
    }
    // A member of a local is not moved by itself on return.
    return std::move(collector.items);
}

}  // namespace engine
