#pragma once

#include "core/agent/QelBaseAgent.h"
#include "core/time/SpeedSetterListMgr.h"

class CharacterFaceController;

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

/// On every loaded model. It knows the parts that were active when it woke, and makes the animators and the
/// blinking follow the models' speed.
class ModelController : public QelEngineBase::QelBaseAgent, public ISpeedSetter {
public:
    static constexpr SpeedSetterListMgr::GROUP SPEED_GROUP = SpeedSetterListMgr::GROUP::MODEL;

    /// Does nothing for a model without an animator on its root.
    void SetSpeed(float speed) override;
    virtual void AwakeCache();

    const std::vector<engine::Ref<engine::SceneNode>>& RefTransforms() const { return m_cache_Transforms; }
    const engine::Ref<engine::Animator>& RefAnimator() const { return m_cache_Animator; }
    /// Without the root's own.
    const std::vector<engine::Ref<engine::Animator>>& RefAnimators() const { return m_cache_Animators; }
    const std::vector<engine::Ref<engine::MeshRenderer>>& RefMeshs() const { return m_cache_Meshs; }
    const engine::Ref<CharacterFaceController>& FaceController() const { return m_FaceController; }

    // Position and scale are local; the rotation is the world's, in degrees.
    void SetPos(engine::Vector3 pos);
    engine::Vector3 GetPos() const;
    void SetScale(engine::Vector3 scale);
    engine::Vector3 GetScale() const;
    void SetRot(engine::Vector3 rot);
    engine::Vector3 GetRot() const;

protected:
    void OnWake() override { AwakeCache(); }
    void OnDestroy() override;

private:
    void CacheTransforms(engine::SceneNode& node);
    bool CheckTransform() const;

    std::vector<engine::Ref<engine::SceneNode>> m_cache_Transforms;
    engine::Ref<engine::Animator> m_cache_Animator;
    std::vector<engine::Ref<engine::Animator>> m_cache_Animators;
    std::vector<engine::Ref<engine::MeshRenderer>> m_cache_Meshs;
    engine::Ref<CharacterFaceController> m_FaceController;
};
