/*
 * Runs one normal attack as a job machine: FlowJob looks at the current job, does its step or
 * returns to wait, and moves on with ChangeJob. The widgets are taken and the buttons laid out
 * first, then a timed tap window collects input and hands its result to BattleMgr. That result
 * picks the strike or the counter-strike, and both branches meet again in NORMAL_ATTACK_FINISH.
 * Damage is applied when the strike starts but shown only in the finish, so the numbers wait in
 * m_DamageResult and m_HpRate in between.
 */
#include "battle/flow/FlowBattleNormalAttack.h"

#include "app/GameArchive.h"
#include "battle/BattleSound.h"
#include "battle/flow/BattleStaging.h"
#include "battle/widgets/BattleBonus.h"
#include "battle/widgets/BattleDamage.h"
#include "battle/widgets/BattleGauge.h"
#include "battle/widgets/BattleTimer.h"
#include "battle/widgets/BattleTouchInput.h"
#include "core/QelMath.h"
#include "engine/device/Input.h"
#include "presentation/camera/MasterCameraManager.h"
#include "presentation/character/Player.h"
#include "ui2d/display/Cmn2DScript.h"

using QelEngineBase::QelMath;
using Binder = FlowBattleNormalAttackObjectBinder;
using TIMELINE_NO = BattleMgr::TIMELINE_NO;

namespace {

// Shared by OpenTapWindow and CloseTapWindow, so that closing switches off the same profile that
// opening switched on.
constexpr std::string_view kVolume = "NormalAttackVolumeProfile";

}  // namespace

void FlowBattleNormalAttack::TouchInputButtonInfo::Reflect(engine::Type<TouchInputButtonInfo>& type) {
    // The string is the key the field is registered under. It is separate from the C++ name, so
    // renaming the member alone leaves the key as it was.
    type.Field("m_Difficult", &TouchInputButtonInfo::m_Difficult);
    type.Field("m_PositionList", &TouchInputButtonInfo::m_PositionList);
}

void FlowBattleNormalAttack::Reflect(engine::Type<FlowBattleNormalAttack>& type) {
    type.Base<BattleFlowBase>();
    type.Field("TOUCH_INPUT_BUTTON_INFO_LIST", &FlowBattleNormalAttack::TOUCH_INPUT_BUTTON_INFO_LIST);
}

