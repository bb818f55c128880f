/*
 * Presents the battle's bonuses: SetBonus fades and places the banners by two conditions, while
 * BattleNormalSpeedBonus comes in and takes the picture for its index. Both get their images and
 * sprites through the fields registered in Reflect.
 */
#include "battle/widgets/BattleBonus.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

void BattleBonus::ST_BONUS_INFO::Reflect(engine::Type<ST_BONUS_INFO>& type) {
    type.Field("Name", &ST_BONUS_INFO::Name);
    type.Field("Type", &ST_BONUS_INFO::Type);
    type.Field("Obj", &ST_BONUS_INFO::Obj);
    type.Field("Canvas", &ST_BONUS_INFO::Canvas);
    type.Field("BonusPosY_01", &ST_BONUS_INFO::BonusPosY_01);
    type.Field("BonusPosY_02", &ST_BONUS_INFO::BonusPosY_02);
}

void BattleBonus::Reflect(engine::Type<BattleBonus>& type) {
    type.Base<BattleWidget>();
    type.Field("m_NumImage", &BattleBonus::m_NumImage);
    type.Field("m_Sprites", &BattleBonus::m_Sprites);
    type.Field("m_BonusInfoList", &BattleBonus::m_BonusInfoList);
}

// Each banner looks at both bonuses: its own decides whether it is seen, and the other decides its
// height. With BonusIdx 2 and no henshin, the COLLECTION banner gets alpha 1 at BonusPosY_01, and
// the HENSHIN banner gets alpha 0 at BonusPosY_02.
void BattleBonus::SetBonus(int BonusIdx, bool isHenshin) {
    const bool hasCollection = BonusIdx > 0;
    // Level 0 needs a sprite as well, since at() throws for an index outside the list.
    if (m_NumImage) m_NumImage->SetSprite(m_Sprites.at(BonusIdx));
    for (const ST_BONUS_INFO& banner : m_BonusInfoList) {
        const bool isCollection = banner.Type == BonusType::COLLECTION;
        const bool applies = isCollection ? hasCollection : isHenshin;
        const bool otherApplies = isCollection ? isHenshin : hasCollection;
        banner.Canvas->SetAlpha(applies ? 1.0f : 0.0f);
        engine::Vector3 position = banner.Obj->LocalPosition();
        position.y = otherApplies ? banner.BonusPosY_02 : banner.BonusPosY_01;
        banner.Obj->SetLocalPosition(position);
    }
}

void BattleBonus::Job_In() {
    if (HasLeftState("IN")) ChangeJob(m_Job_Loop);
}

void BattleNormalSpeedBonus::Reflect(engine::Type<BattleNormalSpeedBonus>& type) {
    type.Base<BattleWidget>();
    type.Field("m_Image", &BattleNormalSpeedBonus::m_Image);
    type.Field("m_BonusText", &BattleNormalSpeedBonus::m_BonusText);
}

void BattleNormalSpeedBonus::In(int bonus) {
    Base2D::In();
    m_Image->SetSprite(m_BonusText.at(bonus));
}
