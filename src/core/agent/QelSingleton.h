#pragma once

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace QelEngineBase {

/// A plain object that is made on first use and lives until it is released or the engine ends.
template <class T>
class QelSingleton {
public:
    /// Never null.
    static T* I() {
        Slot& slot = engine::Engine::Service<Slot>();
        if (slot.m_ReleaseCheck) engine::Log::Error("インスタンス解放後に再取得されました");
        if (!slot.m_Instance) slot.m_Instance = std::make_unique<T>();
        return slot.m_Instance.get();
    }
    static T* CreateInstance() { return I(); }
    static bool HasInstance() { return Find() != nullptr; }

    /// With `ReleaseCheck`, every later use is reported as an error.
    static void ReleaseInstance(bool ReleaseCheck) {
        Slot& slot = engine::Engine::Service<Slot>();
        slot.m_Instance.reset();
        slot.m_ReleaseCheck = ReleaseCheck;
    }

protected:
    static T* Find() {
        const Slot* const slot = engine::Engine::FindService<Slot>();
        return slot ? slot->m_Instance.get() : nullptr;
    }

private:
    struct Slot {
        std::unique_ptr<T> m_Instance;
        bool m_ReleaseCheck = false;
    };
};

/// A QelSingleton whose release first calls its Dispose.
template <class T>
class QelSingletonDispose : public QelSingleton<T> {
public:
    static void ReleaseInstance(bool ReleaseCheck) {
        if (T* const instance = QelSingleton<T>::Find()) instance->Dispose();
        QelSingleton<T>::ReleaseInstance(ReleaseCheck);
    }
};

}  // namespace QelEngineBase
