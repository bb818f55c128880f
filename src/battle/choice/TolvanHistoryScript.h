#pragma once

#include "battle/choice/ScanHistory.h"
#include "engine/scene/Component.h"

class Cmn2DScript;
class CmnTolvanHistoryScript;

/// The row of heroes chosen before. Each opens a dialog that chooses it again, or makes it a favourite.
class TolvanHistoryScript : public engine::Component {
public:
    static void Reflect(engine::Type<TolvanHistoryScript>& type);

    /// The list has to be sorted. Entry n goes on a node named "Entry n".
    void init(std::shared_ptr<ScanHistory::List> list);
    void destroy();
    void SetFavoriteIcon(int listIdx, bool isFavorite);

    void OnClick_InTolvanDialog(CHAR_NO charNo, bool isHensin, bool isFavorite, int listIdx);
    void OnClick_In2D();
    /// Saves the favourites, in case no hero is chosen.
    void OnClick_Out2D();

private:
    /// False for a tile without a button.
    bool Bind(CmnTolvanHistoryScript& tile, const ST_SCAN_HISTORY& entry);

    engine::Ref<Cmn2DScript> m_Cmn2DScript;
    engine::Ref<CmnTolvanHistoryScript> m_TolvanDialog;
    engine::Ref<engine::SceneNode> m_ContentObj;
    engine::Ref<engine::SceneNode> m_TolvanButtonTemplate;  ///< Keep it below an inactive node.

    std::vector<engine::Ref<CmnTolvanHistoryScript>> m_ButtonObjList;
    std::shared_ptr<ScanHistory::List> m_HistoryList;
};
