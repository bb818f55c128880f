/*
 * Runs the card tab: it reads the filtered cards from the database, cuts them into pages of ten,
 * and loads and shows the page's pictures. In2D only sets a step, and the next OnUpdate does the
 * filling. RebuildList then runs GetCardList, MakeDispCardList and DispCardList, in that order
 * because each uses what the one before has stored. Turning a page repeats just the last two.
 * Pictures no longer wanted go to a retired list, where they stay until their loading has ended
 * and they can be disposed of.
 */
#include "cards/binder/CardSetScript.h"

#include <algorithm>

#include "cards/binder/CardInfoAllScript.h"
#include "cards/binder/DispCard_00Script.h"
#include "cards/database/CardListDBMgr.h"
#include "content/QelPackageLoader.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sound/SoundManager.h"
#include "sound/SoundNo.h"
#include "ui2d/controls/CmnButtonScript.h"
#include "ui2d/display/Cmn2DScript.h"
#include "ui2d/input/GameInput.h"

namespace {

using FilterState = CmnButtonScript::FILTER_STATE;

void PlayPageSound() {
    QelEngineBase::SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0003);
}

bool IsRare(const ST_CARD_INFO& card) {
    const SharedRow rarity = CardListDBMgr::I()->GetValue2ListData(DB_TBL_NAME::RARITY, card.Rarity);
    // A rarity without a row in the table counts as not rare.
    return rarity && rarity->Int("isRareAct") == 1;
}

}  // namespace

void CardSetScript::FilterInfo::Reflect(engine::Type<FilterInfo>& type) {
    type.Field("categorie", &FilterInfo::categorie);
    type.Field("DropDownList", &FilterInfo::DropDownList);
}

void CardSetScript::Reflect(engine::Type<CardSetScript>& type) {
    type.Field("m_Cmn2D_CardSet", &CardSetScript::m_Cmn2D_CardSet);
    type.Field("m_Cards", &CardSetScript::m_Cards);
    type.Field("m_Cards_Script", &CardSetScript::m_Cards_Script);
    type.Field("m_Arrow_Next", &CardSetScript::m_Arrow_Next);
    type.Field("m_Arrow_Prev", &CardSetScript::m_Arrow_Prev);
    type.Field("m_PageText", &CardSetScript::m_PageText);
    type.Field("m_HaveCount", &CardSetScript::m_HaveCount);
    type.Field("m_CardDetall_Script", &CardSetScript::m_CardDetall_Script);
    type.Field("m_CardFilter", &CardSetScript::m_CardFilter);
    type.Field("m_EmptyMessage", &CardSetScript::m_EmptyMessage);
    type.Field("m_SortButton", &CardSetScript::m_SortButton);
    type.Field("m_FilterButton", &CardSetScript::m_FilterButton);
    type.Field("m_FilterList", &CardSetScript::m_FilterList);
    type.Field("m_StandChara", &CardSetScript::m_StandChara);
    type.Field("m_StandCharaList", &CardSetScript::m_StandCharaList);
    type.Field("m_IsEnableFlick", &CardSetScript::m_IsEnableFlick);
    type.Method("OnClick_PagePrev", &CardSetScript::OnClick_PagePrev);
    type.Method("OnClick_PageNext", &CardSetScript::OnClick_PageNext);
    type.Method("OnClick_SaerchButton", &CardSetScript::OnClick_SaerchButton);
    type.Method("OnClick_Search", &CardSetScript::OnClick_Search);
    type.Method("OnClick_SearchReset", &CardSetScript::OnClick_SearchReset);
    type.Method("OnClick_CloseSearch", &CardSetScript::OnClick_CloseSearch);
    type.Method("OnClick_SortButton", &CardSetScript::OnClick_SortButton);
    type.Method("OnClick_CardInfo", &CardSetScript::OnClick_CardInfo);
    type.Method("OnClick_CardInfoClose", &CardSetScript::OnClick_CardInfoClose);
}

void CardSetScript::In2D() {
    m_Jobno = std::exchange(m_IsFirst, false) ? JOBNO::INIT_FIRST : JOBNO::INIT;
    LotStandChara();
    Base2D::In2D(m_Cmn2D_CardSet);
}

