/*
 * Shows one card's detail and turns it between front, back and creature. ChangeTexture keeps a
 * copy of the card, which OnClick_Reverse later consults to decide whether the creature may follow
 * the back. Changes of face go through ShowFace, which records the face and has ChangeActive bring
 * the nodes and the caption into line with it.
 */
#include "cards/binder/CardInfoAllScript.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "sound/SoundManager.h"
#include "sound/SoundNo.h"
#include "ui2d/display/Cmn2DScript.h"

void CardInfoAllScript::Reflect(engine::Type<CardInfoAllScript>& type) {
    type.Field("m_CardDetall", &CardInfoAllScript::m_CardDetall);
    type.Field("m_CardDetall_Front", &CardInfoAllScript::m_CardDetall_Front);
    type.Field("m_CardDetall_Back", &CardInfoAllScript::m_CardDetall_Back);
    type.Field("m_CardDetall_Nadrel", &CardInfoAllScript::m_CardDetall_Nadrel);
    type.Field("m_TextImg", &CardInfoAllScript::m_TextImg);
    type.Field("m_TextImg_Front", &CardInfoAllScript::m_TextImg_Front);
    type.Field("m_TextImg_Back", &CardInfoAllScript::m_TextImg_Back);
    type.Field("m_TextImg_Nadrel", &CardInfoAllScript::m_TextImg_Nadrel);
    type.Field("m_BGImage", &CardInfoAllScript::m_BGImage);
    type.Method("OnClick_Reverse", &CardInfoAllScript::OnClick_Reverse);
}

void CardInfoAllScript::In2D() {
    // Each opening starts at the front, whatever face was showing when the detail last closed.
    ShowFace(CHANGE_TYPE::FRONT);
    Base2D::In2D(m_CardDetall);
}

void CardInfoAllScript::Out2D() {
    Base2D::Out2D(m_CardDetall);
}

bool CardInfoAllScript::IsProd() const {
    return m_CardDetall->IsProd();
}

void CardInfoAllScript::ChangeTexture(const ST_CARD_INFO& card) {
    m_DispData = card;
    m_CardDetall->ChangeTexture_Barcode(card);
    // The creature face cannot stay for a card without one. Front and back are kept, so stepping
    // through cards on the back shows the next card's back.
    if (m_ChangeType == CHANGE_TYPE::NADREL && card.isNotActNadrel) ShowFace(CHANGE_TYPE::FRONT);
}

void CardInfoAllScript::OnClick_Reverse() {
    // Taps are ignored until the entry has finished, so the face does not turn while the detail is
    // still coming in.
    if (!m_CardDetall->IsInEnd()) return;
    // The cycle is front, back, creature, front. For a card with isNotActNadrel it is front, back,
    // front.
    if (m_ChangeType == CHANGE_TYPE::FRONT) {
        ShowFace(CHANGE_TYPE::BACK);
    } else if (m_ChangeType == CHANGE_TYPE::BACK && !m_DispData.isNotActNadrel) {
        ShowFace(CHANGE_TYPE::NADREL);
    } else {
        ShowFace(CHANGE_TYPE::FRONT);
    }
    QelEngineBase::SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0003);
}

void CardInfoAllScript::ShowFace(CHANGE_TYPE face) {
    m_ChangeType = face;
    ChangeActive();
}

void CardInfoAllScript::ChangeActive() {
    const auto show = [&](CHANGE_TYPE face, engine::SceneNode& node, const auto& caption) {
        node.SetActive(face == m_ChangeType);
        // The caption is set for the matching face alone, so the order of the three calls below
        // does not matter.
        if (face == m_ChangeType && m_TextImg) m_TextImg->SetSprite(caption);
    };
    show(CHANGE_TYPE::FRONT, *m_CardDetall_Front, m_TextImg_Front);
    show(CHANGE_TYPE::BACK, *m_CardDetall_Back, m_TextImg_Back);
    show(CHANGE_TYPE::NADREL, *m_CardDetall_Nadrel, m_TextImg_Nadrel);
}
