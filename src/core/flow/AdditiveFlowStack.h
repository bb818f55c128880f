#pragma once

#include <memory>
#include <vector>

#include "content/ASSET_PATH.h"
#include "engine/scene/Ref.h"

namespace engine {
class GraphicRaycaster;
}

struct RaycasterInfo {
    engine::Ref<engine::GraphicRaycaster> Raycaster;
    bool BeforeEnable = false;  ///< Its state when the scene had loaded.
};

/// The sub-scenes that are loaded or loading, from the bottom to the top.
class AdditiveFlowStack {
public:
    struct Data {
        void DisableRaycasters() const;
        void RestoreRaycasters() const;

        ASSET_PATH Flow;
        std::string SceneName;  ///< The engine's name of the scene.
        bool IsLoadEnd = false;
        std::vector<RaycasterInfo> RaycasterList;
    };
    /// Shared with the routine that loads the scene, which may outlast the entry's time on the stack.
    using Entry = std::shared_ptr<Data>;

    void Push(Entry t) { m_List.push_back(std::move(t)); }
    /// Both give null on an empty stack.
    Entry Peek() const { return m_List.empty() ? nullptr : m_List.back(); }
    Entry Pop();

    /// The lowest entry of that flow, or null.
    Entry GetData(const ASSET_PATH& t) const;
    bool Contains(const ASSET_PATH& t) const { return GetData(t) != nullptr; }
    void Remove(const ASSET_PATH& key) { std::erase(m_List, GetData(key)); }
    void Clear() { m_List.clear(); }

    int Count() const { return static_cast<int>(m_List.size()); }
    const std::vector<Entry>& List() const { return m_List; }

private:
    std::vector<Entry> m_List;
};
