#pragma once

#include "staging/services/TimelineRegistry.h"
#include "util/collections/OrderedMap.h"

namespace engine {
class ParticleSystem;
enum class ParticleStop;
}  // namespace engine

/// Particle effects by name, which the sequencer advances by hand and destroys after their sequence.
class TimelineEffect final : public TimelineRegistry {
public:
    /// What of its parent an attached effect follows.
    enum class AttachMode { Pos, Rot, Pos_Rot };

    using TimelineRegistry::TimelineRegistry;

    /// Gives the clone of `source`; for a name that is taken, the one it has.
    engine::Ref<engine::SceneNode> SetEffect(const std::string& name, engine::SceneNode* source);
    engine::Ref<engine::SceneNode> GetEffect(const std::string& name) const { return Data(name).pfbObj; }
    void DestroyEffect(const std::string& name);
    void DestroyAllData();
    void Update(float delta);

    /// To a node of the object registry, keeping the world placement. Without both parent names it is
    /// DetachParent.
    void AttachParent(const std::string& name, const std::string& parentName,
                      const std::string& parentNodeName);
    void DetachCamera(const std::string& name) { DetachParent(name); }
    void SetNodeActive(const std::string& name, const std::string& nodeName, bool active);

    void SetLocalPos(const std::string& name, engine::Vector3 pos);
    void SetOffsetPos(const std::string& name, engine::Vector3 pos);
    void SetLocalRot(const std::string& name, engine::Vector3 rot);
    void SetOffsetRot(const std::string& name, engine::Vector3 rot);

    void SetSpeed(const std::string& name, float speed);
    void Stop(const std::string& name, engine::ParticleStop how);

private:
    struct EffectData {
        engine::Ref<engine::SceneNode> mainObj;  ///< The holder.
        engine::Ref<engine::SceneNode> pfbObj;
        std::vector<engine::Ref<engine::ParticleSystem>> particle;
    };

    engine::Ref<engine::SceneNode> Holder(const std::string& name) const override {
        return Data(name).mainObj;
    }
    /// An empty record for a name that is not registered.
    const EffectData& Data(const std::string& name) const;
    static void PlayParticles(const EffectData& data);
    static void StopParticles(const EffectData& data, engine::ParticleStop how);

    OrderedMap<std::string, EffectData> m_EffectDataDictionary;
};
