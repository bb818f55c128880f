#pragma once

#include "core/agent/QelBaseAgent.h"
#include "engine/scene/Engine.h"

namespace QelEngineBase {
namespace detail {

/// Null, with an error logged, when the resource folder has no such template.
engine::Ref<engine::SceneNode> InstantiateSingleton(std::string_view TemplateName);
[[noreturn]] void FailSingletonNotAwake();

}  // namespace detail

/// A manager that is made from its template before the first scene and survives every scene change:
///
///     class GameInput : public QelEngineBase::QelSingletonAgent<GameInput> {
///     public:
///         static void OnBeforeSceneLoadRuntimeMethod() {
///         InitializeOnBeforeSceneLoad("System/Templates/GameInput"); }
///     };
///
/// That function gets a line in the start list of core/Framework.cpp or app/Application.cpp.
template <class T>
class QelSingletonAgent : public QelBaseAgent {
public:
    /// Throws until the manager has woken, and is null during its own wake step.
    static engine::Ref<T> I() {
        const Slot* const slot = engine::Engine::FindService<Slot>();
        if (!slot || !slot->m_CalledKeepAcrossScenes) detail::FailSingletonNotAwake();
        return slot->m_Instance;
    }

    static bool IsExists() {
        const Slot* const slot = engine::Engine::FindService<Slot>();
        return slot && slot->m_Instance;
    }

protected:
    /// `TemplateName` is a path in the resource folder.
    static void InitializeOnBeforeSceneLoad(std::string_view TemplateName) {
        if (IsExists()) return;
        const engine::Ref<engine::SceneNode> node = detail::InstantiateSingleton(TemplateName);
        if (node) engine::Engine::Service<Slot>().m_Instance = node->GetComponent<T>();
    }

    /// An override of OnWake calls this first.
    void InitializeOnAwake() {
        if (!std::exchange(engine::Engine::Service<Slot>().m_CalledKeepAcrossScenes, true)) {
            Node()->MakePersistent();
        }
    }

    void OnWake() override { InitializeOnAwake(); }

private:
    struct Slot {
        engine::Ref<T> m_Instance;
        bool m_CalledKeepAcrossScenes = false;
    };
};

}  // namespace QelEngineBase
