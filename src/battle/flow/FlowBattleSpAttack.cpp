/*
 * Runs the finishing attack as a chain of jobs: cut-in, charge call, timed tapping, rating, the
 * hero's video, the enemy's fall and the damage. A job that has to wait returns without ChangeJob,
 * so FlowJob meets it again on the next call. Taps raise m_AddScore, arriving particles add it to
 * m_NowScore, and StartFall turns the final m_NowScore into damage. Changes between stage and
 * video are started in one job with a fade-out and made in the next, once the fade has finished.
 */
#include "battle/flow/FlowBattleSpAttack.h"

#include <ranges>

#include "app/FadeMgr.h"
#include "app/GameArchive.h"
#include "battle/BattleSound.h"
#include "battle/flow/BattleStaging.h"
#include "battle/flow/HeroVideo.h"
#include "battle/widgets/BattleDamage.h"
#include "battle/widgets/BattleGauge.h"
#include "battle/widgets/BattleSpPowerEf.h"
#include "battle/widgets/BattleSpRating.h"
#include "battle/widgets/BattleTimer.h"
#include "battle/widgets/BattleTouchInput.h"
#include "engine/device/Input.h"
#include "presentation/camera/MasterCameraManager.h"
#include "sound/video/QelVideoMgr.h"
#include "staging/sequencer/TimelineMain.h"
#include "ui2d/display/Cmn2DScript.h"

using Binder = FlowBattleSpAttackObjectBinder;

namespace {

// WaitForChargeCall switches this volume on and StartVideo switches it off, so both have to use
// the same name.
constexpr std::string_view kVolume = "SpAttackVolumeProfile";
constexpr float kCutinSeconds = 2.0f;
constexpr float kStartBannerSeconds = 1.0f;
constexpr float kTapSeconds = 4.0f;
constexpr float kRatingSeconds = 3.0f;
constexpr float kMusicUnderVideo = 0.4f;

/// A score, and the voice that cheers it. Lowest first.
constexpr std::pair<float, int16_t> SP_ATTACK_MINIGAME_VOICE[] = {
    {50.0f, SoundNo::PLOX_VOICE_0076},  {100.0f, SoundNo::PLOX_VOICE_0077},
    {200.0f, SoundNo::PLOX_VOICE_0078}, {300.0f, SoundNo::PLOX_VOICE_0079},
    {400.0f, SoundNo::PLOX_VOICE_0080}, {600.0f, SoundNo::PLOX_VOICE_0081}};

void FadeOut(float seconds) {
    FadeMgr::FadeOutStart(FadeMgr::PRIO::_TOP, seconds, FadeMgr::TYPE::_NORMAL);
}

// Asks about fades of every priority, not just the _TOP one that FadeOut starts, so a fade begun
// elsewhere holds the jobs back as well.
bool IsFading() {
    return FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL);
}

bool IsSpeaking() {
    return BattleSound::Manager().IsPlayingVoice();
}

}  // namespace

void FlowBattleSpAttack::ST_RATING_INFO::Reflect(engine::Type<ST_RATING_INFO>& type) {
    type.Field("Name", &ST_RATING_INFO::Name);
    type.Field("Value", &ST_RATING_INFO::Value);
    type.Field("Color", &ST_RATING_INFO::Color);
    type.Field("Moji", &ST_RATING_INFO::Moji);
}

void FlowBattleSpAttack::Reflect(engine::Type<FlowBattleSpAttack>& type) {
    type.Base<BattleFlowBase>();
    type.Field("SP_POWER_EF_NUM", &FlowBattleSpAttack::SP_POWER_EF_NUM);
    type.Field("SP_POWER_MAX", &FlowBattleSpAttack::SP_POWER_MAX);
    type.Field("ADD_SPEED", &FlowBattleSpAttack::ADD_SPEED);
    type.Field("MAX_SPEED", &FlowBattleSpAttack::MAX_SPEED);
    type.Field("REDUCE_SPEED", &FlowBattleSpAttack::REDUCE_SPEED);
    type.Field("SP_ATTACK_UI_OUT_TIME", &FlowBattleSpAttack::SP_ATTACK_UI_OUT_TIME);
    type.Field("m_RatingInfoList", &FlowBattleSpAttack::m_RatingInfoList);
}

