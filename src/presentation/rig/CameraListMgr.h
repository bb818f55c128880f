#pragma once

#include "core/agent/QelSingletonAgent.h"
#include "util/collections/OrderedMap.h"

class CameraMgr;

/// Finds camera rigs by their keys. Rigs register themselves.
class CameraListMgr : public QelEngineBase::QelSingletonAgent<CameraListMgr> {
public:
    static void OnBeforeSceneLoadRuntimeMethod() {
        InitializeOnBeforeSceneLoad("Templates/Camera/CameraListMgr");
    }

    /// The first rig of a key keeps it.
    void AddCameraMgr(const std::string& Key, CameraMgr* Mgr);
    void RemoveCameraMgr(const std::string& Key);
    engine::Ref<CameraMgr> GetCameraMgr(const std::string& Key) const;
    /// Of those that are active and enabled, the one that registered first.
    engine::Ref<CameraMgr> GetActiveCameraMgr() const;

    void SetActive(const std::string& Key, bool Active);
    /// On the animator of the rig's own node. The rig stays in its mode.
    void PlayAnim(const std::string& Key, std::string_view Anim);
    void SetAnimSpeed(const std::string& _key, float _speed);

private:
    OrderedMap<std::string, engine::Ref<CameraMgr>> m_CameraList;
};
