#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"

/// A button that plays a "selected" state of its animator when it is clicked, and lets nothing interrupt it.
/// Unless its transition is Animation, only the click differs from a plain button's.
class ButtonEx : public engine::Button {
public:
    static void Reflect(engine::Type<ButtonEx>& type);

    /// While the selected state plays.
    bool IsSelected() const { return m_IsPlayingSelect; }
    /// In the frame of the click only.
    bool IsClicked() const { return m_IsClicked; }
    /// Whether the selected state has played once and been held for the delay.
    bool IsSelectedEnd();
    void ResetSelect();
    void ResetStatus() { ResetSelect(); }
    /// Plays the selected state without a click.
    void ForceSelect(bool isAssignSelectedObj);

    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void OnStart() override { m_IsStarted = true; }
    void OnLateUpdate() override;

    bool IsAnimated() const { return GetTransition() == Transition::Animation; }
    void Apply(State state);
    void PlaySelected();
    void UpdateCrntAnimStateInfo();
    /// Makes a state that was just asked for show in this frame.
    void AnimatorUpdate();

    std::string m_SelectedClipName = "Selected";
    float m_DelaySec = 0.0f;  ///< Added to the state's normalised time.
    engine::AnimatorStateInfo m_CurrentAnimInfo;
    bool m_IsHover = false;
    bool m_IsDown = false;
    bool m_IsPlayingSelect = false;
    bool m_IsClicked = false;
    bool m_IsStarted = false;
};
