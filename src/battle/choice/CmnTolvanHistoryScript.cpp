/*
 * Drives one entry of the hero history: its picture, its transformation mark and its favourite
 * mark. ChangeTexture fills the entry and records its place in the list. A tap on the favourite
 * changes the mark here first and then reports it to the owning history under that place.
 */
#include "battle/choice/CmnTolvanHistoryScript.h"

#include "battle/choice/TolvanHistoryScript.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

// Works through the alpha, so a hidden mark's node stays active and keeps its place.
void ShowMark(engine::CanvasGroup* mark, bool isShown) {
    if (mark) mark->SetAlpha(isShown ? 1.0f : 0.0f);
}

}  // namespace

void CmnTolvanHistoryScript::Reflect(engine::Type<CmnTolvanHistoryScript>& type) {
    using Self = CmnTolvanHistoryScript;
    type.Base<Cmn2DScript>();
    type.Field("m_FavoriteGroup", &Self::m_FavoriteGroup);
    type.Field("m_HensinGroup", &Self::m_HensinGroup);
    type.Field("m_TolvanHistory", &Self::m_TolvanHistory);
    type.Field("m_Text", &Self::m_Text);
    type.Field("m_NewSprite", &Self::m_NewSprite);
    type.Field("m_LegendSprite", &Self::m_LegendSprite);
    type.Field("m_OnClick_TolvanSelect", &Self::m_OnClick_TolvanSelect);
    type.Method("OnClick_Favorite", &Self::OnClick_Favorite);
    type.Method("OnClick_TolvanSelect", &Self::OnClick_TolvanSelect);
}

void CmnTolvanHistoryScript::ChangeTexture(CHAR_NO charNo, bool isHensin, bool isFavorite, int listIdx) {
    m_CharNo = charNo;
    m_isHensin = isHensin;
    // The favourite handler hands this index back to the history, so it must match the entry's
    // position there.
    m_ListIdx = listIdx;
    ShowMark(m_HensinGroup, isHensin);
    SetFavoriteIcon(isFavorite);
    ChangeTexture_CharNo(charNo);
    if (m_Text) m_Text->SetSprite(m_LegendSprite);
}

// Changes only this entry and does not tell the history, so it also serves for filling the entry
// in.
void CmnTolvanHistoryScript::SetFavoriteIcon(bool isFavorite) {
    m_isFavorite = isFavorite;
    ShowMark(m_FavoriteGroup, isFavorite);
}

void CmnTolvanHistoryScript::OnClick_Favorite() {
    SetFavoriteIcon(!m_isFavorite);
    // SetFavoriteIcon has already stored the flipped state, so the history gets the new value: a
    // tap on an unmarked entry sends true.
    if (m_TolvanHistory) m_TolvanHistory->SetFavoriteIcon(m_ListIdx, m_isFavorite);
}
