#pragma once

#include "core/agent/QelBaseAgent.h"
#include "engine/base/LiveList.h"

namespace QelEngineBase {

class IQelDestroyHandle {
public:
    /// `DestroyObject` is the node given to SafeDestroy: the handler's own, or one above it.
    virtual void OnPreProcessDestroy(engine::SceneNode* DestroyObject) = 0;

protected:
    ~IQelDestroyHandle() = default;
};

/// Warns its receivers before QelBaseAgent::SafeDestroy destroys its node. It does not own them.
class QelDestroyHandler : public QelBaseAgent {
public:
    /// A receiver that is added twice is called twice.
    void Register(IQelDestroyHandle* Handler) { m_Handlers.Add(Handler); }
    void Unregister(IQelDestroyHandle* Handler) { m_Handlers.Remove(Handler); }

    void OnPreProcessDestroy(engine::SceneNode* DestroyObject) {
        m_Handlers.ForEach([&](IQelDestroyHandle& handler) { handler.OnPreProcessDestroy(DestroyObject); });
    }

private:
    engine::LiveList<IQelDestroyHandle> m_Handlers;
};

}  // namespace QelEngineBase
