#pragma once

#include <map>

#include "cards/ScreenSteps.h"
#include "cards/database/CardRecords.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class Dropdown;
class Image;
class RichTextLabel;
class Sprite;
}  // namespace engine

namespace QelEngineBase {
class QelSpriteInstance;
}

class CardInfoAllScript;
class Cmn2DScript;
class CmnButtonScript;
class CmnSortButtonScript;
class DispCard_00Script;

enum class CardSetJob { IDLE, INIT_FIRST, INIT, CARD_LIST, FILTER, DETALL, END, END_WAIT };

/// The card tab: all cards in pages, with filter, sort and detail.
/// It takes the drags that begin below it, so that a flick across a card is no click on that card.
class CardSetScript : public engine::Component, public ScreenSteps<CardSetJob>, public engine::DragHandler {
public:
    /// A dropdown, and the table whose filter list it offers.
    struct FilterInfo {
        static void Reflect(engine::Type<FilterInfo>& type);

        DB_TBL_NAME categorie = DB_TBL_NAME::HAVE;
        engine::Ref<engine::Dropdown> DropDownList;
    };

    static constexpr int CARD_VIEW_NUM = 10;
    static constexpr float FLICK_DELAY = 0.1f;  ///< Seconds without input after a flick.

    static void Reflect(engine::Type<CardSetScript>& type);

    void In2D();
    void Out2D();
    void Initialize_First();

    void OnClick_PagePrev() { TurnPage(-1); }
    void OnClick_PageNext() { TurnPage(1); }
    /// Opens the filter panel at the positions last searched for.
    void OnClick_SaerchButton();
    void OnClick_Search();
    void OnClick_SearchReset();
    /// The dropdowns keep their positions, which the next sort or opening of the tab applies.
    void OnClick_CloseSearch();
    void OnClick_SortButton();
    /// By the cell's place on the page.
    void OnClick_CardInfo(int idx);
    void OnClick_CardInfoClose();

private:
    using SpriteHandle = std::shared_ptr<QelEngineBase::QelSpriteInstance>;

    void OnUpdate() override;
    void OnDestroy() override;

    void Initialize_Filter();
    void Initialize();
    void LotStandChara();

    void RebuildList();
    void GetCardList();
    void MakeDispCardList();
    void DispCardList();
    void DestroyCardTexture();
    void DisposeRetiredTextures();

    void ReadFlick();
    void TurnPage(int pages);
    /// Shows the nearest registered card in that direction, 1 or -1.
    void StepDetail(int direction);

    engine::Ref<Cmn2DScript> m_Cmn2D_CardSet;
    std::vector<engine::Ref<Cmn2DScript>> m_Cards;
    std::vector<engine::Ref<DispCard_00Script>> m_Cards_Script;
    engine::Ref<engine::SceneNode> m_Arrow_Next;
    engine::Ref<engine::SceneNode> m_Arrow_Prev;
    std::vector<engine::Ref<engine::RichTextLabel>> m_PageText;  ///< The current page and the last.
    engine::Ref<engine::RichTextLabel> m_HaveCount;
    engine::Ref<CardInfoAllScript> m_CardDetall_Script;
    engine::Ref<Cmn2DScript> m_CardFilter;
    engine::Ref<engine::SceneNode> m_EmptyMessage;
    engine::Ref<CmnSortButtonScript> m_SortButton;
    engine::Ref<CmnButtonScript> m_FilterButton;
    std::vector<FilterInfo> m_FilterList;
    engine::Ref<engine::Image> m_StandChara;
    std::vector<std::shared_ptr<engine::Sprite>> m_StandCharaList;

    bool m_IsFirst = true;
    int m_ScanCount = 0;
    int m_PageCount = 0;  ///< The current page. It counts from 0, as the next two do.
    int m_PageMax = 0;
    int m_DetallIdx = 0;
    bool m_IsSortAsending = true;

    std::vector<ST_CARD_INFO> m_CardDataList;  ///< Filtered and sorted.
    /// By index in m_CardDataList; null until a card's page is shown.
    std::vector<SpriteHandle> m_CardSpriteInstanceList;
    std::vector<SpriteHandle> m_RetiredTextures;  ///< No longer wanted, but still loading.
    std::vector<int> m_DispCardDataList;          ///< The page, as indexes in m_CardDataList.
    std::map<DB_TBL_NAME, int> m_FilterValue;     ///< The positions last searched for.

    float m_Flick_Delay = 0.0f;
    bool m_IsEnableFlick = true;
};
