#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

/// With a colour tint it also sinks under the finger, and springs back.
class Button : public Selectable {
public:
    static void Reflect(Type<Button>& type);

    /// Fires onClick, if the button is enabled and interactable.
    void OnPointerClick(const PointerEvent& event) override;
    float PressScale() const override;

    BoundEvent<> onClick;

protected:
    void DoStateTransition(State state, bool instant) override;

private:
    float m_PressDepth = 5.0f;  ///< Units by which the farthest edges move inwards.
    bool m_Sunk = false;
    double m_ReleaseTime = -1.0;
};

}  // namespace engine
