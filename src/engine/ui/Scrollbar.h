#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Track.h"

namespace engine {

/// A value from 0 to 1 with a handle of some length. By default it stands upright, with 1 at the top.
class Scrollbar : public Selectable, public DragHandler {
public:
    static void Reflect(Type<Scrollbar>& type);

    float Value() const;
    /// Clamps. A change fires onValueChanged inside this call; no other setter does.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The handle's share of the track.
    float Size() const { return m_Size; }
    void SetSize(float size);
    /// How many values there are; below 2, any.
    void SetNumberOfSteps(int steps);

    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    BoundEvent<float> onValueChanged;

protected:
    void OnEnable() override;

private:
    void PlaceHandle();

    float m_Value = 1.0f;
    float m_Size = 0.2f;
    int m_NumberOfSteps = 0;
    SlideDirection m_Direction = SlideDirection::BottomToTop;
    Ref<RectTransform> m_Handle;
    float m_GrabOffset = 0.0f;  ///< From the handle's middle to the finger, as a share of the track.
};

}  // namespace engine
