/*
 * Play passes a request to the animator and clears a flag. RefreshSnapshot sets that flag once the
 * animator really shows the requested state, and until then the IsEnd without a name does not
 * trust the time it reads. The snapshot is shared by these methods and keeps its last content
 * while the animator is not running. Init records the state that Stop later goes back to.
 */
#include "presentation/playback/AnimatorCtrl.h"

#include "engine/base/Log.h"

using namespace engine;

AnimatorCtrl::AnimatorCtrl(Animator* animatorObj, int layerIndex) : m_Animator(animatorObj) {
    if (m_Animator) {
        Init(layerIndex);
    } else {
        Log::Warning("Animator=null");
    }
}

void AnimatorCtrl::Init(int layerIndex) {
    m_LayerIndex = layerIndex;
    RefreshSnapshot();
    m_DefaultHash = m_CurrentAnimInfo.fullPathHash;
    m_PlayingAnimName.clear();
    m_CurrentAnimInfoFlag = m_SameAnimFlag = m_IsPlay = false;
    if (IsRunning()) Stop();
}

void AnimatorCtrl::RefreshSnapshot() {
    if (!IsRunning()) return;
    m_CurrentAnimInfo = m_Animator->CurrentState(m_LayerIndex);
    // A replay of the same state can still show the run before it. If that run stood at 1.3, the
    // snapshot is ignored; once the new run shows 0.02, the flag is set, and it stays set until
    // the next Play.
    const bool isOldRun = m_SameAnimFlag && m_CurrentAnimInfo.normalizedTime > 1.0f;
    if (m_CurrentAnimInfo.IsName(m_PlayingAnimName) && !isOldRun) m_CurrentAnimInfoFlag = true;
}

void AnimatorCtrl::Play(std::string_view stateName, float animSpeed, float normalizedTime) {
    if (!IsRunning()) return;
    RefreshSnapshot();
    m_Animator->Play(stateName, m_LayerIndex, normalizedTime);
    m_Animator->SetSpeed(animSpeed);
    m_CurrentAnimInfoFlag = false;
    // Compared before the name is overwritten, or each request would look like a replay.
    m_SameAnimFlag = stateName == m_PlayingAnimName;
    m_PlayingAnimName = stateName;
    m_IsPlay = true;
}

void AnimatorCtrl::Stop() {
    if (m_Animator && m_Animator->Node()->ActiveInHierarchy() && m_DefaultHash != 0) {
        m_Animator->Play(m_DefaultHash, m_LayerIndex, 0.0f);
    }
    StopLayer();
}

void AnimatorCtrl::StopLayer() {
    if (m_Animator) m_Animator->SetSpeed(0.0f);
    m_IsPlay = false;
}

void AnimatorCtrl::Pause(bool is_pause) {
    if (!m_Animator) return;
    // Read before the speed or state changes: a state paused at 0.4 is played again from 0.4.
    RefreshSnapshot();
    if (is_pause) return StopLayer();
    m_Animator->Play(m_PlayingAnimName, m_LayerIndex, m_CurrentAnimInfo.normalizedTime);
    m_Animator->SetSpeed(1.0f);
    m_IsPlay = true;
}

void AnimatorCtrl::SetObjActive(bool isActive) {
    // Stop comes first because it can restart the default state only while the node is active.
    Stop();
    if (m_Animator) m_Animator->Node()->SetActive(isActive);
}

bool AnimatorCtrl::IsEnd() {
    if (IsIdle()) return true;
    RefreshSnapshot();
    return m_CurrentAnimInfoFlag && m_CurrentAnimInfo.normalizedTime >= 1.0f;
}

bool AnimatorCtrl::IsEnd(std::string_view animeClipName) const {
    if (IsIdle()) return true;
    const AnimatorStateInfo state = m_Animator->CurrentState(m_LayerIndex);
    return state.IsName(animeClipName) && state.normalizedTime >= 1.0f;
}

bool AnimatorCtrl::IsLoop() {
    // IsEnd goes first because it refreshes the snapshot that the loop flag is read from.
    return IsIdle() || (IsEnd() && m_CurrentAnimInfo.loop);
}

std::vector<std::string> AnimatorCtrl::GetAnimationClipNames() const {
    std::vector<std::string> names;
    if (!m_Animator || !m_Animator->Controller()) return names;
    for (const auto& clip : m_Animator->Controller()->Clips()) names.push_back(clip->Name());
    return names;
}

float AnimatorCtrl::CurrentAnimNormalizedTime() {
    RefreshSnapshot();
    return m_CurrentAnimInfo.normalizedTime;
}

void AnimatorCtrl::SetAnimEnable(bool isEnable) {
    if (m_Animator) m_Animator->SetEnabled(isEnable);
}

void AnimatorCtrl::SetKeepAnimatorControllerStateOnDisable(bool flag) {
    if (m_Animator) m_Animator->SetKeepStateOnDisable(flag);
}

void AnimatorCtrl::SetUpdateMode(bool isUpdateModeUnscale) {
    if (!m_Animator) return;
    m_Animator->SetUpdateMode(isUpdateModeUnscale ? AnimatorUpdateMode::UnscaledTime
                                                  : AnimatorUpdateMode::Normal);
}
