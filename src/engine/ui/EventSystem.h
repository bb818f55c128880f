#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// Touches reach the controls while at least one of these is enabled. All of them share one state.
class EventSystem final : public Component {
public:
    /// Null while none is enabled.
    static Ref<EventSystem> Current();

    /// The control that was pressed last; pressing anything else clears it.
    static Ref<SceneNode> Selected();
    static void SetSelected(SceneNode* node);

    /// The node of the topmost graphic that takes a touch at that screen point, over all canvases.
    static Ref<SceneNode> HitTest(Vector2 screenPoint);
    /// A screen point, as near its middle as can be, at which a touch reaches `node` or something below it.
    /// Nothing while the node is hidden, covered or off the screen. A node that takes no touches itself, such
    /// as a button's label, is reached where the control around it is.
    static std::optional<Vector2> FindTouchPoint(const SceneNode& node);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
