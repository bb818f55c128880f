/*
 * Turns fingers and the mouse into calls on the handlers of the nodes below them. Once per frame
 * the shared Dispatcher reads the input and feeds one Pointer per finger, and another for the
 * hovering mouse. A Pointer finds the topmost touchable graphic at its position and climbs from
 * there to the nearest node with an enabled handler of the wanted kind. Hover calls go to all
 * nodes on the way up, whereas a press, a drag or the wheel goes to one node. MoveTo must come
 * before Press, which takes its targets from that hit test.
 */
#include "engine/ui/EventSystem.h"

#include "engine/base/Log.h"
#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItems.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Projection.h"

namespace engine {
namespace {

// On a screen 1080 pixels high, a drag starts 15 pixels away from the press.
constexpr float kDragThreshold = 10.0f / 720.0f;  ///< Of the screen's height.
constexpr int kMouseId = -1;

template <class Handler>
bool IsListening(const Ref<Handler>& handler) {
    // A handler interface is not itself a Component, hence the cast across to it. In this
    // reference form it throws std::bad_cast for a handler that is no component.
    return handler && dynamic_cast<Component&>(*handler).IsActiveAndEnabled();
}

/// The nearest node, from `node` upwards, with an enabled handler.
template <class Handler>
SceneNode* FindTarget(const SceneNode* node) {
    for (; node; node = node->Parent()) {
        if (std::ranges::any_of(node->GetComponents<Handler>(), IsListening<Handler>)) break;
    }
    return const_cast<SceneNode*>(node);
}

// Calls the enabled handlers of this one node, not those of its ancestors. Each is tested right
// before its own call, so one that an earlier handler has disabled is left out.
template <class Handler, class... Args>
void Send(const SceneNode* node, void (Handler::*hook)(const Args&...), const Args&... args) {
    if (!node) return;
    for (const Ref<Handler>& handler : node->GetComponents<Handler>()) {
        if (IsListening(handler)) Guarded("a pointer event", [&] { (handler.Get()->*hook)(args...); });
    }
}

/// Where an overlay camera stands in its stack.
ptrdiff_t StackPlace(const Camera* camera) {
    for (const Ref<Camera>& base : Camera::All()) {
        const auto found = std::ranges::find(base->Stack(), camera, &Ref<Camera>::Get);
        if (found != base->Stack().end()) return found - base->Stack().begin();
    }
    // Places in a stack start at 0, so a camera in no stack sorts behind the overlays of equal
    // order and depth.
    return -1;
}

/// All that takes touches, from the back to the front.
std::vector<CanvasItem> TouchableItems() {
    // False sorts before true, so canvases without a camera come last, which is in front. Then
    // sorting order, depth and place in the stack decide, and a multimap keeps equal keys in the
    // order they were added.
    std::multimap<std::tuple<bool, int, float, ptrdiff_t>, const Canvas*> roots;
    for (const Canvas* canvas : CanvasSystem::Get().canvases.Items()) {
        const Camera* camera = canvas->WorldCamera();
        if (!canvas->IsRoot() || (camera && (!camera->IsActiveAndEnabled() || camera->TargetTexture())))
            continue;
        roots.emplace(std::tuple(!camera, canvas->SortingOrder(), camera ? camera->Depth() : 0.0f,
                                 camera ? StackPlace(camera) : 0),
                      canvas);
    }
    std::vector<CanvasItem> items;
    for (const auto& [order, canvas] : roots) {
        std::ranges::copy_if(ItemsOf(*canvas), std::back_inserter(items), &CanvasItem::touchable);
    }
    return items;
}

SceneNode* TopmostAt(const std::vector<CanvasItem>& items, Vector2 point) {
    // Goes from front to back, so the first hit covers the rest. The clip is compared in screen
    // pixels, but the rectangle in the graphic's own space, which keeps the test right for turned
    // graphics.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->clip && !item->clip->Contains(point)) continue;
        const std::optional<Vector2> local = Unproject(item->toPixels, point);
        if (local && item->graphic->GetRect().LocalRect().Contains(*local)) return item->graphic->Node();
    }
    return nullptr;
}

/// Follows one finger, or the hovering mouse, over the controls.
class Pointer {
public:
    explicit Pointer(int id) { m_Event.pointerId = id; }

    void MoveTo(Vector2 position, Vector2 delta) {
        m_Event.position = position;
        m_Event.delta = delta;
        Hover(EventSystem::HitTest(position));
    }

