/*
 * Keeps a map from key to camera rig and passes commands on to the rig found there. Lookups go
 * through GetCameraMgr, whose null covers both an unknown key and an entry without a live rig, so
 * the commands need one check. An unknown key never throws; some methods log it and others ignore
 * it.
 */
#include "presentation/rig/CameraListMgr.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "presentation/rig/CameraMgr.h"

using namespace engine;

void CameraListMgr::AddCameraMgr(const std::string& Key, CameraMgr* Mgr) {
    if (!m_CameraList.emplace(Key, Mgr).second) Log::Warning("登録済みのカメラです");
}

void CameraListMgr::RemoveCameraMgr(const std::string& Key) {
    // Released before the entry is erased, since the lookup needs it. An entry whose rig is null
    // is still erased below.
    if (const Ref<CameraMgr> rig = GetCameraMgr(Key)) rig->Release();
    if (m_CameraList.erase(Key) == 0) Log::Warning("未登録のカメラの除去申請がきました");
}

Ref<CameraMgr> CameraListMgr::GetCameraMgr(const std::string& Key) const {
    const auto found = m_CameraList.find(Key);
    return found == m_CameraList.end() ? nullptr : found->second.Get();
}

Ref<CameraMgr> CameraListMgr::GetActiveCameraMgr() const {
    // Null rigs are passed over, so a stale entry does not hide a later active one.
    for (const auto& [key, rig] : m_CameraList) {
        if (rig && rig->IsActiveAndEnabled()) return rig;
    }
    return nullptr;
}

void CameraListMgr::SetActive(const std::string& Key, bool Active) {
    if (const Ref<CameraMgr> rig = GetCameraMgr(Key)) rig->SetActive(Active);
}

void CameraListMgr::PlayAnim(const std::string& Key, std::string_view Anim) {
    const Ref<CameraMgr> rig = GetCameraMgr(Key);
    if (!rig) return;
    if (const auto animator = rig->GetComponent<Animator>()) animator->Play(Anim, Animator::kAnyLayer, 0.0f);
}

void CameraListMgr::SetAnimSpeed(const std::string& _key, float _speed) {
    const Ref<CameraMgr> rig = GetCameraMgr(_key);
    if (!rig) return Log::Warning("未登録のカメラです{}", _key);
    rig->SetSpeed(_speed);
}