void FlowBattleNormalAttack::FlowJob(JOBNO Jobno) {
    using enum FlowBattleNormalAttackJob;
    // Read afresh on each call. CloseTapWindow stores the result during NORMAL_ATTACK_INPUT_WAIT,
    // so the check has to be a job of its own: within the same call this copy would still hold the
    // old value.
    const bool isSuccess = m_BattleMgr->IsNormalAttackSuccess();
    switch (Jobno) {
        case INIT:
            TakeWidgets();
            m_BattleMgr->ResetNormalAttack();
            LayOutButtons();
            // Drawn after LayOutButtons, which has by then told BattleMgr how many buttons this
            // layout has.
            m_BattleMgr->LotteryHitIdx();
            return ChangeJob(LOAD);
        case LOAD: return ChangeJob(LOAD_WAIT);
        case LOAD_WAIT:
            // Holds the flow here until both shared widgets exist, because GetReady,
            // SetClockRunning and ShowDamage use them without a null check.
            if (!BattleHpGauge() || !BattleTimer()) return;
            return ChangeJob(NORMAL_ATTACK_READY);

        case NORMAL_ATTACK_READY: GetReady(); return ChangeJob(NORMAL_ATTACK_READY_WAIT);
        case NORMAL_ATTACK_READY_WAIT:
            if (!IsPastFirstFrame() || BattleTimer()->IsPlayTimerView()) return;
            return ChangeJob(NORMAL_ATTACK_START);
        case NORMAL_ATTACK_START:
            SetClockRunning(true);
            BattleStaging::Start(m_BattleMgr->GetNormalStartTimelinePath(Hero().WeaponType()));
            return ChangeJob(NORMAL_ATTACK_START_WAIT);
        case NORMAL_ATTACK_START_WAIT:
            // The start timeline plays at normal speed for this long. The slow motion begins with
            // the tap window, in UpdateTapWindow.
            if (!IsWaitTimer(BattleDefine::NORMAL_ATTACK_SLOW_START_TIME)) return;
            OpenTapWindow();
            return ChangeJob(NORMAL_ATTACK_INPUT_WAIT);
        case NORMAL_ATTACK_INPUT_WAIT:
            // UpdateTapWindow runs once per pass and returns true while the window stays open, so
            // CloseTapWindow runs a single time, on the pass that ends it.
            if (UpdateTapWindow()) return;
            CloseTapWindow();
            return ChangeJob(NORMAL_ATTACK_INPUT_CHECK);
        case NORMAL_ATTACK_INPUT_CHECK:
            return ChangeJob(isSuccess ? NORMAL_ATTACK_SUCCESS : NORMAL_ATTACK_FAILED);

        case NORMAL_ATTACK_SUCCESS: Strike(); return ChangeJob(NORMAL_ATTACK_SUCCESS_WAIT);
        case NORMAL_ATTACK_SUCCESS_WAIT:
            if (!BattleStaging::HasEnded(JobTimer())) return;
            Base2D::Out2D(m_NormalAttackSuccess);
            Base2D::Out2D(m_SpeedBonus);
            return ChangeJob(NORMAL_ATTACK_FINISH);
        case NORMAL_ATTACK_FAILED: StrikeBack(); return ChangeJob(NORMAL_ATTACK_FAILED_WAIT);
        case NORMAL_ATTACK_FAILED_WAIT:
            if (!BattleStaging::HasEnded(JobTimer())) return;
            Base2D::Out2D(m_NormalAttackFailed);
            return ChangeJob(NORMAL_ATTACK_FINISH);

        case NORMAL_ATTACK_FINISH:
            if (isSuccess) BattleStaging::ShowModel(BattleMgr::kHero, false);
            BattleSound::Say(isSuccess ? SoundNo::PLOX_VOICE_0051 : SoundNo::PLOX_VOICE_0052);
            return ChangeJob(NORMAL_ATTACK_FINISH_START);
        case NORMAL_ATTACK_FINISH_START:
            BattleStaging::Start(isSuccess ? TIMELINE_NO::BATTLE_HIT : TIMELINE_NO::BATTLE_NORMAL_DAMAGE);
            // After a failed attack m_DamageResult and m_HpRate were not filled in, so there is
            // nothing to show.
            if (isSuccess) ShowDamage();
            return ChangeJob(NORMAL_ATTACK_FINISH_WAIT);
        case NORMAL_ATTACK_FINISH_WAIT:
            if (!BattleStaging::HasEnded(JobTimer())) return;
            Base2D::Out2D(m_BattleDamage);
            return ChangeJob(END);
        case END:
            // The UI camera stays until the damage display has finished leaving.
            if (!Base2D::IsProdEnd2D(m_BattleDamage)) return;
            RemoveUICamera(BattleStaging::Camera());
            // Counted for hits and misses alike, and only after OpenTapWindow has read the count
            // to choose its voice line.
            m_BattleMgr->AddNormalAttackPlayCount();
            return ChangeJob(END_WAIT);
        case END_WAIT: return;
    }
}

void FlowBattleNormalAttack::TakeWidgets() {
    // The button slots must follow each other in the binder, since i = 2 is looked up as
    // TOUCH_INPUT_BUTTON_00 + 2. The buttons are later used without a null check, so each of the
    // kButtons slots has to be bound.
    for (int i = 0; i < kButtons; ++i) {
        m_TouchInputButton[i] =
            SceneObjectBinder()->Get<BattleTouchInputButton>(Binder::TOUCH_INPUT_BUTTON_00 + i);
    }
    const ObjectBinder& binder = *SceneObjectBinder();
    m_NormalAttackTapText = TakeWidget<Cmn2DScript>(binder, Binder::NORMAL_TAP_TEXT);
    m_NormalTapTimer = TakeWidget<BattleTapTimer>(binder, Binder::NORMAL_TAP_TIMER);
    m_NormalAttackSuccess = TakeWidget<Cmn2DScript>(binder, Binder::NORMAL_SUCCESS);
    m_NormalAttackFailed = TakeWidget<Cmn2DScript>(binder, Binder::NORMAL_FAILED);
    m_BattleDamage = TakeWidget<BattleDamage>(binder, Binder::BATTLE_DAMAGE);
    m_SpeedBonus = TakeWidget<BattleNormalSpeedBonus>(binder, Binder::SPEED_BONUS);
}

