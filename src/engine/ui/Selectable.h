#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

/// The tints of a control's states.
struct ColorBlock {
    static void Reflect(Type<ColorBlock>& type);

    Color normal = Color::White();
    Color highlighted{0.93f, 0.95f, 0.98f, 1.0f};
    Color pressed{0.72f, 0.75f, 0.84f, 1.0f};
    Color selected = Color::White();
    Color disabled{0.6f, 0.6f, 0.66f, 0.6f};
    float multiplier = 1.0f;
    float fadeDuration = 0.1f;  ///< Unscaled seconds. A press does not fade: it shows at once.
};

/// The base of the controls: it follows the pointer and shows its state. A subclass that overrides one of the
/// hooks calls the base's.
class Selectable : public Component, public PressHandler, public HoverHandler, public SelectHandler {
public:
    enum class Transition {
        None,
        ColorTint,  ///< Tints the target graphic.
        Animation   ///< Plays the state of the same name as the State on the node's animator.
    };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    static void Reflect(Type<Selectable>& type);

    /// Its own flag.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on);
    /// Its own flag, and those of the canvas groups above.
    bool IsInteractable() const;

    Transition GetTransition() const { return m_Transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    /// The node's own graphic, unless another is set.
    Ref<Graphic> TargetGraphic() const;
    /// Whether a press makes it the event system's selected node.
    bool TakesSelection() const { return m_TakesSelection; }

    State CurrentState() const;
    /// The state's colour times the multiplier.
    Color TintOf(State state) const;
    void Select();
    /// By how much the control and all below it are drawn smaller just now. Nodes and touches are unaffected.
    virtual float PressScale() const { return 1.0f; }
    /// What is below a disabled control fades with it.
    float ChildAlpha() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Shows `state`. Called whenever the state changes.
    virtual void DoStateTransition(State state, bool instant);

private:
    friend class CanvasSystem;

    /// Shows the current state if it is a new one.
    void FollowState();
    void ShowState(bool instant);

    bool m_Interactable = true;
    bool m_TakesSelection = true;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    Ref<Graphic> m_TargetGraphic;

    State m_Shown = State::Normal;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    bool m_HasSelection = false;
};

}  // namespace engine
