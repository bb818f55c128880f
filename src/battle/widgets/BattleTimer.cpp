/*
 * Runs two countdown displays. BattleTimer keeps digits for each colour, draws the number into all
 * of them and shows one set by alpha; SetTime compares the new time with the last one to notice
 * the moment the limit is passed or time runs out. PlayTimerView announces the time last given to
 * SetTime. BattleTapTimer has a single set of images and swaps their sprites instead, with a
 * ticking sound between In and Out.
 */
#include "battle/widgets/BattleTimer.h"

#include "battle/BattleSound.h"
#include "battle/state/BattleDefine.h"
#include "battle/state/DrawUntil.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

// Starting and stopping must name the same sound, so both use this constant.
constexpr int kTickSound = SoundNo::PLOX_SE_0017;

// The last entry whose time is not below `timeLeft` wins, so the table's order matters. With times
// of 30, 20 and 10 in that order and 15 left, 30 and 20 both match and 20 is taken. If there is
// more time left than any entry names, the first entry's voices are used.
std::span<const int16_t> VoicesFor(float timeLeft) {
    std::span<const int16_t> voices = BattleDefine::TIME_LIMIT_VOICE.front().voices;
    for (const BattleDefine::TimeLimitVoice& entry : BattleDefine::TIME_LIMIT_VOICE) {
        if (entry.time >= timeLeft) voices = entry.voices;
    }
    return voices;
}

}  // namespace

const Base2D::JobFunc BattleTimer::m_Job_View{"View", &BattleTimer::Job_View};

void BattleTimer::ST_TIMER_COLOR_INFO::Reflect(engine::Type<ST_TIMER_COLOR_INFO>& type) {
    type.Field("Name", &ST_TIMER_COLOR_INFO::Name);
    type.Field("Type", &ST_TIMER_COLOR_INFO::Type);
    type.Field("SetGroup", &ST_TIMER_COLOR_INFO::SetGroup);
    type.Field("PlayGroup", &ST_TIMER_COLOR_INFO::PlayGroup);
    type.Field("StopGroup", &ST_TIMER_COLOR_INFO::StopGroup);
    type.Field("Images", &ST_TIMER_COLOR_INFO::Images);
    type.Field("Sprites", &ST_TIMER_COLOR_INFO::Sprites);
}

void BattleTimer::Reflect(engine::Type<BattleTimer>& type) {
    type.Base<BattleWidget>();
    type.Field("m_ViewName", &BattleTimer::m_ViewName);
    type.Field("m_ColorInfoList", &BattleTimer::m_ColorInfoList);
}

void BattleTimer::SetTime(float nowTime) {
    // Once the time has run out, further calls with 0 or less change nothing.
    if (nowTime <= 0.0f && m_NowTime <= 0.0f) return;
    nowTime = std::max(nowTime, 0.0f);
    SetNumber(BattleNumber::Hundredths(nowTime));
    // True just for the call that crosses the limit. Later calls below it leave the colour alone,
    // and a time that rises again does not bring back blue.
    if (nowTime < BattleDefine::BATTLE_LIMIT_TIME && m_NowTime >= BattleDefine::BATTLE_LIMIT_TIME) {
        ShowColor(TIMER_COLOR::RED);
    } else if (nowTime <= 0.0f) {
        SetStop(true);
    }
    // Stored last, since the checks above need the time of the previous call.
    m_NowTime = nowTime;
}

// Hidden sets are drawn too, so a change of colour needs no new drawing.
void BattleTimer::SetNumber(int number) {
    for (const ST_TIMER_COLOR_INFO& set : m_ColorInfoList)
        BattleNumber::Draw(number, set.Images, set.Sprites);
}

void BattleTimer::SetStop(bool isStop) {
    for (const ST_TIMER_COLOR_INFO& set : m_ColorInfoList) {
        set.PlayGroup->SetAlpha(isStop ? 0.0f : 1.0f);
        set.StopGroup->SetAlpha(isStop ? 1.0f : 0.0f);
    }
}

void BattleTimer::PlayTimerView() {
    Play("VIEW");
    const std::span<const int16_t> voices = VoicesFor(m_NowTime);
    // Turns down the voice that was said last. The member is overwritten only after the draw, so
    // the test still sees the old number.
    const auto isFresh = [&](int index) { return voices[index] != m_BeforeVoiceNo; };
    m_BeforeVoiceNo = voices[DrawUntil(0, static_cast<int>(voices.size()), isFresh).value];
    BattleSound::Say(m_BeforeVoiceNo);
    ChangeJob(m_Job_View);
}

void BattleTimer::InitOriginal() {
    BattleWidget::InitOriginal();
    AddAnimatorState("VIEW", m_ViewName);
}

void BattleTimer::InOriginal() {
    BattleWidget::InOriginal();
    // Touches the colour groups alone. The play and stop groups keep their state, so a timer shown
    // as stopped needs SetStop(false) as well.
    ShowColor(TIMER_COLOR::BLUE);
}

void BattleTimer::Job_In() {
    if (HasLeftState("IN")) ChangeJob(m_Job_Loop);
}

void BattleTimer::Job_View() {
    // The loop takes over when the view animation is done, just as it does after the entrance.
    if (HasLeftState("VIEW")) ChangeJob(m_Job_Loop);
}

void BattleTimer::ShowColor(TIMER_COLOR color) {
    for (const ST_TIMER_COLOR_INFO& set : m_ColorInfoList)
        set.SetGroup->SetAlpha(set.Type == color ? 1.0f : 0.0f);
}

void BattleTapTimer::ST_TIMER_COLOR_INFO::Reflect(engine::Type<ST_TIMER_COLOR_INFO>& type) {
    type.Field("Name", &ST_TIMER_COLOR_INFO::Name);
    type.Field("Type", &ST_TIMER_COLOR_INFO::Type);
    type.Field("Sprites", &ST_TIMER_COLOR_INFO::Sprites);
    type.Field("DotSprite", &ST_TIMER_COLOR_INFO::DotSprite);
    type.Field("BGSprite", &ST_TIMER_COLOR_INFO::BGSprite);
}

void BattleTapTimer::Reflect(engine::Type<BattleTapTimer>& type) {
    type.Base<BattleWidget>();
    type.Field("m_Images", &BattleTapTimer::m_Images);
    type.Field("m_DotImage", &BattleTapTimer::m_DotImage);
    type.Field("m_BGImage", &BattleTapTimer::m_BGImage);
    type.Field("m_ColorInfoList", &BattleTapTimer::m_ColorInfoList);
}

// Red stands for exactly 0, and each other number is blue. If the list has no entry for the
// colour, the former picture stays.
void BattleTapTimer::SetNumber(int number) {
    const TIMER_COLOR color = number == 0 ? TIMER_COLOR::RED : TIMER_COLOR::BLUE;
    for (const ST_TIMER_COLOR_INFO& set : m_ColorInfoList) {
        if (set.Type != color) continue;
        BattleNumber::Draw(number, m_Images, set.Sprites);
        m_DotImage->SetSprite(set.DotSprite);
        m_BGImage->SetSprite(set.BGSprite);
    }
}

void BattleTapTimer::InOriginal() {
    BattleWidget::InOriginal();
    // Goes with the StopSE in OutOriginal, so a widget that came in has to go out again to end the
    // ticking.
    BattleSound::Manager().PlaySE(kTickSound, true);
}

void BattleTapTimer::OutOriginal() {
    BattleWidget::OutOriginal();
    BattleSound::Manager().StopSE(kTickSound);
}
