/*
 * Collects the buttons below its node once, on waking, and serves lookups, locking and listeners
 * by name from that list.
 */
#include "ui2d/widget/Base2DButton.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "ui2d/widget/NamedComponents.h"

using namespace engine;

void Base2DButton::OnWake() {
    m_RequireBase2D = GetComponent<Base2D>();
    // Only reported: the buttons are still collected without a Base2D.
    if (!m_RequireBase2D) Log::Error("Base2Dコンポーネントが存在していません。");
    m_cache_Buttons = Node()->GetComponentsInChildren<Button>();
}

Ref<Button> Base2DButton::GetButton(std::string_view buttonName, bool isPath) const {
    Ref<Button> button;
    if (!isPath) {
        button = FirstNamed(m_cache_Buttons, buttonName);
    } else if (const Ref<SceneNode> node = Node()->Find(buttonName)) {
        button = node->GetComponent<Button>();
    }
    if (!button) Log::Error("GetButton ボタンが見つかりませんでした。");
    return button;
}

void Base2DButton::SetInteractable(bool interactable) {
    UnlockAll(m_cache_Buttons, interactable);
}

void Base2DButton::SetInteractable(std::string_view buttonName, bool interactable) {
    UnlockAll({FirstNamed(m_cache_Buttons, buttonName)}, interactable);
}

void Base2DButton::AddListener(std::string_view buttonName, std::function<void()> action) {
    // An unknown name is ignored without an error, unlike in GetButton.
    if (Button* button = FirstNamed(m_cache_Buttons, buttonName)) button->onClick.Add(std::move(action));
}
