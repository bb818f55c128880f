/*
 * Fills lists of images and labels from card, character, creature, stamp and series data. The
 * ChangeTexture methods look up database rows for the texts, build picture paths from keys, and
 * hand both to helpers that skip null entries. A card call shows the card itself and then passes
 * on to the character and creature calls. The card picture can instead come from a shared sprite
 * handle, which a routine polls until it has loaded. That handle and routine are what Dispose has
 * to release here.
 */
#include "ui2d/display/Cmn2DScript.h"

#include <fmt/format.h>

#include "app/GameArchive.h"
#include "cards/database/CardListDBMgr.h"
#include "content/loader/TypedInstances.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sound/SoundManager.h"
#include "sound/SoundNo.h"
#include "ui2d/overlays/Common2DMgr.h"
#include "ui2d/text/RichTextLabel_Extensions.h"

using namespace engine;
using namespace QelEngineBase;

namespace {

constexpr std::string_view kPictures = "2D/Textures/Cmn2D";
// Stands for "no value" in the data and in the default toy codes, and is also the file name of the
// series icon used when no filter matches.
constexpr std::string_view kNone = "NONE";
constexpr CHAR_NO kRainbowCharacter{105};

/// Null until the common resources are loaded.
Common2DMgr* Overlays() {
    return GameArchive::I()->Common2DMgr();
}

// Callers test the result for null before they read a column.
SharedRow RowOf(DB_TBL_NAME table, const std::string& value) {
    return CardListDBMgr::I()->GetValue2ListData(table, value);
}

/// Nothing for "NONE" and for an empty text.
std::optional<std::string> Given(const std::string& value) {
    if (value.empty() || value == kNone) return std::nullopt;
    return value;
}

/// Nothing for no toy code or an unknown one. A toy of no creature gives "NONE" or an empty number, which is
/// shown like any other.
std::optional<std::string> NadrelOf(const std::string& toyCode) {
    // Given filters out "NONE" and empty codes first, so the default arguments of
    // ChangeTexture_CharNo lead to no lookup.
    const SharedRow toy = Given(toyCode) ? RowOf(DB_TBL_NAME::TOY_CODE, toyCode) : nullptr;
    if (!toy) return std::nullopt;
    return toy->Text("NadrelNo");
}

void SetSprites(const Base2D::Refs<Image>& images, const std::shared_ptr<Sprite>& sprite) {
    for (Image* image : images) {
        if (image) image->SetSprite(sprite);
    }
}

// A template because the character names use RubyLabel while the other lists use RichTextLabel.
template <class Label>
void SetTexts(const Base2D::Refs<Label>& labels, std::string_view text) {
    for (Label* label : labels) {
        if (label) RichTextLabel_Extensions::TrySetText(*label, text);
    }
}

// A number without a row leaves both lists with the texts they had.
void SetNadrelTexts(const std::string& nadrelNo, const Base2D::Refs<RichTextLabel>& names,
                    const Base2D::Refs<RichTextLabel>& readings) {
    const SharedRow nadrel = RowOf(DB_TBL_NAME::NADREL, nadrelNo);
    if (!nadrel) return;
    SetTexts(names, nadrel->Text("Name"));
    SetTexts(readings, nadrel->Text("Ruby"));
}

void SetActive(const Base2D::Refs<SceneNode>& nodes, bool active) {
    for (SceneNode* node : nodes) {
        if (node) node->SetActive(active);
    }
}

// Switches the node that carries the image, so whatever else sits on that node goes with it.
void SetActive(const Base2D::Refs<Image>& images, bool active) {
    for (const Image* image : images) {
        if (image) image->Node()->SetActive(active);
    }
}

}  // namespace

