/*
 * Runs the tap button of the normal attack and the icon that asks for a tap. The flag given to In
 * picks the normal or the _LOSE animation for the button's entry, loop and plain exit. OutOriginal
 * and ResultOut both leave through Leave, which plays the chosen exit and stops the button taking
 * taps.
 */
#include "battle/widgets/BattleTouchInput.h"

#include "battle/BattleSound.h"
#include "engine/ui/Button.h"

void BattleTouchInputButton::Reflect(engine::Type<BattleTouchInputButton>& type) {
    type.Base<BattleWidget>();
    type.Field("m_RefButton", &BattleTouchInputButton::m_RefButton);
    type.Field("m_ButtonType", &BattleTouchInputButton::m_ButtonType);
    type.Method("OnTouchButton", &BattleTouchInputButton::OnTouchButton);
}

void BattleTouchInputButton::In(bool bSuccess) {
    // InOriginal reads this flag to choose the entry animation, so it is set before the entry
    // starts.
    m_bSuccessButton = bSuccess;
    Base2D::In();
}

void BattleTouchInputButton::ResultOut(bool bSuccess) {
    BattleSound::PlaySE(bSuccess ? SoundNo::PLOX_SE_0018 : SoundNo::PLOX_SE_0019);
    Leave(bSuccess ? "SUCCESS" : "FAIL");
}

void BattleTouchInputButton::InitOriginal() {
    BattleWidget::InitOriginal();
    AddAnimatorState("LOOP", "Base Layer.Loop");
    AddAnimatorState("IN_LOSE", "Base Layer.In_Lose");
    AddAnimatorState("LOOP_LOSE", "Base Layer.Loop_Lose");
    AddAnimatorState("OUT_LOSE", "Base Layer.Out_Lose");
    AddAnimatorState("SUCCESS", "Base Layer.OutSuccess");
    AddAnimatorState("FAIL", "Base Layer.OutFail");
}

void BattleTouchInputButton::InOriginal() {
    Play(m_bSuccessButton ? "IN" : "IN_LOSE");
    if (m_RefButton) m_RefButton->SetEnabled(true);
    ChangeJob(m_Job_In);
}

void BattleTouchInputButton::OutOriginal() {
    Leave(m_bSuccessButton ? "OUT" : "OUT_LOSE");
}

void BattleTouchInputButton::Job_In() {
    // A decoy moves on once the animator itself has reached a loop state. A button to hit also
    // does so when IN has played to its end.
    const bool isLooping = IsSameAnimatorState("LOOP") || IsSameAnimatorState("LOOP_LOSE");
    if (!isLooping && !(IsSameAnimatorState("IN") && GetNormalizedTime() >= 1.0f)) return;
    Play(m_bSuccessButton ? "LOOP" : "LOOP_LOSE");
    ChangeJob(m_Job_Loop);
}

void BattleTouchInputButton::Leave(std::string_view key) {
    Play(key);
    if (m_RefButton) m_RefButton->SetEnabled(false);
    ChangeJob(m_Job_Out);
}

void BattleTouchInputIcon::InitOriginal() {
    BattleWidget::InitOriginal();
    AddAnimatorState("LOOP", "Base Layer.Loop");
}

void BattleTouchInputIcon::Job_In() {
    if (!IsSameAnimatorState("LOOP") && !(IsSameAnimatorState("IN") && GetNormalizedTime() >= 1.0f)) return;
    Play("LOOP");
    ChangeJob(m_Job_Loop);
}

void BattleTouchInputIcon::Job_Out() {
    // HasLeftState is false in the job's first run, when the animator may not have reached OUT
    // yet, so the job does not end too early.
    if (HasLeftState("OUT")) ChangeJob(m_Job_End);
}
