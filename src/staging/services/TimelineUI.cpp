/*
 * Keeps cloned interface objects in a map from name to holder and clone. Init has to come first,
 * as it chooses the canvas under which SetUI creates each holder. Switching or destroying then
 * acts on the holder, and the clone below it follows.
 */
#include "staging/services/TimelineUI.h"

#include "engine/ui/Canvas.h"
#include "util/scene/Utility.h"

using engine::Ref;
using engine::SceneNode;

void TimelineUI::Init(SceneNode* playBase) {
    const Ref<SceneNode> node = qel::Utility::GetObject(playBase, "TimelineCanvas");
    m_TimelineCanvas = node ? node->GetComponent<engine::Canvas>() : nullptr;
    m_ActiveCanvas = m_TimelineCanvas;
    // Only the records are dropped here. Destroying the holders is the work of DestroyAllData,
    // which needs these records to find them.
    m_UIDataDictionary.clear();
}

void TimelineUI::SetUI(const std::string& name, SceneNode* source) {
    if (!source || m_UIDataDictionary.contains(name)) return;
    const Ref<SceneNode> holder = SceneNode::Create(name, m_ActiveCanvas ? m_ActiveCanvas->Node() : nullptr);
    holder->RequireRect();
    m_UIDataDictionary[name] = {holder, source->Clone(holder)};
}

void TimelineUI::SetActive(const std::string& name, bool active) {
    const auto found = m_UIDataDictionary.find(name);
    if (found != m_UIDataDictionary.end() && found->second.mainObj) found->second.mainObj->SetActive(active);
}

void TimelineUI::DestroyAllData() {
    for (const auto& [name, data] : m_UIDataDictionary) {
        if (data.mainObj) data.mainObj->Destroy();
    }
    m_UIDataDictionary.clear();
}

void TimelineUI::On() {
    if (m_ActiveCanvas) m_ActiveCanvas->Node()->SetActive(true);
}

void TimelineUI::Off() {
    if (m_ActiveCanvas) m_ActiveCanvas->Node()->SetActive(false);
}