void Cmn2DScript::Reflect(Type<Cmn2DScript>& type) {
    type.Base<AnimatedCockpit>();
    type.Field("m_DefaultCard", &Cmn2DScript::m_DefaultCard);
    type.Field("m_CardImageList", &Cmn2DScript::m_CardImageList);
    type.Field("m_CardDetailFImageList", &Cmn2DScript::m_CardDetailFImageList);
    type.Field("m_CardDetailBImageList", &Cmn2DScript::m_CardDetailBImageList);
    type.Field("m_CardTextList", &Cmn2DScript::m_CardTextList);
    type.Field("m_CardBlankImageList", &Cmn2DScript::m_CardBlankImageList);
    type.Field("m_CharaRndImageList", &Cmn2DScript::m_CharaRndImageList);
    type.Field("m_CharaBustImageList", &Cmn2DScript::m_CharaBustImageList);
    type.Field("m_CharaTextList", &Cmn2DScript::m_CharaTextList);
    type.Field("m_CharaMaterialNadrel1ImageList", &Cmn2DScript::m_CharaMaterialNadrel1ImageList);
    type.Field("m_Nadrel1TextList", &Cmn2DScript::m_Nadrel1TextList);
    type.Field("m_Nadrel1RubyTextList", &Cmn2DScript::m_Nadrel1RubyTextList);
    type.Field("m_CharaMaterialNadrel2ImageList", &Cmn2DScript::m_CharaMaterialNadrel2ImageList);
    type.Field("m_Nadrel2TextList", &Cmn2DScript::m_Nadrel2TextList);
    type.Field("m_Nadrel2RubyTextList", &Cmn2DScript::m_Nadrel2RubyTextList);
    type.Field("m_NadrelIconImageList", &Cmn2DScript::m_NadrelIconImageList);
    type.Field("m_NadrelDetailIconImageList", &Cmn2DScript::m_NadrelDetailIconImageList);
    type.Field("m_NadrelTextList", &Cmn2DScript::m_NadrelTextList);
    type.Field("m_NadrelRubyTextList", &Cmn2DScript::m_NadrelRubyTextList);
    type.Field("m_StampIconImageList", &Cmn2DScript::m_StampIconImageList);
    type.Field("m_StampFullImageList", &Cmn2DScript::m_StampFullImageList);
    type.Field("m_StampTextList", &Cmn2DScript::m_StampTextList);
    type.Field("m_SeriesIconImageList", &Cmn2DScript::m_SeriesIconImageList);
    type.Field("m_NadrelScanText", &Cmn2DScript::m_NadrelScanText);
    type.Field("m_RainbowCardImageList", &Cmn2DScript::m_RainbowCardImageList);
    type.Field("m_BGImage", &Cmn2DScript::m_BGImage);
    type.Method("OnClick_PlaySE_SelectButton", &Cmn2DScript::OnClick_PlaySE_SelectButton);
    type.Method("OnClick_PlaySE_PopupButton", &Cmn2DScript::OnClick_PlaySE_PopupButton);
    type.Method("OnClick_PlaySE_SkipButton", &Cmn2DScript::OnClick_PlaySE_SkipButton);
    type.Method("PlaySE_0007", &Cmn2DScript::PlaySE_0007);
    type.Method("PlaySE_0008", &Cmn2DScript::PlaySE_0008);
    type.Method("PlaySE_0009", &Cmn2DScript::PlaySE_0009);
}

// Resets what a previous use may have left: the skip sound can play again, and the rainbow
// decoration is off until ShowRainbow asks for it.
void Cmn2DScript::InitOriginal() {
    AnimatedCockpit::InitOriginal();
    m_IsClickSkipButton = false;
    SetActive(m_RainbowCardImageList, false);
}

void Cmn2DScript::Dispose() {
    AnimatedCockpit::Dispose();
    // The member is emptied before the handle is disposed of, so a second Dispose finds null and
    // does nothing here.
    if (const auto instance = std::exchange(m_Instance, nullptr)) instance->Dispose();
    std::exchange(m_CardRoutine, {}).Stop();
}

// Pictures

void Cmn2DScript::AsyncLoadTexs(const Images& list, std::string_view folderKey, std::string_view uniqueKey,
                                std::string_view fileKey, std::string_view addKey) {
    // Set before the load is requested, so the placeholder cannot cover a finished picture.
    // Without the overlays or their sprite, the images keep what they show until the load is
    // through.
    if (Overlays() && Overlays()->CmnItemLoading_00()) SetSprites(list, Overlays()->CmnItemLoading_00());
    // Folder "STAMP_ICON" with unique key "7" gives STAMP_ICON/STAMP_ICON_7.png. With file key
    // "tolvan_icon_02" and added key "00", folder "CHARA_RND" gives
    // CHARA_RND/tolvan_icon_02_7_00.png.
    std::string name = fmt::format("{}_{}", fileKey.empty() ? folderKey : fileKey, uniqueKey);
    // An added key counts only together with a file key; alone it is ignored.
    if (!fileKey.empty() && !addKey.empty()) name += fmt::format("_{}", addKey);
    AsyncLoadChangeTexs(list, fmt::format("{}/{}/{}.png", kPictures, folderKey, name));
}

// Cards

void Cmn2DScript::ChangeTexture_Barcode(const ST_CARD_INFO& _data) {
    ShowCard(CardListDBMgr::GetCardImagePath(_data.CardID, CARD_IMAGE_TYPE::_LIST),
             CardListDBMgr::GetCardImagePath(_data.CardID, CARD_IMAGE_TYPE::_FRONT), _data.CardReverse,
             _data.CardTheme, _data.Name);
    ChangeTexture_CharNo(static_cast<CHAR_NO>(_data.CharNo));
    // This record has a flag for an inactive creature. When it is set, the creature lists are not
    // touched and keep their earlier content.
    if (!_data.isNotActNadrel) ChangeTexture_Nadrel(_data.NadrelNo);
}

