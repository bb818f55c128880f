/*
 * Shows the stamp that two cards make, along with the cards' fronts, and plays its voice and then
 * a riff. ChangeTexture has to run before the In, because the record that it stores in m_StampInfo
 * decides which voice InOriginal starts and which riff Job_In plays. The loop job begins when
 * Job_In has finished, or at once through PlayGet.
 */
#include "cards/scan/BeltSuccess2D_R05_00Script.h"

#include <fmt/format.h>

#include "app/GameArchive.h"
#include "cards/database/CardListDBMgr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sound/SoundManager.h"
#include "ui2d/overlays/Common2DMgr.h"
#include "ui2d/text/RichTextLabel_Extensions.h"

using namespace engine;
using QelEngineBase::SoundManager;

void BeltSuccess2D_R05_00Script::Reflect(Type<BeltSuccess2D_R05_00Script>& type) {
    using Self = BeltSuccess2D_R05_00Script;
    type.Base<AnimatedCockpit>();
    type.Field("m_GetName", &Self::m_GetName);
    type.Field("m_CanvasGroup", &Self::m_CanvasGroup);
    type.Field("m_StampFullImageList", &Self::m_StampFullImageList);
    type.Field("m_StampTextList", &Self::m_StampTextList);
    type.Field("m_DefaultCard", &Self::m_DefaultCard);
    type.Field("m_CardL_F", &Self::m_CardL_F);
    type.Field("m_CardR_F", &Self::m_CardR_F);
}

void BeltSuccess2D_R05_00Script::InitOriginal() {
    AnimatedCockpit::InitOriginal();
    AddAnimatorState(m_InName, m_InName);
    AddAnimatorState(m_GetName, m_GetName);
}

void BeltSuccess2D_R05_00Script::ChangeTexture(const ResultRow& dataL, const ResultRow& dataR,
                                               const std::string& stamp) {
    m_StampInfo = CardListDBMgr::I()->GetStampInfo(stamp);
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(m_StampInfo.isStamp ? 1.0f : 0.0f);
    AsyncLoadChangeTexs(m_CardL_F, CardListDBMgr::GetCardImagePath(dataL, CARD_IMAGE_TYPE::_FRONT),
                        m_DefaultCard);
    AsyncLoadChangeTexs(m_CardR_F, CardListDBMgr::GetCardImagePath(dataR, CARD_IMAGE_TYPE::_FRONT),
                        m_DefaultCard);
    ChangeTexture_Stamp(stamp, m_StampInfo.isStamp);
}

void BeltSuccess2D_R05_00Script::ChangeTexture_Stamp(const std::string& stampStr, bool isStamp) {
    // A row that is only a sound gets no full picture, but its name is still looked up. If the
    // table has no such row, the labels keep their text.
    if (isStamp) AsyncLoadTexs(m_StampFullImageList, "STAMP_FULL", stampStr);
    const SharedRow row = CardListDBMgr::I()->GetValue2ListData(DB_TBL_NAME::STAMP, stampStr);
    for (RichTextLabel* label : m_StampTextList) {
        if (label && row) RichTextLabel_Extensions::TrySetText(*label, row->Text("Name"));
    }
}

void BeltSuccess2D_R05_00Script::AsyncLoadTexs(const Refs<Image>& list, std::string_view key,
                                               std::string_view uniqueKey, std::string_view fileKey,
                                               std::string_view addKey) {
    // One further key alone is ignored. Key STAMP_FULL with unique key A gives
    // STAMP_FULL/STAMP_FULL_A.png; with file key F and add key B as well it gives
    // STAMP_FULL/F_A_B.png.
    const std::string name = fileKey.empty() || addKey.empty()
                                 ? fmt::format("{}_{}", key, uniqueKey)
                                 : fmt::format("{}_{}_{}", fileKey, uniqueKey, addKey);
    const Common2DMgr* overlays = GameArchive::I()->Common2DMgr();
    AsyncLoadChangeTexs(list, fmt::format("2D/Textures/Cmn2D/{}/{}.png", key, name),
                        overlays ? overlays->CmnItemLoading_00() : nullptr);
}

void BeltSuccess2D_R05_00Script::PlayGet() {
    Play(m_GetName);
    // Leaves the In job, so an In that has not finished no longer plays its riff over the Get
    // animation.
    ChangeJob(m_Job_Loop);
}

void BeltSuccess2D_R05_00Script::InOriginal() {
    AnimatedCockpit::InOriginal();
    // Ends a voice that is still running even if this stamp has none of its own.
    SoundManager::I()->StopVoice();
    if (HasVoice()) SoundManager::I()->PlayVoice(CardListDBMgr::GetBeltVoicePath("Stamp", m_StampInfo));
}

void BeltSuccess2D_R05_00Script::Job_In() {
    // HasVoice is asked first, so that for a stamp without a voice some other voice that is
    // playing can't hold up the In.
    if (!IsAnimationEnd() || (HasVoice() && SoundManager::I()->IsPlayingVoice())) return;
    int riff = SoundNo::PLOX_SE_0037;
    if (m_StampInfo.CallWaitType == "TYPE_01") riff = SoundNo::PLOX_SE_0047;
    if (m_StampInfo.CallWaitType == "TYPE_02") riff = SoundNo::PLOX_SE_0039;
    SoundManager::I()->PlaySE(riff);
    ChangeJob(m_Job_Loop);
}
