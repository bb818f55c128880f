/*
 * Shows the score, the glow and the rating word of the special attack. BattleSpCount draws its
 * score into the digits of each colour and lets alpha pick the set that is seen. BattleSpAura and
 * BattleSpResult store their look first and then call In, because the base template asks
 * CurrentLook for the state to play.
 */
#include "battle/widgets/BattleSpRating.h"

#include "battle/BattleSound.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

void BattleSpCount::ST_COLOR_INFO::Reflect(engine::Type<ST_COLOR_INFO>& type) {
    type.Field("Name", &ST_COLOR_INFO::Name);
    type.Field("Type", &ST_COLOR_INFO::Type);
    type.Field("SetGroup", &ST_COLOR_INFO::SetGroup);
    type.Field("Images", &ST_COLOR_INFO::Images);
    type.Field("Sprites", &ST_COLOR_INFO::Sprites);
}

void BattleSpCount::Reflect(engine::Type<BattleSpCount>& type) {
    type.Base<BattleWidget>();
    type.Field("m_LayoutType", &BattleSpCount::m_LayoutType);
    type.Field("m_FontSize", &BattleSpCount::m_FontSize);
    type.Field("m_ColorInfoList", &BattleSpCount::m_ColorInfoList);
}

void BattleSpCount::SetScore(int score, SP_RATING_COLOR color) {
    // DrawLaidOut needs the home positions that InitOriginal records, so setup comes first.
    Prepare();
    m_NowScore = std::max(score, 0);
    for (const ST_COLOR_INFO& set : m_ColorInfoList) {
        BattleNumber::DrawLaidOut(m_NowScore, set.Images, set.Sprites, m_LayoutType, m_FontSize, set.Default);
        set.SetGroup->SetAlpha(set.Type == color ? 1.0f : 0.0f);
    }
}

void BattleSpCount::InitOriginal() {
    BattleWidget::InitOriginal();
    // Read here, before a score has moved the digits.
    for (ST_COLOR_INFO& set : m_ColorInfoList) set.Default = BattleNumber::DefaultPosition(set.Images);
}

void BattleSpCount::InOriginal() {
    // Coming in starts from 0 in orange, so a score set before In is lost.
    SetScore(0, SP_RATING_COLOR::ORANGE);
    BattleWidget::InOriginal();
}

void BattleSpCount::Job_In() {
    if (HasLeftState("IN")) ChangeJob(m_Job_Loop);
}

void BattleSpAura::SetColor(SP_RATING_COLOR color) {
    // The new colour is stored before In runs, which makes In pick the state of the new look. The
    // starting colour is ORANGE, so asking for ORANGE first does nothing.
    if (std::exchange(m_NowColor, color) != color) In();
}

void BattleSpAura::Job_In() {
    const std::string state = InState();
    // A change to a colour without an In state leaves the current job running. If that is this
    // job, there is no state to wait for, and it moves on to the loop.
    if (state.empty() || HasLeftState(state)) ChangeJob(m_Job_Loop);
}

void BattleSpResult::In(SP_RATING_MOJI moji) {
    m_Moji = moji;
    const bool isGreat = moji == SP_RATING_MOJI::GREAT;
    const bool isSuper = moji == SP_RATING_MOJI::SUPER;
    // GREAT and SUPER share a sound but not a voice; other words, NONE included, share both.
    BattleSound::PlaySE(isGreat || isSuper ? SoundNo::PLOX_SE_0010 : SoundNo::PLOX_SE_0028);
    BattleSound::Say(isSuper   ? SoundNo::PLOX_VOICE_0025
                     : isGreat ? SoundNo::PLOX_VOICE_0083
                               : SoundNo::PLOX_VOICE_0082);
    Base2D::In();
}

void BattleSpResult::In() {
    // Replaces the entrance: nothing is played, and the widget stays as it is.
    engine::Log::Error("引数ありのInを使用してください");
}
