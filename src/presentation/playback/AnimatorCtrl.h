#pragma once

#include "engine/animation/Animator.h"

/// Drives one layer of an animator, and knows when the state that it asked for has really ended: an animator
/// shows a request only after its next evaluation. Without an animator it does nothing and counts as ended.
class AnimatorCtrl {
public:
    explicit AnimatorCtrl(engine::Animator* animatorObj, int layerIndex = 0);

    /// Takes the current state as the default one, and stops in it.
    void Init(int layerIndex = 0);
    void Play(std::string_view stateName, float animSpeed = 1.0f, float normalizedTime = 0.0f);
    /// Stands still at the start of the default state.
    void Stop();
    /// Stands still where it is.
    void StopLayer();
    /// It goes on at speed 1, whatever Play was given.
    void Pause(bool is_pause);
    void SetObjActive(bool isActive);

    bool IsPlayUntilCallStop() const { return m_IsPlay; }
    /// These three are true too while nothing plays.
    bool IsEnd();
    bool IsEnd(std::string_view animeClipName) const;
    /// Whether a looping state has gone round once.
    bool IsLoop();

    bool HasAnimator() const { return m_Animator != nullptr; }
    std::vector<std::string> GetAnimationClipNames() const;
    const std::string& PlayingAnimName() const { return m_PlayingAnimName; }
    float CurrentAnimNormalizedTime();

    void SetAnimEnable(bool isEnable);
    void SetKeepAnimatorControllerStateOnDisable(bool flag);
    void SetUpdateMode(bool isUpdateModeUnscale);

private:
    bool IsRunning() const { return m_Animator && m_Animator->IsActiveAndEnabled(); }
    bool IsIdle() const { return !m_Animator || !m_IsPlay; }
    void RefreshSnapshot();

    engine::Ref<engine::Animator> m_Animator;
    engine::AnimatorStateInfo m_CurrentAnimInfo;
    int m_LayerIndex = 0;
    int m_DefaultHash = 0;  ///< 0 if the animator was not running at Init.
    std::string m_PlayingAnimName;
    bool m_CurrentAnimInfoFlag = false;  ///< A snapshot has shown the requested run of the state.
    bool m_SameAnimFlag = false;         ///< The last two requests named one state.
    bool m_IsPlay = false;
};
