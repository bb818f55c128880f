#pragma once

#include <mutex>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

/// A component that is found in the loaded scenes, or made by CreateSceneNode, and persistent from then on.
template <class T>
class SingletonKeeper : public engine::Component {
public:
    /// Null, with an error logged, when no active T exists.
    static engine::Ref<T> Instance() {
        engine::Ref<T>& instance = engine::Engine::Service<Slot>().instance;
        if (instance) return instance;

        instance = engine::SceneManager::Get().FindComponent<T>();
        if (instance) {
            instance->Node()->MakePersistent();
        } else {
            engine::Log::Error("{} is nothing", engine::FullNameOf(typeid(T)));
        }
        return instance;
    }
    static engine::Ref<T> I() { return Instance(); }

    static bool IsExist() {
        const Slot* const slot = engine::Engine::FindService<Slot>();
        return slot && slot->instance;
    }

    /// False, with nothing changed, when an instance is already held. `parent` may be null.
    static bool CreateSceneNode(engine::SceneNode* parent) {
        Slot& slot = engine::Engine::Service<Slot>();
        {
            const std::lock_guard lock(slot.syncObj);
            if (slot.instance) return false;
            slot.instance = engine::SceneManager::Get().FindComponent<T>();
            if (!slot.instance) {
                slot.instance = engine::SceneNode::Create(engine::ShortNameOf(typeid(T)))->AddComponent<T>();
            }
        }
        slot.instance->Node()->MakePersistent();
        if (parent) slot.instance->Node()->SetParent(parent);
        return IsExist();
    }

private:
    struct Slot {
        std::recursive_mutex syncObj;
        engine::Ref<T> instance;
    };
};

/// A plain object that is made on first use and lives as long as the engine.
template <class T>
class Singleton {
public:
    static T* Instance() { return &engine::Engine::Service<T>(); }
    static T* I() { return Instance(); }
};
