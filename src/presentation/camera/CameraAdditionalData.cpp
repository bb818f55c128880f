/*
 * Lists the enabled game and script cameras, and lets script cameras take over from game cameras.
 * Both component types share one Cameras service; they enter its lists in OnEnable and leave them
 * in OnDisable. Only the first script camera in and the last one out touch the game cameras, and
 * switching those off or on changes the game list in turn.
 */
#include "presentation/camera/CameraAdditionalData.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace {

using CameraRef = engine::Ref<engine::Camera>;
using CameraList = std::vector<CameraRef>;

struct Cameras {
    CameraList m_GameCameraList;
    CameraList m_ScriptCameraList;
    CameraList m_GameCameraBackup;  ///< Those that a script camera switched off.
};

Cameras& Shared() {
    return engine::Engine::Service<Cameras>();
}

// Duplicates are not looked for: a camera that is added twice also needs two removals.
bool Add(CameraList& list, const CameraRef& camera) {
    list.push_back(camera);
    return list.size() == 1;
}

// By id, because the camera may have been destroyed before the component beside it.
bool Remove(CameraList& list, const CameraRef& camera) {
    const auto found = std::ranges::find(list, camera.Id(), &CameraRef::Id);
    if (found != list.end()) list.erase(found);
    // Also true if the list was empty and nothing was erased.
    return list.empty();
}

}  // namespace

void GameCameraAdditionalData::Reflect(engine::Type<GameCameraAdditionalData>& type) {
    type.Field("m_Camera", &GameCameraAdditionalData::m_Camera);
}

bool GameCameraAdditionalData::IncRef(const CameraRef& Camera) {
    return Add(Shared().m_GameCameraList, Camera);
}

bool GameCameraAdditionalData::DecRef(const CameraRef& Camera) {
    return Remove(Shared().m_GameCameraList, Camera);
}

const CameraList& GameCameraAdditionalData::GetGameCameraList() {
    return Shared().m_GameCameraList;
}

void GameCameraAdditionalData::OnEnable() {
    // A camera set through the reflected field wins over the one beside this component.
    if (!m_Camera) m_Camera = GetComponent<engine::Camera>();
    IncRef(m_Camera);
}

void ScriptCameraAdditionalData::Reflect(engine::Type<ScriptCameraAdditionalData>& type) {
    type.Field("m_Camera", &ScriptCameraAdditionalData::m_Camera);
}

bool ScriptCameraAdditionalData::IncRef(const CameraRef& Camera) {
    return Add(Shared().m_ScriptCameraList, Camera);
}

bool ScriptCameraAdditionalData::DecRef(const CameraRef& Camera) {
    return Remove(Shared().m_ScriptCameraList, Camera);
}

void ScriptCameraAdditionalData::OnEnable() {
    if (!m_Camera) m_Camera = GetComponent<engine::Camera>();
    // A further script camera stops here, so the backup keeps the game cameras that the first one
    // switched off.
    if (!IncRef(m_Camera)) return;

    Shared().m_GameCameraBackup.clear();
    // A copy, because a camera that is switched off leaves the list.
    const CameraList cameras = GameCameraAdditionalData::GetGameCameraList();
    for (const CameraRef& camera : cameras) {
        // A camera that is already off stays out of the backup, so OnDisable will not switch it
        // on.
        if (!camera || !camera->Node()->ActiveSelf()) continue;
        Shared().m_GameCameraBackup.push_back(camera);
        camera->Node()->SetActive(false);
    }
}

void ScriptCameraAdditionalData::OnDisable() {
    if (!DecRef(m_Camera)) return;
    // The exchange empties the shared backup before any camera wakes, so code that runs from
    // SetActive finds it clear.
    for (const CameraRef& camera : std::exchange(Shared().m_GameCameraBackup, {})) {
        if (!camera) continue;
        camera->Node()->SetActive(true);
        // If the script camera is already gone, the game cameras come back with their own view.
        if (m_Camera) camera->CopyFrom(*m_Camera);
    }
}
