#pragma once

#include "core/agent/QelBaseAgent.h"
#include "core/time/SpeedSetterListMgr.h"
#include "engine/render/particles/ParticleSystem.h"

namespace engine {
class Animator;
}

/// The root of an effect's template. It plays the particle systems below it together, and an animator, if
/// there is one, whose states are "IN" (looping), "PLAY" (once) and "OUT" and whose speed is "PlaySpeed".
class EffectObject : public QelEngineBase::QelBaseAgent, public ISpeedSetter {
public:
    static constexpr SpeedSetterListMgr::GROUP SPEED_GROUP = SpeedSetterListMgr::GROUP::UI;
    static constexpr float DEFAULT_SPEED = 1.0f;

    static void Reflect(engine::Type<EffectObject>& type);

    void Play(bool isLoop, bool isChilidPlay = true);
    void Stop(bool isChilidStop = true,
              engine::ParticleStop stopBehavior = engine::ParticleStop::StopEmitting);
    void Clear(bool isChilidStop = true);
    void ModelPlay(bool isLoop);
    bool IsPlaying() const;
    bool IsLoop() const { return m_IsLoop; }
    /// A negative speed is refused.
    void SetSpeed(float speed) override;

    /// Always a multiple of the radius that was authored.
    void ChangeParticleRange(float _rate);
    /// Both the most that may live and how many are born a second.
    void ChangeParticleCount(int _generateCount);
    void ChangeTexture(std::string_view name, std::shared_ptr<engine::Texture> tex);
    /// By its node's name. Null for an empty one.
    engine::Ref<engine::ParticleSystem> FindForName(std::string_view str = {}) const;
    float GetPlayTime(std::string_view str) const;

    void SetPos(engine::Vector3 pos) { Node()->SetPosition(pos); }
    void SetLocalPos(engine::Vector3 pos) { Node()->SetLocalPosition(pos); }
    void AddPos(engine::Vector3 pos) { SetLocalPos(GetLocalPos() + pos); }
    engine::Vector3 GetPos() const { return Node()->Position(); }
    engine::Vector3 GetLocalPos() const { return Node()->LocalPosition(); }
    /// Goes that share of the way to a point in the world.
    void Move(engine::Vector3 Target, float Time, float MoveRate = 1.0f);

    void SetRot(engine::Vector3 rot) { Node()->SetEuler(rot); }
    void SetLocalRot(engine::Vector3 rot) { Node()->SetLocalEuler(rot); }
    engine::Vector3 GetRot() const { return Node()->Euler(); }
    engine::Vector3 GetLocalRot() const { return Node()->LocalEuler(); }

    /// These two scale each particle system's own node.
    virtual void SetScale(engine::Vector3 scale);
    void SetScaleByRate(float _rate);
    /// These scale the effect's node, and have the particles follow it.
    void SetScaleAndHierarchy(engine::Vector3 scale);
    void SetScaleByRateAndHierarchy(float _rate) { SetScaleAndHierarchy(GetScale() * _rate); }
    void SetScaleByRateAndHierarchy(engine::Vector3 _rate) { SetScaleAndHierarchy(GetScale() * _rate); }
    engine::Vector3 GetScale() const { return Node()->LocalScale(); }

    /// Lets go of all renderers' materials, ahead of the effect's destruction.
    void DestoryMaterials();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    /// Those of m_ParticleSystemList that still exist.
    std::vector<engine::ParticleSystem*> Systems() const;
    void PlayOut();

    std::vector<engine::Ref<engine::ParticleSystem>> m_ParticleSystemList;
    engine::Ref<engine::Animator> m_Animator;
    bool m_IsLoop = false;
    bool m_AutoPlay = false;  ///< Plays once whenever it is enabled.
    float m_Speed = 1.0f;
    float m_DefaultRadius = 1.0f;  ///< Of the last particle system.
};
