/*
 * Keeps named clones of particle effects and applies the sequencer's clip actions to them.
 * SetEffect places a clone below a new holder and stores both with the clone's particle systems;
 * placement and parenting then act on the holder, while Update, SetSpeed and Stop work through the
 * stored systems. The calls look their name up through Data or Holder, so an unregistered name
 * finds nulls and an empty list and changes nothing.
 */
#include "staging/services/TimelineEffect.h"

#include "engine/render/particles/ParticleSystem.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/services/TimelineObject.h"

using engine::Ref;
using engine::SceneNode;
using engine::Vector3;

Ref<SceneNode> TimelineEffect::SetEffect(const std::string& name, SceneNode* source) {
    // With a null source or a taken name nothing is created, and the lookup below gives null or
    // the existing clone.
    if (source && !m_EffectDataDictionary.contains(name)) {
        const Ref<SceneNode> holder = CreateHolder(name);
        const Ref<SceneNode> effect = source->Clone(holder, engine::Keep::World);
        // The particle systems are collected once, here, so systems added below the clone later
        // are neither advanced nor stopped by this class.
        m_EffectDataDictionary[name] = {holder, effect,
                                        effect->GetComponentsInChildren<engine::ParticleSystem>()};
    }
    return GetEffect(name);
}

void TimelineEffect::DestroyEffect(const std::string& name) {
    // The holder must be looked up before the record is erased. The clone hangs below it and goes
    // with it.
    if (const Ref<SceneNode> holder = Holder(name)) holder->Destroy();
    m_EffectDataDictionary.erase(name);
}

void TimelineEffect::DestroyAllData() {
    for (const auto& [name, data] : m_EffectDataDictionary) {
        // A holder may already have gone with a parent it was attached to, hence the check.
        if (data.mainObj) data.mainObj->Destroy();
    }
    m_EffectDataDictionary.clear();
}

void TimelineEffect::Update(float delta) {
    for (const auto& [name, data] : m_EffectDataDictionary) {
        for (const auto& particle : data.particle) {
            if (particle) particle->Simulate(delta, false, false);
        }
    }
}

void TimelineEffect::AttachParent(const std::string& name, const std::string& parentName,
                                  const std::string& parentNodeName) {
    const Ref<SceneNode> holder = Holder(name);
    if (!holder) return;
    if (parentName.empty() && parentNodeName.empty()) return DetachParent(name);

    if (const Ref<SceneNode> parent = m_Main.Object().GetSceneNode(parentName, parentNodeName)) {
        // Unlike TimelineObject's AttachParent, this keeps the world placement, so the effect
        // doesn't jump when it is attached.
        holder->SetParent(parent);
    } else {
        engine::Log::Error("親オブジェクト「{}」は登録されていません：{}", parentName, name);
    }
}

void TimelineEffect::SetNodeActive(const std::string& name, const std::string& nodeName, bool active) {
    if (const Ref<SceneNode> node = FindBelowHolder(name, nodeName)) node->SetActive(active);
}

void TimelineEffect::SetLocalPos(const std::string& name, Vector3 pos) {
    if (const Ref<SceneNode> holder = Holder(name)) holder->SetLocalPosition(pos);
}

void TimelineEffect::SetOffsetPos(const std::string& name, Vector3 pos) {
    // The offset adds to the current position, so calls accumulate: from (1, 0, 0), two calls with
    // (0.5, 0, 0) end at (2, 0, 0).
    if (const Ref<SceneNode> holder = Holder(name)) holder->SetLocalPosition(holder->LocalPosition() + pos);
}

void TimelineEffect::SetLocalRot(const std::string& name, Vector3 rot) {
    if (const Ref<SceneNode> holder = Holder(name)) holder->SetLocalEuler(rot);
}

void TimelineEffect::SetOffsetRot(const std::string& name, Vector3 rot) {
    // Angles are added axis by axis and accumulate just as the position offsets do.
    if (const Ref<SceneNode> holder = Holder(name)) holder->SetLocalEuler(holder->LocalEuler() + rot);
}

void TimelineEffect::SetSpeed(const std::string& name, float speed) {
    for (const auto& particle : Data(name).particle) {
        if (particle) particle->Settings().simulationSpeed = speed;
    }
}

void TimelineEffect::Stop(const std::string& name, engine::ParticleStop how) {
    StopParticles(Data(name), how);
}

void TimelineEffect::PlayParticles(const EffectData& data) {
    for (const auto& particle : data.particle) {
        if (particle) particle->Play();
    }
}

void TimelineEffect::StopParticles(const EffectData& data, engine::ParticleStop how) {
    for (const auto& particle : data.particle) {
        if (particle) particle->Stop(true, how);
    }
}

const TimelineEffect::EffectData& TimelineEffect::Data(const std::string& name) const {
    // Static because a reference to it is returned. A reference to a real record must not be kept
    // past the erasing of its name.
    static const EffectData none;
    const auto found = m_EffectDataDictionary.find(name);
    return found != m_EffectDataDictionary.end() ? found->second : none;
}