void FlowBattleNormalAttack::LayOutButtons() {
    const int layouts = static_cast<int>(TOUCH_INPUT_BUTTON_INFO_LIST.size());
    // The difficulty is used directly as the index of the layout. With the three default entries,
    // that means 0 to 2.
    const int layout = QelMath::AssertClampOhs(m_BattleMgr->Difficult(), 0, layouts);
    const std::vector<engine::Vector2>& positions = TOUCH_INPUT_BUTTON_INFO_LIST.at(layout).PositionList();
    // The number of positions decides how many buttons take part, and positions beyond kButtons
    // are ignored. A layout with two positions places and switches on buttons 0 and 1 and switches
    // off the rest.
    const int count = QelMath::AssertClampCs(static_cast<int>(positions.size()), 0, kButtons);
    m_BattleMgr->SetNormalAttackButtonNum(count);
    for (int i = 0; i < kButtons; ++i) {
        engine::SceneNode& button = *m_TouchInputButton[i]->Node();
        button.SetActive(i < count);
        if (i < count) button.SetLocalPosition({positions[i], 0.0f});
    }
}

void FlowBattleNormalAttack::GetReady() {
    // Battle time stands still through the ready stage and starts again in NORMAL_ATTACK_START.
    SetClockRunning(false);
    BattleTimer()->PlayTimerView();
    BattleStaging::ArmHero();
    BattleStaging::RootOf(BattleMgr::kHero).SetPosition(engine::Vector3(0.0f));
    BattleStaging::RootOf(BattleMgr::kEnemy).SetPosition(engine::Vector3(0.0f));
    BattleStaging::RootOf(BattleMgr::kEnemy).SetLocalRotation(engine::kNoRotation);
    BattleStaging::Start(TIMELINE_NO::BATTLE_ATTACK_READY);
    AddUICamera(BattleStaging::Camera());
    MasterCameraManager::I()->SetActive(false);
}

// The timer widget and BattleMgr each have a clock. Stop and start them through here so that the
// displayed time and the counted time do not drift apart.
void FlowBattleNormalAttack::SetClockRunning(bool isRunning) {
    BattleTimer()->SetStop(!isRunning);
    isRunning ? m_BattleMgr->RestartTimer() : m_BattleMgr->PauseTimer();
}

void FlowBattleNormalAttack::OpenTapWindow() {
    for (int i = 0; i < m_BattleMgr->NormalButtonNum(); ++i) {
        BattleTouchInputButton& button = *m_TouchInputButton[i];
        // A button that is already playing is left alone, so its entrance does not start over.
        if (button.IsProd()) continue;
        button.In(m_BattleMgr->IsNormalAttackHitIndex(i));
        if (button.IsActive()) button.Node()->MoveToLastSibling();
    }
    Base2D::In2D(m_NormalAttackTapText);
    Base2D::In2D(m_NormalTapTimer);
    const bool isFirst = m_BattleMgr->NormalAttackPlayCount() < 1;
    BattleSound::Say(isFirst ? SoundNo::PLOX_VOICE_0004 : SoundNo::PLOX_VOICE_0050);
    GameArchive::I()->SetActiveVolume(kVolume, true);
    // Lets several buttons be pressed at the same moment. CloseTapWindow turns it off again.
    engine::Input::SetMultiTouch(true);
}

