/*
 * Plays the belt's animation and shows the pair's cards on it. ChangeTexture comes first, as it
 * requests the images and settles from the two belt colours which clip Swivlon will play. The
 * entry clip gives way to the input wait clip; Swivlon and Rainbow then start their clips, each
 * under its own job, which falls back to the loop job at the clip's end. The sound methods are
 * registered by name in Reflect, so that they can be called by that name.
 */
#include "cards/scan/BeltScan_R05_00Script.h"

#include "cards/database/CardListDBMgr.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "sound/SoundManager.h"

using namespace engine;
using QelEngineBase::SoundManager;

// Both jobs run the same function, but the separate names tell the two phases apart.
const Base2D::JobFunc BeltScan_R05_00Script::kSwivlonJob{"Swivlon", &BeltScan_R05_00Script::Job_PlayToEnd};
const Base2D::JobFunc BeltScan_R05_00Script::kRainbowJob{"Rainbow", &BeltScan_R05_00Script::Job_PlayToEnd};

void BeltScan_R05_00Script::Reflect(Type<BeltScan_R05_00Script>& type) {
    using Self = BeltScan_R05_00Script;
    type.Base<AnimatedCockpit>();
    type.Field("m_InputWaitName", &Self::m_InputWaitName);
    type.Field("m_SwivlonName", &Self::m_SwivlonName);
    type.Field("m_SwivlonSameColorName", &Self::m_SwivlonSameColorName);
    type.Field("m_SwivlonWhiteColorName", &Self::m_SwivlonWhiteColorName);
    type.Field("m_RainbowName", &Self::m_RainbowName);
    type.Field("m_DefaultCard", &Self::m_DefaultCard);
    type.Field("m_CardL_B", &Self::m_CardL_B);
    type.Field("m_CardL_F", &Self::m_CardL_F);
    type.Field("m_CardR_B", &Self::m_CardR_B);
    type.Field("m_CardR_F", &Self::m_CardR_F);
    type.Field("m_EF_CL_List", &Self::m_EF_CL_List);
    type.Field("m_EF_CR_List", &Self::m_EF_CR_List);
    type.Field("m_EF_L_List", &Self::m_EF_L_List);
    type.Field("m_EF_R_List", &Self::m_EF_R_List);
    type.Method("PlaySE_0010", &Self::PlaySE_0010);
    type.Method("PlaySE_0011", &Self::PlaySE_0011);
    type.Method("PlaySE_0012", &Self::PlaySE_0012);
    type.Method("PlaySE_0013", &Self::PlaySE_0013);
    type.Method("PlaySE_0014", &Self::PlaySE_0014);
    type.Method("PlayVoice_NadrelL", &Self::PlayVoice_NadrelL);
    type.Method("PlayVoice_NadrelR", &Self::PlayVoice_NadrelR);
}

void BeltScan_R05_00Script::InitOriginal() {
    AnimatedCockpit::InitOriginal();
    for (const std::string& state : {m_InName, m_InputWaitName, m_SwivlonName, m_SwivlonSameColorName,
                                     m_SwivlonWhiteColorName, m_RainbowName, m_OutName}) {
        // Each state is registered under its own name, which is what Play is given later.
        AddAnimatorState(state, state);
    }
}

void BeltScan_R05_00Script::ChangeTexture(const ResultRow& dataL, const ResultRow& dataR,
                                          const std::string& stamp) {
    // Kept for PlaySE_0014, which picks its sound by it. BeltScanSetScript passes "NONE" for a
    // pair without a stamp.
    m_StampInfo = CardListDBMgr::I()->GetStampInfo(stamp);
    ShowCard(dataL, m_CardL_B, m_CardL_F);
    ShowCard(dataR, m_CardR_B, m_CardR_F);
    const std::string colorL = ShowColor(dataL, m_EF_CL_List, m_EF_L_List);
    const std::string colorR = ShowColor(dataR, m_EF_CR_List, m_EF_R_List);
    // RED and BLUE give NORMAL, RED twice gives SAME, and WHITE twice gives SAME_WHITE. The
    // colours' names are compared, not their numbers.
    if (colorL != colorR) {
        m_SwivlonType = SWIVLON_TYPE::NORMAL;
    } else {
        m_SwivlonType = colorL == "WHITE" ? SWIVLON_TYPE::SAME_WHITE : SWIVLON_TYPE::SAME;
    }
}

