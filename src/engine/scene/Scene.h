#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A named set of root nodes. It exists from the moment its load starts; once it is unloaded, references to
/// it read as null.
class Scene final : public Object {
public:
    ~Scene() override;

    const std::string& Name() const { return m_Name; }
    bool IsLoaded() const { return m_Loaded; }
    /// In authored order.
    std::vector<Ref<SceneNode>> Roots() const { return m_Holder->Children(); }

    /// The first active node of that name.
    Ref<SceneNode> FindNode(std::string_view name) const;
    template <class T>
    std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) const {
        return m_Holder->GetComponentsInChildren<T>(inactive);
    }

private:
    friend class SceneManager;
    friend class SceneNode;

    explicit Scene(std::string name);

    std::string m_Name;
    bool m_Loaded = false;
    std::unique_ptr<SceneNode> m_Holder;
};

}  // namespace engine
