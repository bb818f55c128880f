/*
 * Shows damage numbers and grades the hits of a rush in picture and voice. Both SetDamage methods
 * draw through SetNumber, and the rush one also turns the damage into a RUSH_RESULT that picks a
 * sprite and a voice. RushHit grades a single hit by its place in the rush instead.
 */
#include "battle/widgets/BattleDamage.h"

#include "battle/BattleSound.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void BattleDamage::Reflect(engine::Type<BattleDamage>& type) {
    type.Base<BattleNumberWidget>();
    type.Field("m_CriticalImage", &BattleDamage::m_CriticalImage);
}

void BattleDamage::SetDamage(int damage, bool isCritical) {
    SetNumber(damage);
    if (m_CriticalImage) m_CriticalImage->SetActive(isCritical);
}

void RushBattleDamage::Reflect(engine::Type<RushBattleDamage>& type) {
    type.Base<BattleNumberWidget>();
    type.Field("m_RushRankImage", &RushBattleDamage::m_RushRankImage);
    type.Field("m_RushResult", &RushBattleDamage::m_RushResult);
}

void RushBattleDamage::SetDamage(int damage) {
    // By RUSH_RESULT.
    constexpr int kVoices[] = {SoundNo::PLOX_VOICE_0060, SoundNo::PLOX_VOICE_0059, SoundNo::PLOX_VOICE_0058};

    SetNumber(damage);
    const RUSH_RESULT result = BattleDefine::GetRushResult(damage);
    if (m_RushRankImage) m_RushRankImage->SetSprite(m_RushResult.GetValue(result));
    // The result is used as an index, so kVoices must keep the order of RUSH_RESULT.
    BattleSound::Say(kVoices[static_cast<int>(result)]);
}

void RushHit::Reflect(engine::Type<RushHit>& type) {
    type.Base<BattleWidget>();
    type.Field("m_Image", &RushHit::m_Image);
    type.Field("m_SpriteTbl", &RushHit::m_SpriteTbl);
}

void RushHit::SetView(int rushCount) {
    constexpr int kGreatHit = 3;
    // By RUSH_RANK.
    constexpr int kVoices[] = {SoundNo::PLOX_VOICE_0057, SoundNo::PLOX_VOICE_0056, SoundNo::PLOX_VOICE_0055};

    // Hits 1 and 2 are HIT, hit 3 is GREAT, and from hit 4 on it is PERFECT.
    const RUSH_RANK rank = rushCount < kGreatHit ? HIT : rushCount == kGreatHit ? GREAT : PERFECT;
    BattleSound::PlaySE(rank == HIT ? SoundNo::PLOX_SE_0021 : SoundNo::PLOX_SE_0010);
    BattleSound::Say(kVoices[rank]);
    m_Image->SetSprite(m_SpriteTbl.at(rank));
}
