/*
 * Writes a number into a row of images from the lowest digit up, choosing a glyph and a visibility
 * for each, then sizes the node to the whole row. Textures must be set first, or SetNumber logs an
 * error and changes nothing. The setters for fill, alignment and spacing run SetNumber again to
 * redo the row.
 */
#include "ui2d/numbers/NumberGroup.h"

#include "engine/base/Log.h"

void NumberGroup::ImageObject::Reflect(engine::Type<ImageObject>& type) {
    type.Field("m_Name", &ImageObject::m_Name);
    type.Field("m_Image", &ImageObject::m_Image);
}

void NumberGroup::Reflect(engine::Type<NumberGroup>& type) {
    type.Field("m_DigitImageList", &NumberGroup::m_DigitImageList);
    type.Field("m_DigitNum", &NumberGroup::m_DigitNum);
    type.Field("m_ImageSize", &NumberGroup::m_ImageSize);
    type.Field("m_FillType", &NumberGroup::m_FillType);
}

void NumberGroup::SetNumber(int64_t number, int _decimal, bool _bQuestion, bool _bPercent) {
    if (!m_NumberTextures) {
        return engine::Log::Error(
            "数字のテクスチャが設定されていません！ SetTexture() 関数で設定してから使用してください");
    }
    const INumberTextures& glyphs = *m_NumberTextures;
    const INumberTextures::Glyph mask = _bQuestion ? glyphs._question() : nullptr;

    // Negated as unsigned, since the smallest int64_t has no positive counterpart.
    uint64_t rest = number < 0 ? -static_cast<uint64_t>(number) : number;
    bool minusPending = number < 0;
    // At -1 the first position takes the percent sign and uses up no digit.
    int digit = _bPercent ? -1 : 0;
    for (const ImageObject& position : m_DigitImageList) {
        INumberTextures::Glyph glyph =
            digit < 0 ? glyphs._percent() : glyphs.Item(static_cast<int>(rest % 10));
        bool shown = true;
        if (digit >= 0) {
            // Zero filling leaves the active state of each position as it was, and draws no minus.
            if (m_FillType == FillType::ZeroFilled) {
                // Leading zeros stay up to index _decimal: 5 with _decimal 2 reads 005. The first
                // position past them takes the minus, if one is due, and the rest are hidden.
                shown = position.Image() && position.SceneNode()->ActiveSelf();
            } else if (rest == 0 && digit > std::max(_decimal, 0)) {
                shown = std::exchange(minusPending, false);
                glyph = glyphs._minus();
            }
            // The question glyph replaces the minus too, but not the percent sign.
            if (shown && mask) glyph = mask;
            rest /= 10;
        }
        ++digit;
        // Comes after the digit has been consumed, so an entry without an image still takes its
        // place in the number.
        if (!position.Image()) continue;
        position.SceneNode()->SetActive(shown);
        position.Image()->SetSprite(glyph);
    }

    // Hidden positions count too, with one gap fewer than positions: three of width 20 with a
    // space of 2 make 64.
    const float width = (Space() + m_ImageSize.x) * static_cast<float>(m_DigitImageList.size()) - Space();
    if (!m_RectTransform) m_RectTransform = &Node()->RequireRect();
    m_RectTransform->SetSizeDelta({width, m_ImageSize.y});
    m_Number = number;
    m_Decimal = _decimal;
    m_bQuestion = _bQuestion;
    m_bPercent = _bPercent;
}

void NumberGroup::OnDestroy() {
    m_NumberTextures.reset();
    m_DigitImageList.clear();
    m_LayoutGroup = nullptr;
}

void NumberGroup::SetFillType(FillType fillType) {
    m_FillType = fillType;
    SetNumber(m_Number);
}

void NumberGroup::SetAlign(engine::Alignment alignment) {
    LayoutGroup()->childAlignment = alignment;
    SetNumber(m_Number);
}

void NumberGroup::SetSpace(float spacing) {
    LayoutGroup()->spacing = spacing;
    SetNumber(m_Number);
}
