#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Track.h"

namespace engine {

/// It moves its fill and its handle by their anchors, each within its parent.
class Slider : public Selectable, public DragHandler {
public:
    static void Reflect(Type<Slider>& type);

    float Value() const { return m_Value; }
    /// Clamps. A change fires onValueChanged inside this call.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetRange(float min, float max);
    float NormalizedValue() const;

    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    BoundEvent<float> onValueChanged;

protected:
    void OnEnable() override;

private:
    void PlaceParts();

    float m_Value = 0.0f;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    SlideDirection m_Direction = SlideDirection::LeftToRight;
    Ref<RectTransform> m_Fill;
    Ref<RectTransform> m_Handle;
};

}  // namespace engine
