/*
 * Builds a row of hero tiles from a list and passes a click on a tile to the dialog that shows
 * that hero's cards. init() stores the list, sizes the scrolling content and clones one tile per
 * hero from the template. OnClick_In2D() comes after it, because the scrollbar's steps are counted
 * from the tiles that exist by then.
 */
#include "battle/choice/CmnTolvanSelScript.h"

#include <algorithm>

#include "battle/BattleSound.h"
#include "battle/choice/CmnBattleScanSelButtonScript.h"
#include "battle/choice/CmnTolvanDialogScript.h"
#include "cards/ListScrollbar.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kSpacing = 10.0f;  ///< The content's layout group has to agree.

float WidthOf(const engine::SceneNode& node) {
    return node.GetRect()->SizeDelta().x;
}

}  // namespace

void CmnTolvanSelScript::Reflect(engine::Type<CmnTolvanSelScript>& type) {
    using Self = CmnTolvanSelScript;
    type.Field("m_Cmn2DScript", &Self::m_Cmn2DScript);
    type.Field("m_TolvanDialog", &Self::m_TolvanDialog);
    type.Field("m_TolvanSingleDialog", &Self::m_TolvanSingleDialog);
    type.Field("m_ContentObj", &Self::m_ContentObj);
    type.Field("m_TolvanButtonTemplate", &Self::m_TolvanButtonTemplate);
    type.Field("m_ScrollRect", &Self::m_ScrollRect);
    type.Field("m_Scrollbar", &Self::m_Scrollbar);
    type.Field("m_AllLockedMsgObj", &Self::m_AllLockedMsgObj);
    type.Method("OnClick_In2D", &Self::OnClick_In2D);
    type.Method("OnClick_Out2D", &Self::OnClick_Out2D);
    type.Method("OnValueChanged", &Self::OnValueChanged);
}

// Without a template or a content node it returns before destroy(), so an earlier row stays as it
// was. Otherwise a second call replaces the old tiles.
void CmnTolvanSelScript::init(std::vector<ST_TOLVAN_INFO> list) {
    if (!m_TolvanButtonTemplate || !m_ContentObj) return;
    destroy();
    m_TolvanInfoList = std::move(list);

    engine::RectTransform& content = *m_ContentObj->GetRect();
    // Each tile counts with its own width plus one gap, the last one too: five tiles 200 wide give
    // (200 + 10) * 5 = 1050.
    const float width =
        (WidthOf(*m_TolvanButtonTemplate) + kSpacing) * static_cast<float>(m_TolvanInfoList.size());
    content.SetSizeDelta({width, content.SizeDelta().y});
    for (const ST_TOLVAN_INFO& hero : m_TolvanInfoList) AddButton(hero);
    // none_of is also true for an empty list, so the message shows when there are no heroes as
    // well as when each one is locked.
    if (m_AllLockedMsgObj)
        m_AllLockedMsgObj->SetActive(std::ranges::none_of(m_TolvanInfoList, &ST_TOLVAN_INFO::isUnLocked));
}

void CmnTolvanSelScript::AddButton(const ST_TOLVAN_INFO& hero) {
    const engine::Ref<engine::SceneNode> node = m_TolvanButtonTemplate->Clone(m_ContentObj);
    node->SetName(hero.charNoStr);
    const auto tile = m_ButtonObjList.emplace_back(node->GetComponent<CmnBattleScanSelButtonScript>());
    tile->SetBlind(!hero.isUnLocked);
    tile->ChangeTexture_CharNo(hero.charNo);

    const auto button = node->GetComponentInChildren<engine::Button>();
    if (!button) return;
    // The handler holds its own copy of the hero, so a click does not depend on m_TolvanInfoList,
    // which init() replaces.
    button->onClick.Add([self = engine::Ref<CmnTolvanSelScript>(this), tile, hero] {
        self->OnClick_InTolvanDialog(hero.charNo, hero.nadrelNo1Str, hero.nadrelNo2Str, hero.toyCode1Str,
                                     hero.toyCode2Str, hero.type, hero.isSingleScan);
        tile->OnClick_PlaySE_SelectButton();
    });
}

void CmnTolvanSelScript::destroy() {
    // The member is emptied before the nodes are destroyed, so a second call finds nothing to do.
    for (const auto& tile : std::exchange(m_ButtonObjList, {})) {
        if (tile) tile->Node()->Destroy();
    }
}

void CmnTolvanSelScript::OnClick_In2D() {
    // The value and the number of steps are set before OnValueChanged() fits the bar to the
    // content.
    if (m_Scrollbar) {
        m_Scrollbar->SetValue(0.0f);
        m_Scrollbar->SetNumberOfSteps(static_cast<int>(m_ButtonObjList.size()));
    }
    OnValueChanged();
    Base2D::In2D(m_Cmn2DScript);
    for (const auto& tile : m_ButtonObjList) Base2D::In2D(tile);
}

void CmnTolvanSelScript::OnClick_Out2D() {
    Base2D::Out2D(m_Cmn2DScript);
    for (const auto& tile : m_ButtonObjList) Base2D::Out2D(tile);
}

void CmnTolvanSelScript::OnValueChanged() {
    if (!m_Scrollbar) return;
    FitListScrollbar(*m_Scrollbar, *m_ScrollRect, WidthOf(*m_ContentObj), WidthOf(*m_TolvanButtonTemplate));
}

void CmnTolvanSelScript::OnClick_InTolvanDialog(CHAR_NO charNo, const std::string& nadrel1Str,
                                                const std::string& nadrel2Str, const std::string& toyCode1Str,
                                                const std::string& toyCode2Str, const std::string& beltType,
                                                bool isSingleScan) {
    // Legends have isSingleScan false, so they get m_TolvanDialog although one card is enough for
    // them.
    const auto dialog = isSingleScan && m_TolvanSingleDialog ? m_TolvanSingleDialog : m_TolvanDialog;
    if (!dialog) return;
    dialog->ChangeTexture(charNo, nadrel1Str, nadrel2Str, toyCode1Str, toyCode2Str, beltType);
    dialog->In();
    BattleSound::Say(SoundNo::PLOX_VOICE_0047);
}
