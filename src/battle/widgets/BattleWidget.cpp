/*
 * Connects a number widget to the BattleNumber drawing code. InitOriginal reads the default
 * position from the digit images and keeps it, so that SetNumber can hand the same one to each
 * draw.
 */
#include "battle/widgets/BattleWidget.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void BattleNumberWidget::Reflect(engine::Type<BattleNumberWidget>& type) {
    type.Base<BattleWidget>();
    type.Field("m_LayoutType", &BattleNumberWidget::m_LayoutType);
    type.Field("m_FontSize", &BattleNumberWidget::m_FontSize);
    type.Field("m_Images", &BattleNumberWidget::m_Images);
    type.Field("m_Sprites", &BattleNumberWidget::m_Sprites);
}

void BattleNumberWidget::InitOriginal() {
    BattleWidget::InitOriginal();
    m_Default = BattleNumber::DefaultPosition(m_Images);
}

void BattleNumberWidget::SetNumber(int number) {
    Prepare();
    BattleNumber::DrawLaidOut(number, m_Images, m_Sprites, m_LayoutType, m_FontSize, m_Default);
}
