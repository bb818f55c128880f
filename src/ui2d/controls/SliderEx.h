#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class InputField;
class Slider;
}  // namespace engine

/// Joins a slider with a number field and two step buttons, whose clicks are bound in data.
class SliderEx : public engine::Component {
public:
    static void Reflect(engine::Type<SliderEx>& type);

    /// 0 without a slider.
    float value() const;
    void SetValue(float number);
    void OnUpButton() { SetValue(value() + m_ChangeValue); }
    void OnDownButton() { SetValue(value() - m_ChangeValue); }
    void AddListener(std::function<void(engine::Slider&)> onValueChanged);

private:
    void OnWake() override;
    void RefreshField();

    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::Button> m_ButtonUp;
    engine::Ref<engine::Button> m_ButtonDown;
    float m_ChangeValue = 0.1f;
    engine::Ref<engine::InputField> m_ValueInputField;
};