bool FlowBattleNormalAttack::UpdateTapWindow() {
    m_NormalAttackTapTime -= QelEngineBase::QelTimer::GetDeltaTime();
    if (m_NormalTapTimer) m_NormalTapTimer->SetTime(m_NormalAttackTapTime);
    BattleStaging::SlowDown();

    for (int i = 0; i < m_BattleMgr->NormalButtonNum(); ++i) {
        // The exchange is reached only when the button reports input, and it returns the old flag,
        // so a button counts once however long it reports. With two taps needed, button 0 makes
        // the count 1 and is then skipped, and button 3 makes it 2, which closes the window.
        if (!m_TouchInputButton[i]->IsInput() || std::exchange(m_IsInput[i], true)) continue;
        // A wrong button uses up a tap too. Only hit buttons play their result at once.
        ++m_InputCount;
        if (m_BattleMgr->IsNormalAttackHitIndex(i)) m_TouchInputButton[i]->ResultOut(true);
    }
    // Tested after the buttons are read, so a tap seen in the very pass in which time runs out
    // still counts.
    return m_InputCount < m_BattleMgr->NormalTapNum() && m_NormalAttackTapTime > 0.0f;
}

void FlowBattleNormalAttack::CloseTapWindow() {
    const bool hasAllHits =
        std::ranges::all_of(m_BattleMgr->NormalHitIdx(), [this](int index) { return m_IsInput[index]; });
    // Both tests are needed. With two hits required, three buttons pressed in one pass can include
    // both hits, but the count is then 3 and the attack fails. The time handed over can be zero or
    // slightly below when the window ran out.
    m_BattleMgr->SetNormalAttackInputResult(hasAllHits && m_InputCount == m_BattleMgr->NormalTapNum(),
                                            m_NormalAttackTapTime);
    // Undoes the SlowDown that UpdateTapWindow repeats on each pass. Without it the strike would
    // play in slow motion.
    BattleStaging::ResumeSpeed();
    GameArchive::I()->SetActiveVolume(kVolume, false);

    // The hit buttons that were tapped are on their way out already.
    for (int i = 0; i < m_BattleMgr->NormalButtonNum(); ++i) {
        BattleTouchInputButton& button = *m_TouchInputButton[i];
        if (button.IsProd()) button.IsActive() ? button.ResultOut(false) : button.Out();
    }
    Base2D::Out2D(m_NormalAttackTapText);
    Base2D::Out2D(m_NormalTapTimer);
    engine::Input::SetMultiTouch(false);
}

void FlowBattleNormalAttack::Strike() {
    m_DamageResult = m_BattleMgr->CalcNormalDamage(true, BattleMgr::kHero);
    // The enemy loses the health here, before the strike is seen. The rates before and after are
    // kept so that ShowDamage can move the gauge later.
    m_HpRate = m_BattleMgr->DamageEnemy(m_DamageResult.damage);
    Base2D::In2D(m_NormalAttackSuccess);
    // The cast drops any fraction, so a bonus of 12.9 is shown as 12.
    if (m_SpeedBonus) m_SpeedBonus->In(static_cast<int>(m_BattleMgr->NormalSpeedBonus()));
    BattleSound::SayOneOf({SoundNo::PLOX_VOICE_0007, SoundNo::PLOX_VOICE_0071, SoundNo::PLOX_VOICE_0072,
                           SoundNo::PLOX_VOICE_0073, SoundNo::PLOX_VOICE_0074});
    BattleStaging::ShowModel(BattleMgr::kEnemy, true);
    BattleStaging::Start(m_BattleMgr->GetNormalTimelinePath(Hero().WeaponType()));
}

// Calls no damage function, so health stays as it was on both sides.
void FlowBattleNormalAttack::StrikeBack() {
    Base2D::In2D(m_NormalAttackFailed);
    BattleStaging::ShowModel(BattleMgr::kEnemy, true);
    BattleStaging::Start(TIMELINE_NO::BATTLE_ENEMY_ATK);
    BattleSound::Say(SoundNo::PLOX_VOICE_0005);
}

void FlowBattleNormalAttack::ShowDamage() {
    BattleHpGauge()->SetHpGauge(m_HpRate.after, m_HpRate.before);
    Base2D::In2D(m_BattleDamage);
    if (m_BattleDamage) m_BattleDamage->SetDamage(m_DamageResult.damage, m_DamageResult.isCritical);
    // Once the enemy is down no more battle time should run off, so both clocks stop.
    if (m_BattleMgr->IsDown(BattleMgr::kEnemy)) SetClockRunning(false);
}