void BeltScan_R05_00Script::ShowCard(const ResultRow& card, const Images& backs, const Images& fronts) {
    const std::string back = CardListDBMgr::I()->GetCardReverseImagePath(card.Text("CardReverse"));
    // An empty path starts no load, and the backs stay as they are; the front is requested in
    // either case.
    if (!back.empty()) AsyncLoadChangeTexs(backs, back, m_DefaultCard);
    AsyncLoadChangeTexs(fronts, CardListDBMgr::GetCardImagePath(card, CARD_IMAGE_TYPE::_FRONT),
                        m_DefaultCard);
}

std::string BeltScan_R05_00Script::ShowColor(const ResultRow& card, const Images& orbs,
                                             const Images& bursts) {
    CardListDBMgr& db = *CardListDBMgr::I();
    // Takes two lookups: the creature names its colour, and the colour's row holds the number that
    // the file names need.
    std::string name = db.GetFillterInfo(DB_TBL_NAME::NADREL, card.Text("NadrelNo")).BeltEFColor;
    const SharedRow color = db.GetValue2ListData(DB_TBL_NAME::BELT_EF_COLOR, name);
    if (!color) {
        Log::Error("The creature {} has no belt colour.", card.Text("NadrelNo"));
        return {};
    }
    const auto pathOf = [&](std::string_view file) {
        // Pads the text of Enum on the left with zeros: 3 gives BELT_EF_COLOR_03.png, and 12 stays
        // 12.
        return fmt::format("2D/Textures/Cmn2D/BELT_EF_COLOR/{}_{:0>2}.png", file, color->Text("Enum"));
    };
    AsyncLoadChangeTexs(orbs, pathOf("BELT_EF_CN_COLOR"));
    AsyncLoadChangeTexs(bursts, pathOf("BELT_EF_COLOR"));
    return name;
}

void BeltScan_R05_00Script::Swivlon() {
    switch (m_SwivlonType) {
        case SWIVLON_TYPE::NORMAL: Play(m_SwivlonName); break;
        case SWIVLON_TYPE::SAME: Play(m_SwivlonSameColorName); break;
        case SWIVLON_TYPE::SAME_WHITE: Play(m_SwivlonWhiteColorName); break;
    }
    SoundManager::I()->StopSE(SoundNo::PLOX_SE_0035);
    ChangeJob(kSwivlonJob);
}

void BeltScan_R05_00Script::Rainbow() {
    Play(m_RainbowName);
    ChangeJob(kRainbowJob);
}

void BeltScan_R05_00Script::Job_In() {
    if (!IsAnimationEnd()) return;
    // The waiting clip is started here once, as the job changes in the same step.
    Play(m_InputWaitName);
    ChangeJob(m_Job_Loop);
}

void BeltScan_R05_00Script::Job_PlayToEnd() {
    if (IsAnimationEnd()) ChangeJob(m_Job_Loop);
}

void BeltScan_R05_00Script::PlaySE_0010() {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0010);
}

void BeltScan_R05_00Script::PlaySE_0011() {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0011);
}

void BeltScan_R05_00Script::PlaySE_0012() {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0012);
}

void BeltScan_R05_00Script::PlaySE_0013() {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0013);
}

void BeltScan_R05_00Script::PlaySE_0014() {
    // TYPE_01 and TYPE_02 replace this default, and other types keep it. The type comes from the
    // last ChangeTexture, which must therefore have run for the present pair.
    int fanfare = SoundNo::PLOX_SE_0014;
    if (m_StampInfo.SwivlonType == "TYPE_01") fanfare = SoundNo::PLOX_SE_0046;
    if (m_StampInfo.SwivlonType == "TYPE_02") fanfare = SoundNo::PLOX_SE_0038;
    SoundManager::I()->PlaySE(fanfare);
}

void BeltScan_R05_00Script::PlayVoice_NadrelL() {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0034, true);
}

void BeltScan_R05_00Script::PlayVoice_NadrelR() {
    // The left sound stops before the right one starts, so the two do not overlap; Swivlon in turn
    // stops the right one.
    SoundManager::I()->StopSE(SoundNo::PLOX_SE_0034);
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0035, true);
}
