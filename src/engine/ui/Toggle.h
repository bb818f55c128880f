#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    static void Reflect(Type<Toggle>& type);

    bool IsOn() const { return m_IsOn; }
    /// A change fires onValueChanged inside this call.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;

    BoundEvent<bool> onValueChanged;

protected:
    void OnEnable() override;

private:
    void ShowMark(float seconds);

    bool m_IsOn = false;
    Ref<Graphic> m_Graphic;  ///< The mark, seen while it is on.
};

}  // namespace engine
