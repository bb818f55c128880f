/*
 * Plays, stops, scales and retunes the particle systems below one node as a group, together with
 * an optional animator. Waking collects the systems and the animator once, and most later calls
 * work on that list, leaving out systems that have been destroyed since. Playing records whether
 * the effect loops and reapplies the stored speed. Stopping or clearing drops the loop flag and
 * sends the animator to its closing state.
 */
#include "presentation/effect/EffectObject.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Log.h"

using namespace engine;

void EffectObject::Reflect(Type<EffectObject>& type) {
    type.Field("m_AutoPlay", &EffectObject::m_AutoPlay);
}

// Inactive children are collected too, so parts that are switched off at this moment still obey
// later calls. Without a particle system the default radius keeps its initial 1.0.
void EffectObject::OnWake() {
    m_ParticleSystemList = Node()->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    if (!m_ParticleSystemList.empty()) m_DefaultRadius = m_ParticleSystemList.back()->Settings().radius;
    m_Animator = Node()->GetComponentInChildren<Animator>(Inactive::Include);
    SpeedSetterListMgr::AddSpeedSetter(SPEED_GROUP, this);
}

void EffectObject::OnEnable() {
    if (m_AutoPlay) Play(false, true);
}

void EffectObject::OnDestroy() {
    SpeedSetterListMgr::RemoveSpeedSetter(SPEED_GROUP, this);
}

// A destroyed system's reference compares equal to null and is dropped here, so callers may
// dereference every pointer they get.
std::vector<ParticleSystem*> EffectObject::Systems() const {
    std::vector<ParticleSystem*> systems(m_ParticleSystemList.begin(), m_ParticleSystemList.end());
    std::erase(systems, nullptr);
    return systems;
}

void EffectObject::Play(bool isLoop, bool isChilidPlay) {
    m_IsLoop = isLoop;
    for (ParticleSystem* system : Systems()) {
        system->Play(isChilidPlay);
        system->Settings().loop = isLoop;
    }
    ModelPlay(isLoop);
    // Applies the stored speed again, so that a speed set before playing also holds for this run.
    SetSpeed(m_Speed);
}

void EffectObject::Stop(bool isChilidStop, ParticleStop stopBehavior) {
    for (ParticleSystem* system : Systems()) system->Stop(isChilidStop, stopBehavior);
    PlayOut();
}

void EffectObject::Clear(bool isChilidStop) {
    for (ParticleSystem* system : Systems()) system->Clear(isChilidStop);
    PlayOut();
}

// Dropping the loop flag lets EffectObjectMgr count the effect as ended once its particles and the
// animator's state have run out.
void EffectObject::PlayOut() {
    m_IsLoop = false;
    if (m_Animator) m_Animator->Play("OUT");
}

void EffectObject::ModelPlay(bool isLoop) {
    if (m_Animator) m_Animator->Play(isLoop ? "IN" : "PLAY", Animator::kAnyLayer, 0.0f);
}

// Either part is enough. The animator counts in whatever state it is, so an unfinished "OUT" still
// keeps the effect playing.
bool EffectObject::IsPlaying() const {
    if (std::ranges::any_of(Systems(), &ParticleSystem::IsPlaying)) return true;
    return m_Animator && m_Animator->CurrentState().normalizedTime < 1.0f;
}

void EffectObject::SetSpeed(float speed) {
    // A refused speed leaves the previous one in force. Zero passes.
    if (speed < 0.0f) return Log::Warning("speed:{}", speed);
    m_Speed = speed;
    for (ParticleSystem* system : Systems()) system->Settings().simulationSpeed = DEFAULT_SPEED * speed;
    if (m_Animator) m_Animator->SetFloat("PlaySpeed", DEFAULT_SPEED * speed);
}

// Starts from the stored radius each time, so calls don't add up: with a default of 2, a rate of
// 0.5 gives 1 however often it is set.
void EffectObject::ChangeParticleRange(float _rate) {
    for (ParticleSystem* system : Systems()) system->Settings().radius = m_DefaultRadius * _rate;
}

// Each system gets the whole count: 30 on three systems allows up to 90 particles.
void EffectObject::ChangeParticleCount(int _generateCount) {
    for (ParticleSystem* system : Systems()) {
        system->Settings().maxParticles = _generateCount;
        system->Settings().rate = static_cast<float>(_generateCount);
    }
}

void EffectObject::ChangeTexture(std::string_view name, std::shared_ptr<Texture> tex) {
    // Searches the hierarchy afresh instead of using the list from waking, so systems added later
    // are found too.
    for (const auto& system : Node()->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        if (system->Name() != name) continue;
        if (const auto material = system->GetMaterial())
            material->SetTexture(Material::kMainTexture, std::move(tex));
        // The first system of that name ends the search, even if it has no material to change.
        return;
    }
    Log::Warning("name:{}が見つかりませんでした。差替え処理が行えていません。", name);
}

Ref<ParticleSystem> EffectObject::FindForName(std::string_view str) const {
    if (str.empty()) return nullptr;
    for (ParticleSystem* system : Systems()) {
        if (system->Name() == str) return system;
    }
    return nullptr;
}

// Zero also stands for a name that isn't found.
float EffectObject::GetPlayTime(std::string_view str) const {
    const Ref<ParticleSystem> system = FindForName(str);
    return system ? system->Time() : 0.0f;
}

// The end point is fixed at the call and may overshoot: from 0 towards 10, a rate of 0.5 ends at 5
// and 1.5 at 15.
void EffectObject::Move(Vector3 Target, float Time, float MoveRate) {
    Tween::Move(*Node(), LerpUnclamped(GetPos(), Target, MoveRate), Time).SetEase(Ease::Linear);
}

void EffectObject::SetScale(Vector3 scale) {
    for (ParticleSystem* system : Systems()) system->Node()->SetLocalScale(scale);
}

// Multiplies the current scale, so calls add up: 0.5 twice leaves a quarter.
void EffectObject::SetScaleByRate(float _rate) {
    for (ParticleSystem* system : Systems())
        system->Node()->SetLocalScale(system->Node()->LocalScale() * _rate);
}

void EffectObject::SetScaleAndHierarchy(Vector3 scale) {
    for (ParticleSystem* system : Systems()) system->Settings().scaling = ParticleScaling::Hierarchy;
    Node()->SetLocalScale(scale);
}

void EffectObject::DestoryMaterials() {
    for (const auto& renderer : Node()->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->SetMaterials({});
    }
}
