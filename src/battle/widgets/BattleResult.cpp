/*
 * Drives the lines and the rank of the result screen. A BattleResultScore is filled through its
 * setters, and CountEnd then plays an animation under a job of its own, which IsCountEndEnd
 * watches. BattleResultRank stores its rank in SetRank, and the entrance later reads it to choose
 * sound, voice and animation, so SetRank has to come before In.
 */
#include "battle/widgets/BattleResult.h"

#include "battle/BattleSound.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace {

void ShowOnAll(const Base2D::Refs<engine::Image>& images, const std::shared_ptr<engine::Sprite>& sprite) {
    for (const engine::Ref<engine::Image>& image : images) {
        if (image) image->SetSprite(sprite);
    }
}

struct Fanfare {
    int voice;
    int effect;
};

Fanfare FanfareFor(BATTLE_RANK rank) {
    switch (rank) {
        case BATTLE_RANK::S: return {SoundNo::PLOX_VOICE_0036, SoundNo::PLOX_SE_0045};
        case BATTLE_RANK::A: return {SoundNo::PLOX_VOICE_0074, SoundNo::PLOX_SE_0010};
        case BATTLE_RANK::B: return {SoundNo::PLOX_VOICE_0076, SoundNo::PLOX_SE_0044};
        // Takes the ranks without a case of their own, NONE among them.
        default: return {SoundNo::PLOX_VOICE_0015, SoundNo::PLOX_SE_0043};
    }
}

}  // namespace

const Base2D::JobFunc BattleResultScore::m_Job_CountEnd{"CountEnd", &BattleResultScore::Job_CountEnd};

void BattleResultScore::Reflect(engine::Type<BattleResultScore>& type) {
    type.Base<BattleNumberWidget>();
    type.Field("m_CountEndName", &BattleResultScore::m_CountEndName);
    type.Field("Timer_Images", &BattleResultScore::Timer_Images);
    type.Field("Timer_Sprites", &BattleResultScore::Timer_Sprites);
    type.Field("Difficult_Images", &BattleResultScore::Difficult_Images);
    type.Field("Difficult_Sprites", &BattleResultScore::Difficult_Sprites);
}

void BattleResultScore::SetDifficult(int difficult) {
    if (difficult < 0 || difficult >= std::ssize(Difficult_Sprites)) return;
    ShowOnAll(Difficult_Images, Difficult_Sprites[difficult]);
}

void BattleResultScore::CountEnd() {
    // IsCountEndEnd turns false with the job change below, and true again once Job_CountEnd hands
    // over to the loop. It is also true before CountEnd has been called.
    Play(m_CountEndName);
    ChangeJob(m_Job_CountEnd);
}

void BattleResultScore::InitOriginal() {
    BattleNumberWidget::InitOriginal();
    // The state name doubles as its key, which lets CountEnd pass m_CountEndName to Play.
    AddAnimatorState(m_CountEndName, m_CountEndName);
}

void BattleResultScore::InOriginal() {
    BattleNumberWidget::InOriginal();
    BattleSound::PlaySE(SoundNo::PLOX_SE_0003);
}

void BattleResultScore::Job_CountEnd() {
    if (IsAnimationEnd()) ChangeJob(m_Job_Loop);
}

void BattleResultRank::ST_BATTLE_RANK_INFO::Reflect(engine::Type<ST_BATTLE_RANK_INFO>& type) {
    type.Field("Name", &ST_BATTLE_RANK_INFO::Name);
    type.Field("Type", &ST_BATTLE_RANK_INFO::Type);
    type.Field("Sprite", &ST_BATTLE_RANK_INFO::Sprite);
}

void BattleResultRank::Reflect(engine::Type<BattleResultRank>& type) {
    type.Base<BattleWidget>();
    type.Field("m_InSName", &BattleResultRank::m_InSName);
    type.Field("m_RankInfoList", &BattleResultRank::m_RankInfoList);
    type.Field("m_RankImages", &BattleResultRank::m_RankImages);
}

void BattleResultRank::SetRank(BATTLE_RANK rank) {
    m_Rank = rank;
    const auto listed = std::ranges::find(m_RankInfoList, rank, &ST_BATTLE_RANK_INFO::Type);
    // The first entry stands in for an unlisted rank, so the list must not be empty then: at(0)
    // would throw. m_Rank keeps the rank that was asked for, and the fanfare follows that one.
    ShowOnAll(m_RankImages, listed != m_RankInfoList.end() ? listed->Sprite : m_RankInfoList.at(0).Sprite);
}

void BattleResultRank::InitOriginal() {
    BattleWidget::InitOriginal();
    AddAnimatorState("IN_S", m_InSName);
}

void BattleResultRank::InOriginal() {
    const Fanfare fanfare = FanfareFor(m_Rank);
    BattleSound::Manager().PlayVoice(fanfare.voice);
    BattleSound::PlaySE(fanfare.effect);
    Play(InKey());
    ChangeJob(m_Job_In);
}

void BattleResultRank::Job_In() {
    // Waits for the same key that InOriginal played. InKey is worked out from m_Rank each time, so
    // the rank should not change between S and another while the widget comes in.
    if (HasLeftState(InKey())) ChangeJob(m_Job_Loop);
}