    void Hover(SceneNode* over) {
        m_Event.over = over;
        std::vector<Ref<SceneNode>> now;
        for (SceneNode* node = over; node; node = node->Parent()) now.push_back(node);
        // The new path is stored before any handler runs. Moving between two children of a panel
        // exits one and enters the other, while the panel is on both paths and hears nothing.
        const std::vector<Ref<SceneNode>> before = std::exchange(m_Hovered, now);
        const auto lacks = [](const auto& nodes, const SceneNode* node) {
            return std::ranges::find(nodes, node, &Ref<SceneNode>::Get) == nodes.end();
        };
        for (const Ref<SceneNode>& node : before) {
            if (lacks(now, node)) Send(node, &HoverHandler::OnPointerExit, m_Event);
        }
        for (const Ref<SceneNode>& node : now) {
            if (lacks(before, node)) Send(node, &HoverHandler::OnPointerEnter, m_Event);
        }
    }

    void Press() {
        m_Event.pressPosition = m_Event.position;
        const Ref<Canvas> canvas = m_Event.over ? Canvas::RootOf(*m_Event.over) : nullptr;
        m_Event.pressCamera = canvas ? canvas->WorldCamera() : nullptr;
        // A press within the selected control keeps the selection. Clearing comes before
        // OnPointerDown, so a selection made in that call is not undone.
        if (FindTarget<SelectHandler>(m_Event.over) != EventSystem::Selected())
            EventSystem::SetSelected(nullptr);
        m_Pressed = FindTarget<PressHandler>(m_Event.over);
        // The two targets may differ, as when a button lies inside something that can be dragged.
        m_Dragged = FindTarget<DragHandler>(m_Event.over);
        Send(m_Pressed, &PressHandler::OnPointerDown, m_Event);
        Send(m_Dragged, &DragHandler::OnGrab, m_Event);
    }

    void Drag() {
        const Ref<DragHandler> handler = m_Dragged ? m_Dragged->GetComponent<DragHandler>() : nullptr;
        if (!handler || m_Event.delta == Vector2(0.0f)) return;
        if (!m_Event.dragging) {
            const bool far =
                glm::distance(m_Event.position, m_Event.pressPosition) >= kDragThreshold * Screen::Height();
            // The distance counts only until it is reached once; after that every movement is
            // passed on, also back near the start.
            if (!far && !handler->DragsAtOnce()) return;
            m_Event.dragging = true;
            // A drag by another node takes the press away: the pressed node gets its up call now
            // and, with m_Pressed null, no click on release. A node that handles both keeps its
            // press.
            if (m_Pressed != m_Dragged)
                Send(std::exchange(m_Pressed, nullptr), &PressHandler::OnPointerUp, m_Event);
            Send(m_Dragged, &DragHandler::OnBeginDrag, m_Event);
        }
        Send(m_Dragged, &DragHandler::OnDrag, m_Event);
    }

    // A cancelled or lost touch still sends the up and end-drag calls, so that controls can leave
    // their pressed state, but no click. A click also needs the pointer to end over the target it
    // pressed.
    void Release(bool mayClick) {
        Send(m_Pressed, &PressHandler::OnPointerUp, m_Event);
        if (mayClick && m_Pressed == FindTarget<PressHandler>(m_Event.over)) {
            Send(m_Pressed, &PressHandler::OnPointerClick, m_Event);
        }
        if (m_Event.dragging) Send(m_Dragged, &DragHandler::OnEndDrag, m_Event);
        Hover(nullptr);
    }

    void Turn(float notches) {
        m_Event.wheel = notches;
        Send(FindTarget<WheelHandler>(m_Event.over), &WheelHandler::OnWheel, m_Event);
        // The event is reused for later calls, which must not see this turn again.
        m_Event.wheel = 0.0f;
    }

private:
    PointerEvent m_Event;
    std::vector<Ref<SceneNode>> m_Hovered;
    Ref<SceneNode> m_Pressed;
    Ref<SceneNode> m_Dragged;
};

/// What all event systems share.
class Dispatcher {
public:
    Dispatcher() {
        Engine::Get().AddStep(FrameStage::Pointers, [this] { Step(); });
    }

    LiveList<EventSystem> systems;
    Ref<SceneNode> selected;

private:
    void Step() {
        // A handler may switch multi-touch, and so change the list.
        std::vector<Touch> touches;
        // Without an enabled event system the list stays empty, so fingers still held are released
        // below without a click.
        if (!systems.Items().empty()) touches.assign(Input::Touches().begin(), Input::Touches().end());
        FollowMouse(!systems.Items().empty() && touches.empty());

        for (const Touch& touch : touches) FollowTouch(touch);
        // Fingers that ended are already gone from the map; this catches those that vanished from
        // the input without an end.
        std::erase_if(m_Fingers, [&](auto& entry) {
            const bool lost = std::ranges::find(touches, entry.first, &Touch::finger) == touches.end();
            if (lost) entry.second->Release(false);
            return lost;
        });
    }

