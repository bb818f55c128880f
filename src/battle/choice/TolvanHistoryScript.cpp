/*
 * Clones one tile per chosen hero from a template, opens a dialog when a tile is clicked, and
 * saves the history when the row goes out. Tiles and list entries are matched by position alone,
 * so tile n has to show entry n for as long as the row stands. The list is held through a shared
 * pointer, so a changed favourite is written straight into it and shows to other holders as well.
 */
#include "battle/choice/TolvanHistoryScript.h"

#include "battle/BattleSound.h"
#include "battle/choice/CmnTolvanHistoryScript.h"
#include "engine/ui/Button.h"

void TolvanHistoryScript::Reflect(engine::Type<TolvanHistoryScript>& type) {
    type.Field("m_Cmn2DScript", &TolvanHistoryScript::m_Cmn2DScript);
    type.Field("m_TolvanDialog", &TolvanHistoryScript::m_TolvanDialog);
    type.Field("m_ContentObj", &TolvanHistoryScript::m_ContentObj);
    type.Field("m_TolvanButtonTemplate", &TolvanHistoryScript::m_TolvanButtonTemplate);
    type.Method("OnClick_In2D", &TolvanHistoryScript::OnClick_In2D);
    type.Method("OnClick_Out2D", &TolvanHistoryScript::OnClick_Out2D);
}

void TolvanHistoryScript::init(std::shared_ptr<ScanHistory::List> list) {
    if (!m_TolvanButtonTemplate || !m_ContentObj) return;
    // The tiles of an earlier call have to go first: new ones appended behind them would no longer
    // match the new list by index.
    destroy();
    m_HistoryList = std::move(list);
    for (const ST_SCAN_HISTORY& entry : *m_HistoryList) {
        // Empty slots come last in a sorted list, so skipping them shifts no index: with five
        // heroes in front, tiles 0 to 4 show entries 0 to 4.
        if (entry.charNo == CHAR_NO::NONE) continue;
        const engine::Ref<engine::SceneNode> node = m_TolvanButtonTemplate->Clone(m_ContentObj);
        node->SetName("Entry " + std::to_string(entry.idx));
        const auto tile = m_ButtonObjList.emplace_back(node->GetComponent<CmnTolvanHistoryScript>());
        tile->ChangeTexture(entry.charNo, entry.isHensinAct, entry.isFavorite,
                            CmnTolvanHistoryScript::kNoEntry);
        Bind(*tile, entry);
    }
}

bool TolvanHistoryScript::Bind(CmnTolvanHistoryScript& tile, const ST_SCAN_HISTORY& entry) {
    const auto button = tile.Node()->GetComponentInChildren<engine::Button>();
    if (!button) return false;
    // The handler keeps its own copy of the entry, so a changed flag needs a new handler. The old
    // one is removed, or a click would open the dialog twice, once with the outdated flag.
    button->onClick.RemoveAll();
    button->onClick.Add([self = engine::Ref<TolvanHistoryScript>(this), entry] {
        self->OnClick_InTolvanDialog(entry.charNo, entry.isHensinAct, entry.isFavorite, entry.idx);
    });
    return true;
}

void TolvanHistoryScript::destroy() {
    // The member is already empty while the nodes are being destroyed.
    for (const auto& tile : std::exchange(m_ButtonObjList, {})) {
        if (tile) tile->Node()->Destroy();
    }
}

void TolvanHistoryScript::SetFavoriteIcon(int listIdx, bool isFavorite) {
    // The index of an empty slot is turned away here too, since such a slot has no tile.
    if (listIdx < 0 || listIdx >= std::ssize(m_ButtonObjList)) return;
    m_ButtonObjList[listIdx]->SetFavoriteIcon(isFavorite);
    ST_SCAN_HISTORY entry = m_HistoryList->at(listIdx);
    entry.isFavorite = isFavorite;
    // An entry that cannot be clicked keeps its flag in the history.
    if (Bind(*m_ButtonObjList[listIdx], entry)) m_HistoryList->at(listIdx) = entry;
}

void TolvanHistoryScript::OnClick_InTolvanDialog(CHAR_NO charNo, bool isHensin, bool isFavorite,
                                                 int listIdx) {
    if (!m_TolvanDialog) return;
    m_TolvanDialog->ChangeTexture(charNo, isHensin, isFavorite, listIdx);
    m_TolvanDialog->In();
    BattleSound::Say(SoundNo::PLOX_VOICE_0047);
    BattleSound::PlaySE(SoundNo::PLOX_SE_0001);
}

void TolvanHistoryScript::OnClick_In2D() {
    Base2D::In2D(m_Cmn2DScript);
    for (const auto& tile : m_ButtonObjList) Base2D::In2D(tile);
}

void TolvanHistoryScript::OnClick_Out2D() {
    Base2D::Out2D(m_Cmn2DScript);
    for (const auto& tile : m_ButtonObjList) Base2D::Out2D(tile);
    if (m_HistoryList) ScanHistory::Save(*m_HistoryList);
}
