#pragma once

#include "battle/choice/OnClick_TolvanSelectEvent.h"
#include "ui2d/display/Cmn2DScript.h"

namespace engine {
class CanvasGroup;
}

class TolvanHistoryScript;

/// Shows one entry of the history: as a tile of the list, or as its dialog.
class CmnTolvanHistoryScript : public Cmn2DScript {
public:
    static constexpr int kNoEntry = -1;

    static void Reflect(engine::Type<CmnTolvanHistoryScript>& type);

    void ChangeTexture(CHAR_NO charNo, bool isHensin, bool isFavorite, int listIdx);
    void SetFavoriteIcon(bool isFavorite);

    void OnClick_Favorite();
    void OnClick_TolvanSelect() { m_OnClick_TolvanSelect.Invoke(m_CharNo, m_isHensin); }

private:
    engine::Ref<engine::CanvasGroup> m_FavoriteGroup;
    engine::Ref<engine::CanvasGroup> m_HensinGroup;
    engine::Ref<TolvanHistoryScript> m_TolvanHistory;  ///< Set on the dialog.
    engine::Ref<engine::Image> m_Text;                 ///< The dialog's question.
    std::shared_ptr<engine::Sprite> m_NewSprite;       ///< Asks about a form; no entry uses it.
    std::shared_ptr<engine::Sprite> m_LegendSprite;    ///< Asks about a hero.
    OnClick_TolvanSelectEvent m_OnClick_TolvanSelect;

    CHAR_NO m_CharNo = CHAR_NO::NONE;
    bool m_isHensin = false;
    bool m_isFavorite = false;
    int m_ListIdx = kNoEntry;
};