void FlowBattleSpAttack::FlowStart() {
    const ObjectBinder& binder = *SceneObjectBinder();
    m_TouchInputIcon = {binder.Get<BattleTouchInputIcon>(Binder::TOUCH_INPUT_ICON_00),
                        binder.Get<BattleTouchInputIcon>(Binder::TOUCH_INPUT_ICON_01)};
    m_SpCutin = binder.Get<Cmn2DScript>(Binder::SP_CUTIN);
    m_SpStart = binder.Get<Cmn2DScript>(Binder::SP_START);
    m_SpChargeText = binder.Get<Cmn2DScript>(Binder::SP_CHARGE_TEXT);
    m_SpResult = binder.Get<BattleSpResult>(Binder::SP_RESULT);
    m_SpAura = binder.Get<BattleSpAura>(Binder::SP_AURA);
    m_SpCount = binder.Get<BattleSpCount>(Binder::SP_COUNT);
    m_SpAttackStart = binder.Get<Cmn2DScript>(Binder::SP_ATTACK_START);
    m_SpDamage = binder.Get<BattleDamage>(Binder::SP_DAMAGE);

    const engine::Ref<engine::SceneNode> particle = binder.Get(Binder::SP_POWER_EF);
    // The clones form a fixed pool that CreateTouchEf reuses. With an empty template Ref the pool
    // stays empty, and since only arriving particles score, the score would stay at 0.
    for (int i = 0; particle && i < SP_POWER_EF_NUM; ++i) {
        m_SpPowerEfList.push_back(
            particle->Clone(binder.Get(Binder::EF_PARENT))->GetComponent<BattleSpPowerEf>());
    }
}

void FlowBattleSpAttack::FlowDestroy() {
    for (const auto& icon : m_TouchInputIcon) {
        if (icon) icon->Destroy();
    }
    for (const auto& particle : m_SpPowerEfList) {
        if (particle) particle->Destroy();
    }
}