    /// The pointer hovers only once it has moved by itself: a lifted finger leaves nothing highlighted.
    void FollowMouse(bool free) {
        const Vector2 position = Input::PointerPosition();
        // The position is stored even while touches are down, so the mouse does not seem to jump
        // once it is free again.
        const Vector2 delta = position - std::exchange(m_MousePosition, position);
        const float wheel = Input::Wheel().y;
        // Once begun, hovering lasts while the mouse is at rest. A touch ends it, and it takes a
        // new movement or turn of the wheel to resume.
        m_Hovering = free && (m_Hovering || delta != Vector2(0.0f) || wheel != 0.0f);
        if (!m_Hovering) return m_Mouse.Hover(nullptr);
        m_Mouse.MoveTo(position, delta);
        if (wheel != 0.0f) m_Mouse.Turn(wheel);
    }

    void FollowTouch(const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            m_Fingers[touch.finger] = std::make_unique<Pointer>(touch.finger);
        const auto found = m_Fingers.find(touch.finger);
        // A finger put down while no event system was enabled has no pointer, and is ignored until
        // it is lifted.
        if (found == m_Fingers.end()) return;
        Pointer& pointer = *found->second;
        pointer.MoveTo(touch.position, touch.delta);
        touch.phase == TouchPhase::Began ? pointer.Press() : pointer.Drag();
        if (!touch.IsOver()) return;
        pointer.Release(touch.phase == TouchPhase::Ended);
        m_Fingers.erase(found);
    }

    std::map<int, std::unique_ptr<Pointer>> m_Fingers;
    // This one only hovers and turns the wheel, as Press is called for touches alone.
    Pointer m_Mouse{kMouseId};
    // Starting from the origin would make the first step see a movement and begin to hover.
    Vector2 m_MousePosition = Input::PointerPosition();
    bool m_Hovering = false;
};

}  // namespace

Ref<EventSystem> EventSystem::Current() {
    const std::vector<EventSystem*>& systems = Engine::Service<Dispatcher>().systems.Items();
    return systems.empty() ? nullptr : systems.front();
}

Ref<SceneNode> EventSystem::Selected() {
    return Engine::Service<Dispatcher>().selected;
}

void EventSystem::SetSelected(SceneNode* node) {
    Ref<SceneNode>& selected = Engine::Service<Dispatcher>().selected;
    if (selected == node) return;
    // The new node is stored first, so OnDeselect already sees it as selected. If that handler
    // selects something else, the test below keeps the outdated node from getting OnSelect.
    Send(std::exchange(selected, node), &SelectHandler::OnDeselect);
    if (selected == node) Send(node, &SelectHandler::OnSelect);
}

Ref<SceneNode> EventSystem::HitTest(Vector2 screenPoint) {
    return TopmostAt(TouchableItems(), screenPoint);
}

std::optional<Vector2> EventSystem::FindTouchPoint(const SceneNode& node) {
    if (!node.ActiveInHierarchy()) return std::nullopt;
    const std::vector<CanvasItem> items = TouchableItems();
    const SceneNode* const control = FindTarget<PressHandler>(&node);
    const bool hasOwnGraphics = std::ranges::any_of(
        items, [&](const CanvasItem& item) { return item.graphic->Node()->IsWithin(&node); });
    const auto reaches = [&](const SceneNode* hit) {
        if (!hit) return false;
        // A control, or a node without touchable graphics, is reached when the hit climbs to the
        // same press target. Other nodes need a hit on themselves or below.
        if (control == &node || !hasOwnGraphics) return control && FindTarget<PressHandler>(hit) == control;
        return hit->IsWithin(&node);
    };

    // The node's own rectangle comes first. Its graphics may lie outside that, so their visible
    // parts are tried next.
    std::vector<Rect> areas{ScreenRectOf(node)};
    for (const CanvasItem& item : items) {
        if (!item.graphic->Node()->IsWithin(&node)) continue;
        const Rect own = ScreenRectOf(*item.graphic->Node());
        areas.push_back(item.clip ? Intersection(own, *item.clip) : own);
    }
    // Tried from the middle outwards, x before y: an area of 200 by 100 at the origin is probed at
    // (100, 50), (70, 50), (130, 50) and so on, with points near the rim last.
    constexpr float kShares[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.04f, 0.96f};
    for (const Rect& whole : areas) {
        const Rect area = Intersection(whole, Rect::FromCorners(Vector2(0.0f), Screen::Size()));
        if (area.width <= 0.0f) continue;
        for (const float y : kShares) {
            for (const float x : kShares) {
                const Vector2 point = area.Min() + area.Size() * Vector2(x, y);
                if (reaches(TopmostAt(items, point))) return point;
            }
        }
    }
    return std::nullopt;
}

void EventSystem::OnEnable() {
    Engine::Service<Dispatcher>().systems.Add(this);
}

void EventSystem::OnDisable() {
    Engine::Service<Dispatcher>().systems.Remove(this);
}

}  // namespace engine
