#pragma once

#include "ui2d/widget/Base2D.h"

/// Beside a widget: reaches, by name, the buttons that were active when it woke.
class Base2DButton : public QelEngineBase::QelBaseAgent {
public:
    Base2D::Refs<engine::Button> Buttons() const { return m_cache_Buttons; }
    /// With `isPath`, `buttonName` is a path from this node. A miss is an error, and gives null.
    engine::Ref<engine::Button> GetButton(std::string_view buttonName, bool isPath = false) const;

    void SetInteractable(bool interactable);
    void SetInteractable(std::string_view buttonName, bool interactable);
    void AddListener(std::string_view buttonName, std::function<void()> action);

private:
    void OnWake() override;

    engine::Ref<Base2D> m_RequireBase2D;
    Base2D::Refs<engine::Button> m_cache_Buttons;
};