void FlowBattleSpAttack::FlowJob(JOBNO Jobno) {
    using enum FlowBattleSpAttackJob;
    switch (Jobno) {
        // The camera added here is taken out again in END; keep the two calls paired.
        case INIT: AddUICamera(BattleStaging::Camera()); return ChangeJob(SP_ATTACK_CUTIN);
        case LOAD: return ChangeJob(LOAD_WAIT);
        case LOAD_WAIT: return ChangeJob(SP_ATTACK_CUTIN);

        case SP_ATTACK_CUTIN:
            Base2D::In2D(m_SpCutin);
            BattleSound::PlaySE(SoundNo::PLOX_SE_0020);
            BattleSound::SayOneOf({SoundNo::PLOX_VOICE_0023, SoundNo::PLOX_VOICE_0091});
            return ChangeJob(SP_ATTACK_CUTIN_WAIT);
        case SP_ATTACK_CUTIN_WAIT:
            if (!IsWaitTimer(kCutinSeconds)) return;
            Base2D::Out2D(m_SpCutin);
            return ChangeJob(SP_ATTACK_MINIGAME_READY_01);

        case SP_ATTACK_MINIGAME_READY_01: StartCharge(); return ChangeJob(SP_ATTACK_MINIGAME_READY_02);
        case SP_ATTACK_MINIGAME_READY_02: return WaitForChargeCall();
        case SP_ATTACK_MINIGAME:
            if (!IsWaitTimer(kStartBannerSeconds)) return;
            OpenTapWindow();
            return ChangeJob(SP_ATTACK_MINIGAME_WAIT);
        case SP_ATTACK_MINIGAME_WAIT:
            // Runs before the timer test, so taps in the window's last frame still count.
            UpdateTapWindow();
            if (!IsWaitTimer(kTapSeconds)) return;
            for (const auto& icon : m_TouchInputIcon) Base2D::Out2D(icon);
            // Multi-touch is on only for the tap window; OpenTapWindow enabled it.
            engine::Input::SetMultiTouch(false);
            return ChangeJob(SP_ATTACK_MINIGAME_FINISH);
        case SP_ATTACK_MINIGAME_FINISH:
            // A particle scores on arrival, not on launch, so late ones can still change the
            // rating. An empty pool passes at once, because all_of is true for an empty range.
            if (!std::ranges::all_of(m_SpPowerEfList, [](const auto& ef) { return Base2D::IsProdEnd2D(ef); }))
                return;
            ShowRating();
            return ChangeJob(SP_ATTACK_MINIGAME_FINISH_WAIT);
        case SP_ATTACK_MINIGAME_FINISH_WAIT:
            if (!IsWaitTimer(kRatingSeconds) || IsSpeaking()) return;
            Base2D::Out2D(m_SpCount);
            Base2D::Out2D(m_SpResult);
            return ChangeJob(SP_ATTACK_MINIGAME_OUT_WAIT);
        case SP_ATTACK_MINIGAME_OUT_WAIT:
            if (!Base2D::IsProdEnd2D(m_SpCount) || !Base2D::IsProdEnd2D(m_SpResult)) return;
            return ChangeJob(SP_ATTACK_START);

        case SP_ATTACK_START:
            Base2D::In2D(m_SpAttackStart);
            BattleSound::Say(SoundNo::PLOX_VOICE_0084);
            return ChangeJob(SP_ATTACK_START_WAIT);
        case SP_ATTACK_START_WAIT:
            // No timer here: the length of the voice decides how long the banner stays.
            if (IsSpeaking()) return;
            Base2D::Out2D(m_SpAttackStart);
            Base2D::Out2D(m_SpAura);
            return ChangeJob(SP_ATTACK_START_OUT_WAIT);
        case SP_ATTACK_START_OUT_WAIT:
            if (!Base2D::IsProdEnd2D(m_SpAttackStart) || !Base2D::IsProdEnd2D(m_SpAura)) return;
            FadeOut(0.1f);
            return ChangeJob(SP_ATTACK);
        case SP_ATTACK:
            // StartVideo swaps the stage for the video, which must wait until the fade-out from
            // the job before has covered the screen.
            if (IsFading()) return;
            StartVideo();
            return ChangeJob(SP_ATTACK_WAIT);
        case SP_ATTACK_WAIT:
            if (QelVideoMgr::I()->IsPlaying()) return;
            FadeOut(0.1f);
            return ChangeJob(SP_ATTACK_HIT);

        case SP_ATTACK_HIT:
            if (IsFading()) return;
            StartFall();
            return ChangeJob(SP_ATTACK_HIT_WAIT);
        case SP_ATTACK_HIT_WAIT:
            // Without a gauge the number is not shown, although StartFall has already passed the
            // damage to m_BattleMgr. JobTimer is compared here because the fall began on entry to
            // this wait.
            if (JobTimer() > SP_ATTACK_UI_OUT_TIME && BattleHpGauge() && BattleHpGauge()->IsProd())
                ShowDamage();
            if (!BattleStaging::HasEnded(JobTimer())) return;
            FadeOut(0.5f);
            Base2D::Out2D(m_SpDamage);
            return ChangeJob(END);
        case END:
            // The video and the cameras are let go only after the fade, so the change is not seen.
            if (IsFading()) return;
            QelVideoMgr::I()->Stop();
            MasterCameraManager::I()->SetActive(false);
            RemoveUICamera(BattleStaging::Camera());
            return ChangeJob(END_WAIT);
        case END_WAIT: return;
    }
}