void CardSetScript::Out2D() {
    // Closed before its first step, the tab has not filled its dropdowns yet.
    if (m_Jobno == JOBNO::INIT_FIRST) m_IsFirst = true;
    m_Jobno = JOBNO::END;
    Base2D::Out2D(m_Cmn2D_CardSet);
}

void CardSetScript::OnUpdate() {
    // This runs in every step, IDLE included, because a picture may finish loading after the tab
    // has closed.
    DisposeRetiredTextures();
    switch (m_Jobno) {
        // The dropdowns must be filled before Initialize, since GetCardList reads their positions.
        case JOBNO::INIT_FIRST: Initialize_Filter(); [[fallthrough]];
        case JOBNO::INIT:
            Initialize();
            m_Jobno = JOBNO::CARD_LIST;
            break;
        case JOBNO::CARD_LIST: ReadFlick(); break;
        case JOBNO::END: m_Jobno = JOBNO::END_WAIT; break;
        case JOBNO::END_WAIT: m_Jobno = JOBNO::IDLE; break;
        case JOBNO::IDLE:
        case JOBNO::FILTER:
        case JOBNO::DETALL: break;
    }
    AdvanceJobTime();
}

void CardSetScript::OnDestroy() {
    DestroyCardTexture();
    // No later update will come back for the pictures still loading, so they are disposed of here
    // without waiting.
    for (const SpriteHandle& handle : m_RetiredTextures) handle->Dispose();
}

void CardSetScript::Initialize_First() {
    // Does the same work as the INIT_FIRST step, but at once and without touching the step or
    // m_IsFirst.
    Initialize_Filter();
    Initialize();
}

void CardSetScript::Initialize_Filter() {
    for (const FilterInfo& filter : m_FilterList) {
        std::vector<ST_FILLTER_INFO> choices;
        CardListDBMgr::I()->GetFillterList(filter.categorie, choices);
        std::vector<std::string> names;
        for (const ST_FILLTER_INFO& choice : choices) {
            // A choice without a name gets no option in the dropdown.
            if (!choice.Name.empty()) names.push_back(choice.Name);
        }
        filter.DropDownList->ClearOptions();
        filter.DropDownList->AddOptions(names);
        // Recorded now so that the first opening of the panel, which restores these values, finds
        // one for each dropdown.
        m_FilterValue[filter.categorie] = filter.DropDownList->Value();
    }
    m_FilterButton->SetFilter(FilterState::OFF);
}

void CardSetScript::Initialize() {
    // The count and the list are read again at each opening, so cards scanned in the meantime
    // appear.
    m_ScanCount = CardListDBMgr::I()->ScanTotalCount();
    m_HaveCount->SetText(std::to_string(m_ScanCount));
    RebuildList();
}

void CardSetScript::LotStandChara() {
    auto others = m_StandCharaList;
    // Taking out the present sprite makes sure that the draw changes the picture. If nothing else
    // remains, or the list has fewer than two entries, the picture stays.
    std::erase(others, m_StandChara->GetSprite());
    if (m_StandCharaList.size() < 2 || others.empty()) return;
    m_StandChara->SetSprite(others[engine::Random::Shared().Range(0, static_cast<int>(others.size()))]);
}

// The list

void CardSetScript::RebuildList() {
    GetCardList();
    MakeDispCardList();
    DispCardList();
}

