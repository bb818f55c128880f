#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class Label;

/// A choice of one text from a list. Each opening clones the inactive `template` node: a scroll view whose
/// content holds one item, a toggle with a label below it.
class Dropdown : public Selectable {
public:
    static void Reflect(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return m_Options; }
    /// These fire nothing. Clearing puts the value back to 0.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);

    /// From 0.
    int Value() const { return m_Value; }
    /// Clamps. A change fires onValueChanged inside this call.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    /// The open list is a child named "List", and its items are named "Item 0", "Item 1" and so on.
    void Show();
    void Hide();
    bool IsOpen() const { return m_List != nullptr; }

    void OnPointerClick(const PointerEvent& event) override;

    BoundEvent<int> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCaption();
    void FillList();
    void KeepListOnScreen();

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<Label> m_Caption;
    Ref<SceneNode> m_Template;

    Ref<SceneNode> m_List;
    Ref<SceneNode> m_Blocker;
};

}  // namespace engine