// Works like the overload above, but a row may lack values: a missing or zero CharNo skips the
// character, and a NadrelNo of "NONE" skips the creature. The skipped lists are not cleared.
void Cmn2DScript::ChangeTexture_Barcode(const ResultRow& _data) {
    ShowCard(CardListDBMgr::GetCardImagePath(_data, CARD_IMAGE_TYPE::_LIST),
             CardListDBMgr::GetCardImagePath(_data, CARD_IMAGE_TYPE::_FRONT), _data.Text("CardReverse"),
             _data.Text("CardTheme"), _data.Text("Name"));
    if (const int charNo = _data.FindInt("CharNo").value_or(0))
        ChangeTexture_CharNo(static_cast<CHAR_NO>(charNo));
    if (_data.Text("NadrelNo") != kNone) ChangeTexture_Nadrel(_data.Text("NadrelNo"));
}

void Cmn2DScript::ShowCard(std::string_view listPath, std::string_view frontPath, const std::string& reverse,
                           const std::string& theme, std::string_view name) {
    AsyncLoadChangeTexs(m_CardImageList, listPath, m_DefaultCard);
    AsyncLoadChangeTexs(m_CardDetailFImageList, frontPath, m_DefaultCard);
    const std::string back = CardListDBMgr::I()->GetCardReverseImagePath(reverse);
    // An empty path means there is no back picture to load, and the back images stay as they are.
    if (!back.empty()) AsyncLoadChangeTexs(m_CardDetailBImageList, back, m_DefaultCard);
    AsyncLoadChangeTexs(m_CardBlankImageList, CardListDBMgr::I()->GetCardThemeImagePath(theme));
    SetTexts(m_CardTextList, name);
}

void Cmn2DScript::SetCardSpriteInstance(std::shared_ptr<QelSpriteInstance> instance) {
    m_Instance = std::move(instance);
    if (!m_Instance) return;
    // The placeholder replaces the old card at once, so the previous picture is not taken for the
    // new one during the load.
    SetSprites(m_CardImageList, m_DefaultCard);
    // The earlier routine must end first, or an older handle that loads late would overwrite the
    // newer card's picture.
    std::exchange(m_CardRoutine, {}).Stop();
    // On an inactive or disabled component no routine is started, and the placeholder stays.
    if (IsActiveAndEnabled()) m_CardRoutine = StartRoutine(ShowCardWhenLoaded(m_Instance));
}

// Takes its own share of the handle, so the object stays alive across the frames even if
// m_Instance is replaced meanwhile.
Routine Cmn2DScript::ShowCardWhenLoaded(std::shared_ptr<QelSpriteInstance> instance) {
    while (!instance->IsLoadEnd()) {
        // A handle disposed of before it has loaded ends the wait here, and the images are left
        // alone.
        if (instance->DisposedValue()) co_return;
        co_yield NextFrame{};
    }
    // A load that ends without a sprite leaves the placeholder in view.
    if (const auto sprite = instance->GetSubstance()) SetSprites(m_CardImageList, sprite);
}

// Characters

void Cmn2DScript::ChangeTexture_CharNo(CHAR_NO _charNo, const std::string& _toyCode1Str,
                                       const std::string& _toyCode2Str, bool isRainbowZelmerk) {
    // The character pictures are filed under the TolvanId from the master data, not under the
    // character number itself.
    const std::string tolvanId = GameArchive::I()->MasterDataMgr().GetCardDataCharNo(_charNo).TolvanId;
    AsyncLoadTexs(m_CharaRndImageList, "CHARA_RND", tolvanId, "tolvan_icon_02", "00");
    AsyncLoadTexs(m_CharaBustImageList, "CHARA_BUST", tolvanId);
    if (const SharedRow character = CardListDBMgr::I()->GetCharaListData(_charNo)) {
        SetTexts(m_CharaTextList, character->Text("Name"));
    }
    // Each toy code is first turned into a creature number. A code that yields none leaves that
    // creature's icons and texts unchanged, which is what a card call gets, since it passes no
    // codes.
    ShowMaterial(NadrelOf(_toyCode1Str), m_CharaMaterialNadrel1ImageList, m_Nadrel1TextList,
                 m_Nadrel1RubyTextList);
    ShowMaterial(NadrelOf(_toyCode2Str), m_CharaMaterialNadrel2ImageList, m_Nadrel2TextList,
                 m_Nadrel2RubyTextList);
    // Without the flag the decoration and the two creatures keep their present visibility; a call
    // with the flag sets both ways, so it also undoes an earlier rainbow.
    if (isRainbowZelmerk) ShowRainbow(_charNo == kRainbowCharacter);
}

