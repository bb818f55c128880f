#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

/// The first living component on a node of that name, or null.
template <class T>
engine::Ref<T> FirstNamed(const std::vector<engine::Ref<T>>& components, std::string_view name) {
    for (const engine::Ref<T>& component : components) {
        if (component && component->Name() == name) return component;
    }
    return nullptr;
}

template <class T>
std::vector<engine::Ref<T>> AllNamed(std::vector<engine::Ref<T>> components, std::string_view name) {
    std::erase_if(components, [name](const T* component) { return !component || component->Name() != name; });
    return components;
}

/// Only where it differs: setting the same value again would still refresh a button's state.
inline void UnlockAll(const std::vector<engine::Ref<engine::Button>>& buttons, bool interactable) {
    for (engine::Button* button : buttons) {
        if (button && button->Interactable() != interactable) button->SetInteractable(interactable);
    }
}
