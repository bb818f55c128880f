/*
 * Drives a widget's cached animator through short keys that callers first register with their
 * state names. Play and IsSameAnimatorState turn a key into a state name through StateOf, so
 * AddAnimatorState has to come before them. Speed takes two steps: SetAnimeSpeed stores the
 * widget's own factor, and FollowAnimeSpeed multiplies it by the timer's 2D speed and hands the
 * product to the animator. The remaining calls pass parameters, layers and clip events through,
 * and do nothing or return a neutral result when there is no animator.
 */
#include "core/time/QelTimer.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "ui2d/widget/Base2D.h"

using namespace engine;

void Base2D::AddAnimatorState(std::string_view key, std::string_view stateName) {
    if (stateName.empty()) {
        return Log::Error("AddAnimatorState stateName がnullまたは空白になっています。({0})", TypeName());
    }
    // emplace keeps the first state registered under a key; a second registration is logged and
    // changes nothing.
    if (!m_AnimatorStateList.emplace(key, stateName).second) {
        Log::Error("使用済みキー 重複しています。key:{0} state:{1} ({2})", key, stateName, TypeName());
    }
}

// The result points at the entry inside the map. Null means the key is not registered, which is
// logged here, so callers need not log it again.
const std::string* Base2D::StateOf(std::string_view key) const {
    const auto alias = m_AnimatorStateList.find(key);
    if (alias != m_AnimatorStateList.end()) return &alias->second;
    Log::Error("登録されていないキーが使用されました。key:{0} ({1})", key, TypeName());
    return nullptr;
}

void Base2D::Play(std::string_view key, int layer, float normalizeTime) {
    Prepare();
    if (!IsEnableCacheAnimator()) {
        return Log::Error("Animator.enable = false. アニメ再生が出来ません。key:{0} ({1})", key, TypeName());
    }
    if (const std::string* state = StateOf(key)) m_cache_Animator->Play(*state, layer, normalizeTime);
}

bool Base2D::IsSameAnimatorState(std::string_view key, int layer) const {
    // Without an enabled animator the answer is yes, just as GetNormalizedTime reports 1.0, so
    // code waiting for a state to arrive or finish is not held up.
    if (!IsEnableCacheAnimator()) return true;
    const std::string* state = StateOf(key);
    return state && m_cache_Animator->CurrentState(layer).IsName(*state);
}

float Base2D::GetNormalizedTime(int layer, bool bRawData) const {
    if (!IsEnableCacheAnimator()) return 1.0f;
    const float time = m_cache_Animator->CurrentState(layer).normalizedTime;
    // Whole loops are dropped: 2.25, a quarter into the third pass, becomes 0.25. Raw data keeps
    // the loop count.
    return bRawData ? time : Repeat(time, 1.0f);
}

bool Base2D::IsEnableCacheAnimator() const {
    return m_cache_Animator && m_cache_Animator->Enabled();
}

void Base2D::SetAnimatorEnabled(bool isEnabled) {
    if (m_cache_Animator) m_cache_Animator->SetEnabled(isEnabled);
}

void Base2D::SetAnimeSpeed(float speed) {
    m_LocalAnimeSpeed = std::clamp(speed, 0.0f, MAX_ANIME_SPEED);
}

void Base2D::FollowAnimeSpeed() {
    if (!m_cache_Animator) return;
    m_AllAnimeSpeed = QelEngineBase::QelTimer::Get2DSpeed();
    m_cache_Animator->SetSpeed(m_LocalAnimeSpeed * m_AllAnimeSpeed);
}

void Base2D::AddEventAnimationClip(std::string_view key, float eventTime, int param, int layer) {
    if (!IsEnableCacheAnimator()) return;
    if (const auto clip = m_cache_Animator->CurrentClip(layer)) {
        // eventTime is a fraction of the clip, not a time: 0.5 on a clip of length 3 puts the
        // event at 1.5.
        clip->AddEvent({eventTime * clip->Length(), std::string(key), param});
    }
}

void Base2D::DelEventAnimationClip(int layer) {
    if (!IsEnableCacheAnimator()) return;
    if (const auto clip = m_cache_Animator->CurrentClip(layer)) clip->ClearEvents();
}

const AnimationEvent* Base2D::GetAnimationEvent(std::string_view clipName,
                                                std::string_view eventFuncName) const {
    if (m_cache_Animator && m_cache_Animator->Controller()) {
        for (const auto& clip : m_cache_Animator->Controller()->Clips()) {
            if (clip->Name() != clipName) continue;
            const auto event = std::ranges::find(clip->Events(), eventFuncName, &AnimationEvent::function);
            if (event != clip->Events().end()) return &*event;
            // Only the first clip with this name is searched; a miss there goes straight to the
            // error below.
            break;
        }
    }
    Log::Error("AnimationEvent Not Found. clipName:{0} eventName:{1} ({2})", clipName, eventFuncName,
               TypeName());
    return nullptr;
}

void Base2D::SetInteger(std::string_view key, int param) {
    if (m_cache_Animator) m_cache_Animator->SetInteger(key, param);
}

void Base2D::SetFloat(std::string_view key, float param) {
    if (m_cache_Animator) m_cache_Animator->SetFloat(key, param);
}

void Base2D::SetBool(std::string_view key, bool param) {
    if (m_cache_Animator) m_cache_Animator->SetBool(key, param);
}

void Base2D::SetTrigger(std::string_view key) {
    if (m_cache_Animator) m_cache_Animator->SetTrigger(key);
}

bool Base2D::GetBool(std::string_view key) const {
    return m_cache_Animator && m_cache_Animator->GetBool(key);
}

int Base2D::GetLayerIndex(std::string_view layerName) const {
    return m_cache_Animator ? m_cache_Animator->LayerIndex(layerName) : -1;
}

float Base2D::GetLayerWeight(int layer) const {
    return m_cache_Animator ? m_cache_Animator->LayerWeight(layer) : 0.0f;
}

void Base2D::SetLayerWeight(float weight, int layer) {
    if (m_cache_Animator) m_cache_Animator->SetLayerWeight(layer, weight);
}