void CardSetScript::GetCardList() {
    std::map<DB_TBL_NAME, int> positions;
    // A table without a dropdown in m_FilterList reads as 0 below, which counts as no filter.
    for (const FilterInfo& filter : m_FilterList) positions[filter.categorie] = filter.DropDownList->Value();
    const int series = positions[DB_TBL_NAME::SERIES];
    const int rarity = positions[DB_TBL_NAME::RARITY];
    const int theme = positions[DB_TBL_NAME::THEME];
    const int number = positions[DB_TBL_NAME::NUMBER];
    const int have = positions[DB_TBL_NAME::HAVE];
    m_Cmn2D_CardSet->ChangeTexture_Series(series);
    // Position 0 means no choice, so one dropdown above 0 is enough to light the filter button.
    const bool isFiltered = std::max({series, rarity, theme, number, have}) > 0;
    m_FilterButton->SetFilter(isFiltered ? FilterState::ON : FilterState::OFF);

    CardListDBMgr::I()->GetCardInfoList(m_CardDataList, series, rarity, theme, 0, number, have);
    if (!m_IsSortAsending) std::ranges::reverse(m_CardDataList);
    m_EmptyMessage->SetActive(m_CardDataList.empty());
    m_PageCount = 0;
    // The last page, counted from 0: 25 cards give 24 / 10 = 2, 20 cards give 19 / 10 = 1. An
    // empty list gives 0, so there is always one page, if an empty one.
    m_PageMax = std::max<int>(0, std::ssize(m_CardDataList) - 1) / CARD_VIEW_NUM;

    // The old pictures go before the resize, which then fills the list with null handles. A handle
    // left over would show its old picture for whichever card now has that index.
    DestroyCardTexture();
    m_CardSpriteInstanceList.resize(m_CardDataList.size());
}

void CardSetScript::MakeDispCardList() {
    m_DispCardDataList.clear();
    // On page 2 of 25 cards the indexes run from 20 up to min(30, 25) = 25, so five cells are
    // filled.
    const int end = std::min<int>((m_PageCount + 1) * CARD_VIEW_NUM, std::ssize(m_CardDataList));
    for (int index = m_PageCount * CARD_VIEW_NUM; index < end; ++index) {
        m_DispCardDataList.push_back(index);
        SpriteHandle& handle = m_CardSpriteInstanceList[index];
        // A picture requested on an earlier visit to this page is used again. The others are
        // requested here, so pages that are not opened cost no loading.
        if (handle) continue;
        const std::string path =
            CardListDBMgr::GetCardImagePath(m_CardDataList[index].CardID, CARD_IMAGE_TYPE::_LIST);
        handle = QelEngineBase::QelPackageLoader::I()->LoadSpriteAsync(ASSET_PATH(path, false));
    }
}

void CardSetScript::DispCardList() {
    for (int place = 0; place < CARD_VIEW_NUM; ++place) {
        // m_Cards needs ten entries even when the page is short, since the unused cells are
        // reached here to be hidden.
        Cmn2DScript& cell = *m_Cards.at(place);
        const bool isUsed = place < std::ssize(m_DispCardDataList);
        cell.Node()->SetActive(isUsed);
        if (!isUsed) continue;

        const int index = m_DispCardDataList[place];
        m_Cards_Script.at(place)->SetRare(IsRare(m_CardDataList[index]));
        m_Cards_Script.at(place)->SetDisp(m_CardDataList[index].isScanned);
        // The picture may still be loading when the cell receives it.
        cell.SetCardSpriteInstance(m_CardSpriteInstanceList[index]);
        cell.In();
    }
    m_Arrow_Next->SetActive(m_PageCount < m_PageMax);
    m_Arrow_Prev->SetActive(m_PageCount > 0);
    m_PageText.at(0)->SetText(std::to_string(m_PageCount + 1));
    m_PageText.at(1)->SetText(std::to_string(m_PageMax + 1));
}

void CardSetScript::DestroyCardTexture() {
    for (SpriteHandle& handle : m_CardSpriteInstanceList) {
        // Cards whose page was not shown have null handles. They are left out, so
        // DisposeRetiredTextures can use its entries without a check.
        if (handle) m_RetiredTextures.push_back(std::move(handle));
    }
    m_CardSpriteInstanceList.clear();
    DisposeRetiredTextures();
}

void CardSetScript::DisposeRetiredTextures() {
    // The test disposes of a loaded picture and has it erased in the same pass, so none is
    // disposed of twice. One still loading stays for a later call.
    std::erase_if(m_RetiredTextures, [](const SpriteHandle& handle) {
        if (!handle->IsLoadEnd()) return false;
        handle->Dispose();
        return true;
    });
}