void FlowBattleSpAttack::StartCharge() {
    BattleStaging::ShowModel(BattleMgr::kEnemy, false);
    BattleStaging::Start(BattleMgr::TIMELINE_NO::BATTLE_SP_ATTACK);
    Base2D::In2D(m_SpChargeText);
    BattleSound::Manager().PlayBGM(SoundNo::PLOX_BGM_0004);
    // WaitForChargeCall ends when this voice does, so the line also sets how long the charge text
    // stays.
    BattleSound::Say(SoundNo::PLOX_VOICE_0008);
}

void FlowBattleSpAttack::WaitForChargeCall() {
    // This job repeats while the voice lasts. The flag limits the switch to one call, made once
    // the timeline that StartCharge started is really playing.
    if (!m_IsChangeVolume && BattleStaging::Sequencer().IsPlaying()) {
        GameArchive::I()->SetActiveVolume(kVolume, true);
        m_IsChangeVolume = true;
    }
    if (IsSpeaking()) return;
    Base2D::Out2D(m_SpChargeText);
    Base2D::In2D(m_SpStart);
    BattleSound::Say(SoundNo::PLOX_VOICE_0024);
    ChangeJob(JOBNO::SP_ATTACK_MINIGAME);
}

void FlowBattleSpAttack::OpenTapWindow() {
    Base2D::Out2D(m_SpStart);
    for (const auto& icon : m_TouchInputIcon) Base2D::In2D(icon);
    Base2D::In2D(m_SpCount);
    Base2D::In2D(m_SpAura);
    engine::Input::SetMultiTouch(true);
}

void FlowBattleSpAttack::UpdateTapWindow() {
    // The speed falls only while no finger is down, so a held finger keeps it. Ten free frames
    // take it from 8.0 to about 7.0, and it stops at 0.
    if (engine::Input::Touches().empty()) m_AddScore = std::max(m_AddScore - REDUCE_SPEED, 0.0f);
    for (const engine::Touch& touch : engine::Input::Touches()) {
        // Only a new contact counts. Holding or dragging adds nothing, while two fingers landing
        // in the same frame count as two taps.
        if (touch.phase == engine::TouchPhase::Began) CreateTouchEf(touch.position);
    }
    CheerThresholds();
}

void FlowBattleSpAttack::CreateTouchEf(engine::Vector2 touchPos) {
    const auto free =
        std::ranges::find_if(m_SpPowerEfList, [](const auto& ef) { return !Base2D::IsProd2D(ef); });
    // With every particle in flight the tap launches none, yet it still raises the speed below.
    if (free != m_SpPowerEfList.end()) {
        // The particle may arrive after this flow is gone, so the callback tests its Ref before
        // scoring.
        const auto onArrival = [self = engine::Ref(this)] {
            if (self) self->AddScore();
        };
        (*free)->SetStartPos(touchPos, onArrival, idx);
        // Advanced only when a particle was launched. Because idx is static, the next battle
        // carries on with the following path instead of starting at 0.
        idx = (idx + 1) % BattleSpPowerEf::kPathCount;
    }
    // With the defaults, quick taps from rest give 1.8, 3.6, 5.4 and 7.2, and the fifth is held at
    // 8.0 instead of 9.0.
    m_AddScore = std::min(MAX_SPEED, m_AddScore + ADD_SPEED);
    // std::exchange returns the old flag, so only the first tap speaks.
    if (!std::exchange(m_IsPlayFirstTapVoice, true)) BattleSound::Say(SoundNo::PLOX_VOICE_0075);
}

