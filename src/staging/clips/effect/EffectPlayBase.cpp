/*
 * Clones an effect template for a clip, and plays, steps, hides and destroys the copy as the
 * clip's events arrive. OnClipCreate makes the copy and finds its particle system and animator;
 * OnClipPlay lets the subclass place it and then starts both. In the application the engine moves
 * them on from there, whereas in a preview OnClipFrame steps them, with m_PrevTime linking one
 * frame to the next. A missing template leaves m_MySceneNode null, which the later handlers allow
 * for.
 */
#include "staging/clips/effect/EffectPlayBase.h"

#include "engine/animation/Animator.h"
#include "engine/base/Clocks.h"
#include "engine/base/Log.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "staging/framework/TimelinePreviewEnv.h"

using engine::ClipInstance;
using engine::Inactive;
using engine::Ref;
using engine::SceneNode;

namespace qel {
namespace {

/// Blanks around it and a sign are allowed.
bool IsWholeNumber(std::string_view word) {
    while (word.starts_with(' ')) word.remove_prefix(1);
    while (word.ends_with(' ')) word.remove_suffix(1);
    // At most one sign goes, and only after the outer blanks: " -12 " passes, while "-", "+-3", "-
    // 3" and "1.5" do not.
    if (word.starts_with('+') || word.starts_with('-')) word.remove_prefix(1);
    return !word.empty() && word.find_first_not_of("0123456789") == word.npos;
}

}  // namespace

void EffectPlayClipBase::SetName(const std::string&) {
    engine::Log::Error("Must be overrided.");
}

std::unique_ptr<engine::ClipBehaviour> EffectPlayClipBase::CreateBehaviour() {
    engine::Log::Error("Must be overrided.");
    // The caller still gets an object. It has no template set, so its OnClipCreate would report
    // that and make no copy.
    return std::make_unique<EffectPlayBehaviourBase>();
}

void EffectPlayBehaviourBase::Reflect(engine::Type<EffectPlayBehaviourBase>& type) {
    type.Field("m_Object", &EffectPlayBehaviourBase::m_Object);
    type.Field("m_Scale", &EffectPlayBehaviourBase::m_Scale);
}

std::string EffectPlayBehaviourBase::ObjectName() const {
    if (!Source()) return "NoObject";
    const std::string& name = Source()->Name();
    // Wins over the word rule below: "eff_CMN_fire_01" gives "CMN_fire_01".
    if (const size_t common = name.find("CMN"); common != name.npos) return name.substr(common);

    // The last word is always taken, then the words before it back to the first number; the first word never.
    const size_t first = name.find('_');
    if (first == name.npos) return name;
    // Each round steps back one word. "eff_live_012_aura_red" starts at "red", passes "aura" and
    // stops at "012", giving "012_aura_red". The last word is not tested, so "eff_aura_03" gives
    // "aura_03" and not "03".
    size_t start = name.rfind('_') + 1;
    while (start > first + 1) {
        const size_t end = start - 1;
        start = name.rfind('_', end - 1) + 1;
        if (IsWholeNumber(std::string_view(name).substr(start, end - start))) break;
    }
    // A name whose only underscore is its last character, such as "eff_", leaves nothing to cut
    // out and is returned whole.
    return start < name.size() ? name.substr(start) : name;
}

void EffectPlayBehaviourBase::OnClipCreate(ClipInstance&) {
    const Ref<SceneNode> source = Source();
    if (!source) return engine::Log::Error("Objectが登録されていません");
    if (m_Name.empty()) m_Name = source->Name();
    m_MySceneNode = source->Clone(TimelinePreviewEnv::GetTemporaryObjectsRoot());
    m_MySceneNode->SetName(source->Name() + TimelinePreviewEnv::PreviewObjectSuffix);

    const auto systems = m_MySceneNode->GetComponentsInChildren<engine::ParticleSystem>(Inactive::Include);
    if (!TimelinePreviewEnv::IsApplicationRunning()) {
        // A fixed seed lets a preview show the same particles each time it returns to the same
        // clip time.
        for (const auto& system : systems) system->SetSeed(0);
    }
    if (!systems.empty()) {
        // The first system found stands for the effect: stopping, playing and simulating all go
        // through it.
        m_RootParticle = systems.front();
        m_RootParticle->Stop(true, engine::ParticleStop::StopEmitting);
    }

    m_MySceneNode->SetActive(true);
    m_Animator = m_MySceneNode->GetComponentInChildren<engine::Animator>(Inactive::Include);
    if (m_Clip) m_Clip->SetGroupOwnerClipSceneNode(m_MySceneNode);
}

void EffectPlayBehaviourBase::OnClipDestroy(ClipInstance&) {
    // The member is cleared before the node goes, so a second call finds null and does nothing.
    if (const Ref<SceneNode> node = std::exchange(m_MySceneNode, nullptr)) node->DestroyNow();
    m_AnimPlayableGraph.Destroy();
}

void EffectPlayBehaviourBase::OnClipPlay(ClipInstance& instance) {
    if (!m_MySceneNode) return;
    m_PrevTime = static_cast<float>(instance.Time());
    // Comes before Play, so that the particles start from the new place and not from the previous
    // one.
    OnPreviewPlayBase(instance);
    if (m_RootParticle) {
        // Needed even though Show activates the copy: a subclass may return without showing it, as
        // the camera family does when it finds no camera.
        m_MySceneNode->SetActive(true);
        m_RootParticle->Play(true);
    }
    if (m_Animator) StartAnimator();
}

void EffectPlayBehaviourBase::StartAnimator() {
    if (const auto clip = TimelinePreviewEnv::IsApplicationRunning() ? nullptr : m_Animator->CurrentClip()) {
        m_AnimPlayableGraph.Destroy();
        m_AnimPlayableGraph = engine::PoseGraph::Create();
        m_AnimPlayableClip = m_AnimPlayableGraph.CreateClipNode(clip);
        m_AnimPlayableGraph.SetOutput(m_Animator, m_AnimPlayableClip);
        m_AnimPlayableGraph.Play();
        // Playing but paused, the node moves only when OnClipFrame sets its time.
        m_AnimPlayableClip.Pause();
        return;
    }
    // Also reached in a preview when the animator has no current clip. Each layer resumes its
    // state at the time it had reached, so this does not rewind it.
    for (int layer = 0; layer < m_Animator->LayerCount(); ++layer) {
        const engine::AnimatorStateInfo state = m_Animator->CurrentState(layer);
        m_Animator->Play(state.fullPathHash, layer, state.normalizedTime);
    }
}

void EffectPlayBehaviourBase::OnClipPause(ClipInstance& instance) {
    // A pause that arrives while the instance still counts as playing leaves the copy visible.
    if (!instance.IsPlaying() && m_MySceneNode) m_MySceneNode->SetActive(false);
}

void EffectPlayBehaviourBase::OnClipFrame(ClipInstance& instance) {
    if (TimelinePreviewEnv::IsApplicationRunning()) return;

    const auto time = static_cast<float>(instance.Time());
    // From 1.0 to 1.25 the particles advance by 0.25. Going back to 0.5 restarts them and
    // simulates 0.5 from the beginning, and so does a previous time of 0 or an unchanged time.
    const bool onward = m_PrevTime > 0.0f && time > m_PrevTime;
    if (m_RootParticle) m_RootParticle->Simulate(onward ? time - m_PrevTime : time, true, !onward);
    m_PrevTime = time;

    if (m_AnimPlayableClip.IsValid()) {
        m_AnimPlayableClip.SetTime(instance.Time());
    } else if (m_Animator) {
        // Without a pose graph the animator moves by the engine's frame time, so it does not
        // follow jumps of the clip's time.
        m_Animator->Advance(engine::FrameClock::Delta());
    }
}

Ref<SceneNode> EffectPlayBehaviourBase::Source() const {
    return m_Object ? m_Object->Root() : nullptr;
}

void EffectPlayBehaviourBase::Show() const {
    // The scale is local, so a parent set beforehand multiplies it.
    m_MySceneNode->SetLocalScale(m_Scale);
    m_MySceneNode->SetActive(true);
}

void EffectPlayBehaviourBase::ShowInWorld(engine::Vector3 position, engine::Vector3 euler) const {
    m_MySceneNode->SetPosition(position);
    m_MySceneNode->SetEuler(euler);
    Show();
}

}  // namespace qel
