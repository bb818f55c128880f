#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The scene layer's own book-keeping: which components to step, and what is waiting to be destroyed.
class World {
public:
    static World& Get();
    World();

    void AddAwake(Component& component) { m_Unstarted.push_back(&component); }
    void DestroyLater(Ref<Object> nodeOrComponent) { m_Doomed.push_back(std::move(nodeOrComponent)); }
    /// Keeps a destroyed object's memory until the frame ends.
    void Bury(std::unique_ptr<Object> object) { m_Graveyard.push_back(std::move(object)); }
    void FreeBuried();
    void NotifyFocus(bool focused);

private:
    void Start();
    void Step(void (Component::*hook)());
    void DestroyDoomed();

    std::vector<Component*> m_Unstarted;
    std::vector<Component*> m_Started;  ///< In update order. Changes only in Start and FreeBuried.
    std::vector<Ref<Object>> m_Doomed;
    std::vector<std::unique_ptr<Object>> m_Graveyard;
};

}  // namespace engine
