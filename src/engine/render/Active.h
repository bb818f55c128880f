#pragma once

#include <vector>

#include "engine/scene/Engine.h"

namespace engine {

/// The things of one kind that take part in drawing, in the order in which they joined.
template <class T>
class Active {
public:
    static const std::vector<T*>& All() { return Engine::Service<Active>().m_Items; }

    static void Join(T* item) { Engine::Service<Active>().m_Items.push_back(item); }
    static void Leave(T* item) {
        if (Active* active = Engine::FindService<Active>()) std::erase(active->m_Items, item);
    }

private:
    std::vector<T*> m_Items;
};

}  // namespace engine