void CardSetScript::TurnPage(int pages) {
    // Pages do not wrap round. A turn past either end does nothing and makes no sound.
    if (m_PageCount + pages < 0 || m_PageCount + pages > m_PageMax) return;
    m_PageCount += pages;
    PlayPageSound();
    MakeDispCardList();
    DispCardList();
}

// Filter and sort

void CardSetScript::OnClick_SaerchButton() {
    // This drops choices that were made in the panel but not searched for.
    for (const FilterInfo& filter : m_FilterList)
        filter.DropDownList->SetValue(m_FilterValue[filter.categorie]);
    Base2D::In2D(m_CardFilter);
}

void CardSetScript::OnClick_Search() {
    // The positions are stored for the next opening of the panel. The list itself is built from
    // the dropdowns.
    for (const FilterInfo& filter : m_FilterList)
        m_FilterValue[filter.categorie] = filter.DropDownList->Value();
    Base2D::Out2D(m_CardFilter);
    RebuildList();
}

void CardSetScript::OnClick_SearchReset() {
    // Just the dropdowns move. The list and the stored positions stay until a search.
    for (const FilterInfo& filter : m_FilterList) filter.DropDownList->SetValue(0);
}

void CardSetScript::OnClick_CloseSearch() {
    Base2D::Out2D(m_CardFilter);
}

void CardSetScript::OnClick_SortButton() {
    m_IsSortAsending = !m_IsSortAsending;
    m_SortButton->ChangeSort(m_IsSortAsending);
    // The rebuild also returns to the first page.
    RebuildList();
}

// The detail

void CardSetScript::OnClick_CardInfo(int idx) {
    // Turns the cell's place into an index in the whole list, from which StepDetail can go on past
    // the page. A place beyond a short page's cards makes at() throw.
    m_DetallIdx = m_DispCardDataList.at(idx);
    m_CardDetall_Script->ChangeTexture(m_CardDataList[m_DetallIdx]);
    m_CardDetall_Script->In2D();
}

void CardSetScript::OnClick_CardInfoClose() {
    m_CardDetall_Script->Out2D();
}

void CardSetScript::StepDetail(int direction) {
    const int count = static_cast<int>(m_CardDataList.size());
    for (int steps = 1; steps <= count; ++steps) {
        // Adding count keeps the sum from going negative: with 5 cards, one step back from index 0
        // gives (0 + 5 - 1) % 5 = 4. The last step comes back to the present card, so a sole
        // scanned card is shown again. If none is scanned, nothing changes. An empty list never
        // reaches the division.
        const int index = (m_DetallIdx + count + steps * direction) % count;
        if (!m_CardDataList[index].isScanned) continue;
        m_DetallIdx = index;
        m_CardDetall_Script->ChangeTexture(m_CardDataList[index]);
        PlayPageSound();
        m_Flick_Delay = FLICK_DELAY;
        return;
    }
}

void CardSetScript::ReadFlick() {
    if (!m_IsEnableFlick) return;
    // Input waits until the delay has run down to 0. Without it, a flick reported for several
    // frames would turn a page in each of them.
    m_Flick_Delay = std::clamp(m_Flick_Delay - engine::FrameClock::Delta(), 0.0f, FLICK_DELAY);
    if (m_Flick_Delay > 0.0f) return;

    using enum GameInput::FlickDirection;
    const GameInput::FlickDirection flick = GameInput::I()->NowFlick();
    if (m_CardDetall_Script->IsProd()) {
        // With the detail up, a flick down goes to the next scanned card and a flick up to the one
        // before. The page behind it does not follow.
        if (flick == UP || flick == DOWN) StepDetail(flick == DOWN ? 1 : -1);
        if (flick != TAP) return;
        m_CardDetall_Script->OnClick_Reverse();
        m_Flick_Delay = FLICK_DELAY;
    } else if (!m_CardFilter->IsProd() && (flick == LEFT || flick == RIGHT)) {
        // A flick to the left brings the next page. Flicks turn no pages while the filter panel is
        // up.
        TurnPage(flick == LEFT ? 1 : -1);
        m_Flick_Delay = FLICK_DELAY;
    }
}