// Takes creature numbers directly, so unlike ChangeTexture_CharNo it needs no toy code lookup.
// Each of the two is handled on its own, and one may be given without the other.
void Cmn2DScript::ShowMaterials(const std::string& nadrelNo1, const std::string& nadrelNo2) {
    ShowMaterial(Given(nadrelNo1), m_CharaMaterialNadrel1ImageList, m_Nadrel1TextList, m_Nadrel1RubyTextList);
    ShowMaterial(Given(nadrelNo2), m_CharaMaterialNadrel2ImageList, m_Nadrel2TextList, m_Nadrel2RubyTextList);
}

void Cmn2DScript::ShowMaterial(const std::optional<std::string>& nadrelNo, const Images& icons,
                               const Labels& names, const Labels& readings) {
    if (!nadrelNo) return;
    AsyncLoadTexs(icons, "NADREL_ICON", *nadrelNo);
    SetNadrelTexts(*nadrelNo, names, readings);
}

void Cmn2DScript::ShowRainbow(bool isRainbow) {
    // The set-up switches the decoration off, so it must not come later.
    Prepare();
    SetActive(m_RainbowCardImageList, isRainbow);
    // The decoration and the creature icons are exclusive: one is switched on exactly when the
    // other is switched off.
    SetActive(m_CharaMaterialNadrel1ImageList, !isRainbow);
    SetActive(m_CharaMaterialNadrel2ImageList, !isRainbow);
    if (m_NadrelScanText) m_NadrelScanText->SetActive(!isRainbow);
}

// Creatures, stamps and series

void Cmn2DScript::ChangeTexture_Nadrel(const std::string& _nadrelStr) {
    // The icons are requested even for a number the table does not know; only the texts depend on
    // finding its row.
    AsyncLoadTexs(m_NadrelIconImageList, "NADREL_ICON", _nadrelStr);
    AsyncLoadTexs(m_NadrelDetailIconImageList, "NADREL_DETAIL_ICON", _nadrelStr);
    SetNadrelTexts(_nadrelStr, m_NadrelTextList, m_NadrelRubyTextList);
}

void Cmn2DScript::ChangeTexture_Stamp(const std::string& _stampStr) {
    AsyncLoadTexs(m_StampIconImageList, "STAMP_ICON", _stampStr);
    AsyncLoadTexs(m_StampFullImageList, "STAMP_FULL", _stampStr);
    if (const SharedRow stamp = RowOf(DB_TBL_NAME::STAMP, _stampStr))
        SetTexts(m_StampTextList, stamp->Text("Name"));
}

void Cmn2DScript::ChangeTexture_Series(int _seriesIdx) {
    std::vector<ST_FILLTER_INFO> filters;
    // If the filter list cannot be had, the present icon stays.
    if (!CardListDBMgr::I()->GetFillterList(DB_TBL_NAME::SERIES, filters)) return;
    std::string_view series = kNone;
    for (const ST_FILLTER_INFO& filter : filters) {
        // Compares the filter's own number, not its index in the vector. The loop runs to the end,
        // so the last of several equal numbers would win.
        if (filter.FilterNo == _seriesIdx) series = filter.Value;
    }
    // Series files carry no folder prefix in their names, so the path is built here and not by
    // AsyncLoadTexs. An index that matches nothing loads SERIES_ICON/NONE.png.
    AsyncLoadChangeTexs(m_SeriesIconImageList, fmt::format("{}/SERIES_ICON/{}.png", kPictures, series));
}

// Sounds

void Cmn2DScript::OnClick_PlaySE_SelectButton() {
    // Before the common resources are loaded there are no overlays, and the click stays silent.
    if (Overlays()) Overlays()->PLOX_SE_0001()->Play();
}

void Cmn2DScript::OnClick_PlaySE_PopupButton() {
    if (Overlays()) Overlays()->PLOX_SE_0002()->Play();
}

void Cmn2DScript::OnClick_PlaySE_SkipButton() {
    // The exchange returns the old flag and sets it in one step, so a double click plays one
    // sound. InitOriginal clears the flag.
    if (!std::exchange(m_IsClickSkipButton, true)) OnClick_PlaySE_SelectButton();
}

void Cmn2DScript::PlaySE_0007() {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0007);
}

void Cmn2DScript::PlaySE_0008() {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0008);
}

void Cmn2DScript::PlaySE_0009() {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0009);
    // Stops the running voice first, so that it does not overlap with the one picked next.
    SoundManager::I()->StopVoice();
    SoundManager::I()->PlayVoiceRandom(SoundNo::PLOX_VOICE_0035, SoundNo::PLOX_VOICE_0036, false);
}
