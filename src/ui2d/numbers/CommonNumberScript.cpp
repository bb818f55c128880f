/*
 * Both components split a number into decimal digits from the right and show one sprite per image.
 * CommonNumberScript places the signs itself and then shifts the row by the positions left over;
 * UIImageNumber leaves the sprites to CommonUtil and tracks which positions to switch back on.
 */
#include "ui2d/numbers/CommonNumberScript.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "util/scene/CommonUtil.h"

void CommonNumberScript::Reflect(engine::Type<CommonNumberScript>& type) {
    type.Field("m_Num", &CommonNumberScript::m_Num);
    type.Field("m_FontSize", &CommonNumberScript::m_FontSize);
    type.Field("m_NumImages", &CommonNumberScript::m_NumImages);
    type.Field("m_MinusImage", &CommonNumberScript::m_MinusImage);
    type.Field("m_ParcentImage", &CommonNumberScript::m_ParcentImage);
    type.Field("m_Default", &CommonNumberScript::m_Default);
}

void CommonNumberScript::SetNumber(int _Num, LayoutType layoutType, bool _bFillZero, bool _bParcent) {
    const int positions = static_cast<int>(m_Num.size());
    if (positions == 0) return;

    int used = 0;
    if (_bParcent && m_ParcentImage) Show(used++, m_ParcentImage);
    const int units = used;
    // Widened first, because the magnitude of the smallest int does not fit in an int.
    int64_t rest = std::abs(int64_t{_Num});
    for (int position = units; position < positions; ++position, rest /= 10) {
        // The units position is shown even for 0. Digits beyond the row are dropped: 12345 in
        // three positions reads 345.
        if (rest > 0 || position == units || _bFillZero) {
            Show(used++, m_NumImages[rest % 10]);
        } else {
            CommonUtil::SetVisible(m_Num[position], false);
        }
    }
    // The minus takes the first free position left of the digits, so a full or zero-filled row
    // shows none.
    if (_Num < 0 && m_MinusImage && used < positions) Show(used++, m_MinusImage);
    Align(positions - used, layoutType);
}

void CommonNumberScript::Show(int position, const std::shared_ptr<engine::Sprite>& sprite) {
    CommonUtil::SetVisible(m_Num[position], true);
    if (m_Num[position]) m_Num[position]->SetSprite(sprite);
}

void CommonNumberScript::Align(int unusedPositions, LayoutType layoutType) {
    engine::SceneNode* row = m_Num[0] ? m_Num[0]->Node()->Parent().Get() : nullptr;
    if (!row) return;
    // Remembered once, before the first shift, so that repeated calls do not add up.
    if (!m_Default) m_Default = row->LocalPosition();
    // With five positions, three used and a width of 46, the row moves left by 92 for _LEFT, 46
    // for _CENTER and 0 for _RIGHT.
    const int step = layoutType == LayoutType::_LEFT     ? m_FontSize
                     : layoutType == LayoutType::_CENTER ? m_FontSize / 2
                                                         : 0;
    row->SetLocalPosition(*m_Default - engine::kRight * static_cast<float>(unusedPositions * step));
}

void UIImageNumber::Reflect(engine::Type<UIImageNumber>& type) {
    type.Field("m_DigitImages", &UIImageNumber::m_DigitImages);
    type.Field("m_NumberSprites", &UIImageNumber::m_NumberSprites);
}

void UIImageNumber::Set(int num, bool fillZero, bool alwaysActivate) {
    const int64_t magnitude = std::abs(int64_t{num});
    const int positions = static_cast<int>(m_DigitImages.size());
    const int used = fillZero ? positions : std::min(CommonUtil::GetDigit(magnitude), positions);
    // The positions that an earlier, shorter number switched off come back when this one needs them.
    for (int position = m_UsedPositions; position < used; ++position) {
        CommonUtil::SetVisible(m_DigitImages[position], true);
    }
    m_UsedPositions = used;
    m_Number = num;
    CommonUtil::SetNumberSprites(magnitude, m_DigitImages, m_NumberSprites, fillZero, alwaysActivate);
}
