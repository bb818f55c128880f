#pragma once

#include <array>
#include <memory>

#include "content/ASSET_PATH.h"
#include "engine/scene/SceneNode.h"

namespace engine {
class SceneOperation;
class Volume;
}  // namespace engine

namespace QelEngineBase {
class QelSceneInstance;
}

/// Loads the battle's stage: a scene beside the others, whose root "Stage" has the stage object as its first
/// child.
class Stage {
public:
    enum class ID { NONE = -1, PLOX_STG00, NUM };
    enum class LOAD_JOBNO {
        IDLE,
        LOAD_WAIT,
        ASYNC_START,
        ASYNC_WAIT,
        SCENE_VALID_WAIT,
        SCENE_LOAD_CHECK_WAIT,
        SCENE_ACTIVE_WAIT,
        LOAD_END_EVENT
    };

    Stage();

    void Init() { Delete(); }
    /// Unloads the scene, and forgets which stage was chosen.
    void Delete();
    /// One step of a load in each call.
    void Update();

    ID StageId() const { return m_StageId; }
    void SetStageId(ID stageId);
    /// False when no stage is chosen.
    bool Load();
    bool IsLoadEnd() const { return m_IsLoadEnd; }
    /// Lets the stage's lighting and surroundings apply.
    void SetActiveScene();

    // Null without a loaded stage.
    engine::Ref<engine::SceneNode> StageRootObj() const { return m_StageRootObj; }
    engine::Ref<engine::SceneNode> StageRootTransform() const { return m_StageRootObj; }
    /// What the sequences borrow.
    engine::Ref<engine::SceneNode> StageObj() const { return m_StageObj; }
    engine::Ref<engine::Volume> GlobalVolume() const { return m_GlobalVolume; }

private:
    LOAD_JOBNO StepLoad();
    void TakeSceneObjects();
    LOAD_JOBNO EndLoad();

    std::array<ASSET_PATH, static_cast<size_t>(ID::NUM)> m_StageList;
    ID m_StageId = ID::NONE;
    ASSET_PATH m_StagePath;
    std::shared_ptr<QelEngineBase::QelSceneInstance> m_SceneLoader;
    LOAD_JOBNO m_LoadJobno = LOAD_JOBNO::IDLE;
    std::string m_SceneName;
    engine::Ref<engine::Scene> m_Scene;
    bool m_IsLoadEnd = true;
    engine::Ref<engine::SceneNode> m_StageRootObj;
    engine::Ref<engine::SceneNode> m_StageObj;
    engine::Ref<engine::Volume> m_GlobalVolume;
    std::shared_ptr<engine::SceneOperation> m_SceneAyncOp;  ///< The unload under way.
};