void FlowBattleSpAttack::AddScore() {
    // The speed at arrival counts, not the one at launch. This lifts m_AddScore itself, so a
    // particle landing after the speed has dropped to 0 scores 1.8 and leaves the speed at 1.8.
    m_AddScore = std::max(ADD_SPEED, m_AddScore);
    // At the cap the surplus is lost: 996 plus 8 gives 999.
    m_NowScore = std::min(static_cast<float>(SP_POWER_MAX), m_NowScore + m_AddScore);

    SP_RATING_COLOR color = SP_RATING_COLOR::ORANGE;
    // The first entry at or below the score wins, which is why the list must run from highest to
    // lowest. With entries at 300 and 100, a score of 250 skips the first and takes the second.
    // Below all entries the colour stays orange and m_Moji is left alone.
    for (const ST_RATING_INFO& rating : m_RatingInfoList) {
        if (static_cast<float>(rating.Value) > m_NowScore) continue;
        m_Moji = rating.Moji;
        color = rating.Color;
        break;
    }
    // The counter drops the fraction but m_NowScore keeps it: 1.8 shows as 1, and the next 1.8
    // makes 3.6, shown as 3.
    if (m_SpCount) m_SpCount->SetScore(static_cast<int>(m_NowScore), color);
    if (m_SpAura) m_SpAura->SetColor(color);
}

// Of several thresholds that were passed in one frame, the highest speaks.
void FlowBattleSpAttack::CheerThresholds() {
    // Searches backwards for a threshold above the old score and at or below the new one, so none
    // can cheer twice. A jump from 45 to 101 cheers for 100, and the one for 50 is never heard.
    const auto passed = std::find_if(
        std::rbegin(SP_ATTACK_MINIGAME_VOICE), std::rend(SP_ATTACK_MINIGAME_VOICE),
        [this](const auto& entry) { return m_OldScore < entry.first && entry.first <= m_NowScore; });
    if (passed != std::rend(SP_ATTACK_MINIGAME_VOICE)) BattleSound::Say(passed->second);
    // Has to follow the search, which needs the score from the previous look.
    m_OldScore = m_NowScore;
}

void FlowBattleSpAttack::ShowRating() {
    BattleSound::Manager().StopVoice();
    // A score below the lowest rating leaves m_Moji at NONE. No rating appears then, but the next
    // job still waits its full time.
    if (m_Moji != SP_RATING_MOJI::NONE && !Base2D::IsProd2D(m_SpResult)) m_SpResult->In(m_Moji);
}

void FlowBattleSpAttack::StartVideo() {
    BattleStaging::Stop();
    MasterCameraManager::I()->SetActive(true);
    // The music is not stopped, only lowered, and goes on beneath the video.
    BattleSound::Manager().SetVolumeBGM(kMusicUnderVideo);
    FadeMgr::FadeInStart(FadeMgr::PRIO::_TOP, 0.3f);
    HeroVideo::Play();
    GameArchive::I()->SetActiveVolume(kVolume, false);
    BattleStaging::ShowWholeStage(false);
}

void FlowBattleSpAttack::StartFall() {
    FadeMgr::FadeInStart(FadeMgr::PRIO::_TOP, 0.4f);
    Base2D::In2D(BattleHpGauge());
    Base2D::In2D(BattleTimer());
    if (BattleTimer()) BattleTimer()->PauseTimer();
    MasterCameraManager::I()->SetActive(false);
    BattleStaging::Start(BattleMgr::TIMELINE_NO::BATTLE_ENEMY_DOWN);
    BattleStaging::ShowWholeStage(true);
    // The score is final by now. Its fraction is dropped, so 250.7 counts as 250, and the result
    // is kept for ShowDamage to display later.
    m_SpAttackDamage = BattleMgr::CalcSpDamage(static_cast<int>(m_NowScore));
    m_BattleMgr->SetDamage(BattleMgr::kEnemy, m_SpAttackDamage);
}

void FlowBattleSpAttack::ShowDamage() {
    Base2D::Out2D(BattleHpGauge());
    // Not checked for null, because FlowJob tests the gauge before it calls this method. Keep that
    // test if you add another caller.
    BattleHpGauge()->SetHpGauge(0.0f, 0.0f);
    Base2D::Out2D(BattleTimer());
    if (m_SpDamage) m_SpDamage->SetDamage(m_SpAttackDamage, false);
    Base2D::In2D(m_SpDamage);
}
