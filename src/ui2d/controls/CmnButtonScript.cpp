/*
 * Swaps button pictures and plays the common click sounds. CmnButtonScript finds its sprite by
 * filter state and plays through the audio sources of the common overlays, while
 * CmnSortButtonScript chooses text and icon by direction and plays through the SoundManager.
 * Reflect registers the methods under string names, which must stay in step with whatever refers
 * to them.
 */
#include "ui2d/controls/CmnButtonScript.h"

#include <algorithm>

#include "app/GameArchive.h"
#include "engine/media/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sound/SoundManager.h"
#include "ui2d/overlays/Common2DMgr.h"

void CmnButtonScript::ST_FILTER_INFO::Reflect(engine::Type<ST_FILTER_INFO>& type) {
    type.Field("state", &ST_FILTER_INFO::state);
    type.Field("sprite", &ST_FILTER_INFO::sprite);
}

void CmnButtonScript::Reflect(engine::Type<CmnButtonScript>& type) {
    type.Field("m_Image", &CmnButtonScript::m_Image);
    type.Field("m_InfoList", &CmnButtonScript::m_InfoList);
    type.Method("SetFilter", &CmnButtonScript::SetFilter);
    type.Method("OnClick_PlaySE_SelectButton", &CmnButtonScript::OnClick_PlaySE_SelectButton);
    type.Method("OnClick_PlaySE_PopupButton", &CmnButtonScript::OnClick_PlaySE_PopupButton);
}

void CmnButtonScript::SetFilter(FILTER_STATE isEnable) {
    // The first entry with this state wins, and a state that is not listed leaves the present
    // sprite.
    const auto info = std::ranges::find(m_InfoList, isEnable, &ST_FILTER_INFO::state);
    if (m_Image && info != m_InfoList.end()) m_Image->SetSprite(info->sprite);
}

void CmnButtonScript::OnClick_PlaySE_SelectButton() {
    // Without the overlays the click is silent, but the GameArchive itself must already exist.
    if (const auto overlays = GameArchive::I()->Common2DMgr()) overlays->PLOX_SE_0001()->Play();
}

void CmnButtonScript::OnClick_PlaySE_PopupButton() {
    if (const auto overlays = GameArchive::I()->Common2DMgr()) overlays->PLOX_SE_0002()->Play();
}

void CmnSortButtonScript::Reflect(engine::Type<CmnSortButtonScript>& type) {
    type.Field("m_Icon", &CmnSortButtonScript::m_Icon);
    type.Field("m_IconTex_asc", &CmnSortButtonScript::m_IconTex_asc);
    type.Field("m_IconTex_desc", &CmnSortButtonScript::m_IconTex_desc);
    type.Field("m_Text", &CmnSortButtonScript::m_Text);
    type.Method("ChangeSort", &CmnSortButtonScript::ChangeSort);
    type.Method("OnClick_PlaySE_SelectButton", &CmnSortButtonScript::OnClick_PlaySE_SelectButton);
}

void CmnSortButtonScript::ChangeSort(bool _asc) {
    // The r tag holds the reading of the word it encloses: しょうじゅん for 昇順 when ascending, こうじゅん for
    // 降順 when descending.
    if (m_Text) m_Text->SetSourceText(_asc ? "<r=しょうじゅん>昇順</r>" : "<r=こうじゅん>降順</r>");
    if (m_Icon) m_Icon->SetSprite(_asc ? m_IconTex_asc : m_IconTex_desc);
}

void CmnSortButtonScript::OnClick_PlaySE_SelectButton() {
    // This needs no overlays, but the SoundManager must exist.
    QelEngineBase::SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0001);
}
