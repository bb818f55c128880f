/*
 * Loads a stage scene over several frames and unloads it again. SetStageId picks the scene and
 * Load starts it, after which Update has to be called in each frame, as it moves the load on by
 * one state at most. The states run from the package through the scene's load and activation to
 * the lookup of its objects. Success and failure both finish in EndLoad, so the end of a load
 * doesn't prove that a scene is there.
 */
#include "battle/state/Stage.h"

#include <filesystem>

#include "ASSET_IDX.h"
#include "content/QelPackageLoader.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/render/Volume.h"
#include "engine/scene/SceneManager.h"

using engine::Log;
using engine::SceneManager;

Stage::Stage() : m_StageList{ASSET_PATH(ASSET_IDX::_SCENES_STAGE_PLOX_STG00_ENGINE)} {}

void Stage::Delete() {
    m_StagePath = {};
    m_StageId = ID::NONE;
    m_StageRootObj = nullptr;
    m_StageObj = nullptr;
    if (m_Scene && m_Scene->IsLoaded()) m_SceneAyncOp = SceneManager::Get().UnloadAsync(m_Scene);
    // Ends a load that is still running, so that later updates don't step it.
    if (m_SceneLoader) m_LoadJobno = EndLoad();
}

void Stage::Update() {
    if (m_SceneLoader) m_LoadJobno = StepLoad();
    if (m_SceneAyncOp && m_SceneAyncOp->IsDone()) m_SceneAyncOp = nullptr;
}

void Stage::SetStageId(ID stageId) {
    if (stageId < ID::NONE || stageId >= ID::NUM) {
        return Log::Error("Stage : 範囲外のIDです！ stageId = {}", engine::EnumName(stageId));
    }
    m_StageId = stageId;
    // NONE leaves the old path in place, but Load refuses to start while the id is NONE.
    if (stageId != ID::NONE) m_StagePath = m_StageList[static_cast<size_t>(stageId)];
}

bool Stage::Load() {
    if (m_StageId == ID::NONE) {
        Log::Error("Stage：パスが未指定です");
        return false;
    }
    m_SceneLoader = QelEngineBase::QelPackageLoader::I()->LoadSceneAsync(m_StagePath);
    m_IsLoadEnd = false;
    m_LoadJobno = LOAD_JOBNO::LOAD_WAIT;
    return true;
}

void Stage::SetActiveScene() {
    SceneManager::Get().SetActiveScene(m_Scene);
}

Stage::LOAD_JOBNO Stage::StepLoad() {
    using enum LOAD_JOBNO;
    // A return moves on to another state, while a break keeps the current one, so its test is
    // repeated in the next frame.
    switch (m_LoadJobno) {
        case LOAD_WAIT:
            if (!m_SceneLoader->IsLoadEnd()) break;
            m_SceneLoader->LoadAsync(true);
            return ASYNC_WAIT;
        case ASYNC_WAIT:
            if (!m_SceneLoader->IsAsyncEnd()) break;
            m_SceneLoader->Play();
            // The scene is looked up by its file name without folder and extension: a/b/Stg.scene
            // would give Stg.
            m_SceneName = std::filesystem::path(m_StagePath.Text()).stem();
            m_Scene = SceneManager::Get().FindScene(m_SceneName);
            return SCENE_VALID_WAIT;
        case SCENE_VALID_WAIT:
            // A scene exists from the start of its load, so one that is not there has failed.
            return m_Scene ? SCENE_LOAD_CHECK_WAIT : EndLoad();
        case SCENE_LOAD_CHECK_WAIT:
            if (!m_Scene) return EndLoad();
            if (!m_Scene->IsLoaded()) break;
            return SCENE_ACTIVE_WAIT;
        case SCENE_ACTIVE_WAIT:
            if (!SceneManager::Get().SetActiveScene(m_Scene)) break;
            return LOAD_END_EVENT;
        case LOAD_END_EVENT: TakeSceneObjects(); return EndLoad();
        case IDLE:
        case ASYNC_START: break;
    }
    return m_LoadJobno;
}

void Stage::TakeSceneObjects() {
    for (const engine::Ref<engine::SceneNode>& root : m_Scene->Roots()) {
        // Only the first root with this name is used. If it has no children, m_StageObj and the
        // volume aren't set.
        if (root->Name() != "Stage") continue;
        m_StageRootObj = root;
        if (root->ChildCount() == 0) return;
        m_StageObj = root->Child(0);
        // Inactive nodes are searched too, so a volume that is switched off is still found.
        m_GlobalVolume = m_StageObj->GetComponentInChildren<engine::Volume>(engine::Inactive::Include);
        return;
    }
}

Stage::LOAD_JOBNO Stage::EndLoad() {
    // Needs a loader, which both Update and Delete check for. Clearing the member is what stops
    // Update from stepping the load.
    std::exchange(m_SceneLoader, nullptr)->Dispose();
    m_IsLoadEnd = true;
    return LOAD_JOBNO::IDLE;
}
