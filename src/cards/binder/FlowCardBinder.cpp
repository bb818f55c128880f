/*
 * Runs the hub scene as a chain of jobs: the hero is loaded and placed, the UI comes in, the
 * information dialog is shown if it has not been yet, and the boot file is fetched before the
 * buttons are released. The job then rests in UPDATE while the button handlers switch menus;
 * coming home or regaining focus there fetches the boot file again. If the previous flow was not
 * DOWNLOAD, the chain is cut short and the battle menu opens at once. Leaving starts a fade, and
 * the flow changes only when no fade is running.
 */
#include "cards/binder/FlowCardBinder.h"

#include "app/BootFile.h"
#include "app/FadeMgr.h"
#include "app/GameArchive.h"
#include "cards/binder/BeltSetScript.h"
#include "cards/binder/CardSetScript.h"
#include "cards/binder/DrawAnother.h"
#include "cards/database/CardListDBMgr.h"
#include "cards/scan/ScanSetScript.h"
#include "core/flow/FlowController.h"
#include "engine/base/Text.h"
#include "engine/device/Platform.h"
#include "engine/device/WebRequest.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "presentation/camera/MasterCameraManager.h"
#include "sound/SoundManager.h"
#include "sound/SoundNo.h"
#include "ui2d/layers/QelPipelineCameraUtil.h"
#include "ui2d/overlays/Common2DMgr.h"
#include "ui2d/text/RichTextLabel_Extensions.h"

namespace {

using QelEngineBase::SoundManager;
using Slot = FlowCardBinderObjectBinder;

constexpr CHAR_NO kHomeHero = CHAR_NO::VEGA;
constexpr float kFadeInSeconds = 1.0f;
constexpr float kFadeOutSeconds = 0.5f;

/// What outlives the scene.
struct BinderMemory {
    bool m_bFirstInfoDisp = false;  ///< The information has been shown in this run, or skipped offline.
};

BinderMemory& Memory() {
    return engine::Engine::Service<BinderMemory>();
}

engine::Ref<Common2DMgr> Overlays() {
    return GameArchive::I()->Common2DMgr();
}

void StackUICameras() {
    QelEngineBase::QelPipelineCameraUtil::AddFindUISetCamera(MasterCameraManager::I()->GetCamera());
}

void Reveal() {
    FadeMgr::FadeInStart(FadeMgr::PRIO::_TOP, kFadeInSeconds);
    Base2D::Out2D(Overlays()->CockpitLoading());
}

}  // namespace

void FlowCardBinder::ST_BLOWING_TEXT::Reflect(engine::Type<ST_BLOWING_TEXT>& type) {
    type.Field("BlowingText", &ST_BLOWING_TEXT::BlowingText);
}

void FlowCardBinder::Reflect(engine::Type<FlowCardBinder>& type) {
    type.Base<FlowBaseSeal>();
    type.Field("m_BlowingTextList", &FlowCardBinder::m_BlowingTextList);
    type.Field("m_text", &FlowCardBinder::m_text);
    type.Method("OnClick_MenuButton", &FlowCardBinder::OnClick_MenuButton);
    type.Method("OnClick_BackOldMenuButton", &FlowCardBinder::OnClick_BackOldMenuButton);
    type.Method("OnClick_Home_UIHidden", &FlowCardBinder::OnClick_Home_UIHidden);
    type.Method("OnClick_Home_RawImage", &FlowCardBinder::OnClick_Home_RawImage);
    type.Method("OnClick_OpenOfficialSite", &FlowCardBinder::OnClick_OpenOfficialSite);
    type.Method("OnClick_TitleBack", &FlowCardBinder::OnClick_TitleBack);
    type.Method("OnClick_Battle", &FlowCardBinder::OnClick_Battle);
    type.Method("OnClick_PlaySE_SelectButton", &FlowCardBinder::OnClick_PlaySE_SelectButton);
    type.Method("OnClick_PlaySE_PopupButton", &FlowCardBinder::OnClick_PlaySE_PopupButton);
}

FlowCardBinder::FlowCardBinder()
    : m_voiceTbl{SoundNo::PLOX_VOICE_0029, SoundNo::PLOX_VOICE_0030, SoundNo::PLOX_VOICE_0031} {}
FlowCardBinder::~FlowCardBinder() = default;

void FlowCardBinder::FlowAwake() {
    // FlowStart takes its scene references from this binder, so it has to be set before that runs.
    m_Binder = SceneObjectBinder<FlowCardBinderObjectBinder>();
    CardListDBMgr::I()->SetUpDB();
}

void FlowCardBinder::FlowStart() {
    MasterCameraManager::I()->SetActive(true);
    StackUICameras();

    m_CharaNode = m_Binder->Get(Slot::MODEL_NODE);
    m_ModelDisp = m_Binder->Get(Slot::MODEL_DISP);
    m_ButtonDisable = m_Binder->Get(Slot::BUTTON_DISABLE);
    m_Cmn2D_MenuButtons = m_Binder->Get<Base2D>(Slot::MENU_BUTTONS);
    // Walks the enum from SCAN to BATTLE, so the five button slots must stay adjacent in
    // OBJECT_BINDER. A slot put between them would be fetched as a menu button as well.
    for (int slot = Slot::MENU_BUTTON_SCAN; slot <= Slot::MENU_BUTTON_BATTLE; ++slot) {
        m_MenuButtonList.push_back(m_Binder->Get<CmnMenuButtonScript>(slot));
    }
    m_Cmn2D_HomeSet = m_Binder->Get<Base2D>(Slot::HOME_SET);
    m_Cmn2D_HomeBG = m_Binder->Get<Base2D>(Slot::HOME_BG);
    // The widgets that OnClick_Home_UIHidden takes away, the menu buttons among them. HOME_SET and
    // HOME_BG are not in this list and stay in view.
    for (const int slot : {Slot::MENU_BUTTONS, Slot::HOME_BLOWING, Slot::HOME_INFO_BUTTON,
                           Slot::HOME_UI_HIDDEN, Slot::HOME_SUB_MENU}) {
        m_HomeUIList.push_back(m_Binder->Get<Base2D>(slot));
    }
    m_HomeInfoNewIconGroup = m_Binder->Get<engine::CanvasGroup>(Slot::HOME_INFO_NEW_ICON);
    m_HomeInfoDialog = m_Binder->Get<Base2D>(Slot::HOME_INFO_DIALOG);
    m_ScanSet = m_Binder->Get<ScanSetScript>(Slot::SCAN_SET);
    m_Cmn2D_BattleSet = m_Binder->Get<Base2D>(Slot::BATTLE_SET);
    m_BeltSet = m_Binder->Get<BeltSetScript>(Slot::BELT_SET);
    m_CardSet = m_Binder->Get<CardSetScript>(Slot::CARD_SET);
}

void FlowCardBinder::FlowUpdate() {
    // The hero's loading also advances here. LOAD_WAIT can finish because m_DispMenuType starts as
    // HOME, and nothing changes it before the hero has been placed.
    if (m_DispMenuType == MENU_TYPE::HOME) m_HomeModel.Update();
}

void FlowCardBinder::OnFocus(bool focused) {
    // The exchange stores the new state on every call, and only a change from false to true counts
    // as regained. The UPDATE check keeps a return of focus from disturbing the opening steps, a
    // boot request under way or the way out.
    const bool isRegained = !std::exchange(m_OldFocus, focused) && focused;
    if (isRegained && CurrentJobno() == JOBNO::UPDATE && m_DispMenuType == MENU_TYPE::HOME) {
        ChangeJob(JOBNO::BOOT_LOAD);
    }
}

// Steps

void FlowCardBinder::FlowJob(JOBNO Jobno) {
    switch (Jobno) {
        // The node stays active through the opening steps, until AwaitBootFile or the return from
        // a battle switches it off.
        case JOBNO::INIT: m_ButtonDisable->SetActive(true); return ChangeJob(JOBNO::LOAD);
        case JOBNO::LOAD: m_HomeModel.Load(kHomeHero); return ChangeJob(JOBNO::LOAD_WAIT);
        case JOBNO::LOAD_WAIT:
            if (!m_HomeModel.IsLoadEnd()) return;
            m_HomeModel.Place(*m_CharaNode);
            // Picks the first line without its voice, as nobody has tapped the hero yet.
            LotBlowingText(false);
            return ChangeJob(JOBNO::UI_IN);
        case JOBNO::UI_IN: return BringUIIn();
        case JOBNO::UI_IN_WAIT: Reveal(); return ChangeJob(JOBNO::INFO_CHECK);
        case JOBNO::INFO_CHECK: return CheckInfo();
        case JOBNO::INFO_OPEN: Base2D::In2D(m_HomeInfoDialog); return ChangeJob(JOBNO::INFO_WAIT);
        case JOBNO::INFO_WAIT:
            if (!Base2D::IsProdEnd2D(m_HomeInfoDialog)) return;
            // Set only after the dialog's wait is over, so that later passes through CheckInfo in
            // this run go straight to the boot file.
            Memory().m_bFirstInfoDisp = true;
            return ChangeJob(JOBNO::BOOT_LOAD);
        case JOBNO::BOOT_LOAD: return RequestBootFile();
        case JOBNO::BOOT_WAIT: return AwaitBootFile();
        case JOBNO::END: return Leave();
        case JOBNO::UPDATE:
        // These two steps do nothing per frame. UPDATE is left through a button or regained focus,
        // and END_WAIT keeps Leave from running twice.
        case JOBNO::END_WAIT: return;
    }
}

void FlowCardBinder::BringUIIn() {
    m_NotPlaySE = false;
    SoundManager::I()->PlayBGM(SoundNo::PLOX_BGM_0002);
    // From DOWNLOAD the home menu is already the current one, so it is brought in directly.
    // OnClick_MenuButton would return early, since its type would equal m_DispMenuType.
    if (FLOW::DOWNLOAD == FlowController::I()->GetPrevFlowName()) {
        BringHomeIn();
        return ChangeJob(JOBNO::UI_IN_WAIT);
    }

    // Back from a battle.
    Base2D::In2D(m_Cmn2D_MenuButtons);
    // The switch below is not a tap, so its sound is held back once. Going from HOME to BATTLE
    // also takes the home menu out and leaves HOME as the menu to go back to.
    m_NotPlaySE = true;
    OnClick_MenuButton(MENU_TYPE::BATTLE);
    Reveal();
    m_ButtonDisable->SetActive(false);
    ChangeJob(JOBNO::UPDATE);
}

void FlowCardBinder::CheckInfo() {
    if (FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL)) return;
    // Offline, the information counts as shown: the dialog is skipped now and for the rest of the
    // run, even if the network returns later.
    if (!engine::Platform::IsNetworkReachable()) Memory().m_bFirstInfoDisp = true;
    ChangeJob(Memory().m_bFirstInfoDisp ? JOBNO::BOOT_LOAD : JOBNO::INFO_OPEN);
}

void FlowCardBinder::RequestBootFile() {
    m_Request = engine::WebRequest::Get(MobileSettingMgr::GetURL(MobileSettingMgr::URL_TYPE::BOOT_FILE));
    Base2D::In2D(Overlays()->CockpitConnecting());
    ChangeJob(JOBNO::BOOT_WAIT);
}

void FlowCardBinder::AwaitBootFile() {
    // A request that takes longer than the limit is aborted, but the step still waits for IsDone,
    // so success, failure and timeout share the path below.
    if (IsWaitTimer(BOOT_REQUEST_TIME_OUT)) m_Request->Abort();
    if (!m_Request->IsDone()) return;

    const engine::Ref<MobileSettingMgr> settings = GameArchive::I()->MobileSettingMgr();
    if (m_Request->Succeeded()) {
        const auto modified = BootFileValue(m_Request->Body(), MobileSettingMgr::KEY_INFO_MODIFIED,
                                            MobileSettingMgr::DIGIT_INFO_MODIFIED);
        // Stored only if the request succeeded and the value was found. Otherwise the icon below
        // is judged by the settings as they already were.
        if (modified) settings->SetInfoModified(*modified);
    }
    m_Request.reset();

    m_HomeInfoNewIconGroup->SetAlpha(settings->IsVisibleInfoNewIcon() ? 1.0f : 0.0f);
    Base2D::Out2D(Overlays()->CockpitConnecting());
    m_ButtonDisable->SetActive(false);
    ChangeJob(JOBNO::UPDATE);
}

void FlowCardBinder::Leave() {
    // Called again each frame until the fade that the button handler started has finished, so the
    // flow does not change while the screen is still fading.
    if (FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL)) return;
    Base2D::In2D(Overlays()->CockpitLoading());
    FlowController::I()->ChangeFlow(m_isGoBackTitle ? FLOW::TITLE_MOBILE : FLOW::BATTLE_MOBILE);
    ChangeJob(JOBNO::END_WAIT);
}

// Menus

void FlowCardBinder::OnClick_MenuButton(MENU_TYPE type) {
    if (type == m_DispMenuType) return;
    // Both menus are recorded before the loop, because ShowMenu may change the job and the old one
    // is needed for going back.
    m_OldMenuType = std::exchange(m_DispMenuType, type);
    SoundManager::I()->StopVoice();

    for (const auto& button : m_MenuButtonList) {
        const bool isSelected = button->Type() == type;
        button->SetBlind(isSelected, type);
        // Each button also drives the menu of its own type, so one pass brings the chosen menu in
        // and takes the other four out. A menu without a button in the list would not be switched.
        ShowMenu(button->Type(), isSelected);
    }
    // Reads and clears the flag in one go, so one silent switch does not mute the next.
    if (!std::exchange(m_NotPlaySE, false)) OnClick_PlaySE_SelectButton();
}

void FlowCardBinder::ShowMenu(MENU_TYPE type, bool isSelected) {
    switch (type) {
        case MENU_TYPE::SCAN: return isSelected ? m_ScanSet->In2D() : m_ScanSet->Out2D();
        case MENU_TYPE::CARD: return isSelected ? m_CardSet->In2D() : m_CardSet->Out2D();
        case MENU_TYPE::BELT: return isSelected ? m_BeltSet->In2D() : m_BeltSet->Out2D();
        case MENU_TYPE::BATTLE:
            return isSelected ? Base2D::In2D(m_Cmn2D_BattleSet) : Base2D::Out2D(m_Cmn2D_BattleSet);
        case MENU_TYPE::HOME:
            if (!isSelected) return TakeHomeOut();
            m_CharaNode->SetActive(true);
            BringHomeIn();
            m_ModelDisp->SetActive(true);
            // TakeHomeOut stopped the motion, so the idle has to be started again once the hero's
            // node is active.
            m_HomeModel.PlayIdle();
            return ChangeJob(JOBNO::BOOT_LOAD);
    }
}

void FlowCardBinder::BringHomeIn() {
    Base2D::In2D(m_Cmn2D_HomeSet);
    Base2D::In2D(m_Cmn2D_HomeBG);
    // Coming home shows the widgets again, even if the player had hidden them before leaving.
    OnClick_Home_UIHidden(false);
}

void FlowCardBinder::TakeHomeOut() {
    Base2D::Out2D(m_Cmn2D_HomeSet);
    Base2D::Out2D(m_Cmn2D_HomeBG);
    m_CharaNode->SetActive(false);
    m_ModelDisp->SetActive(false);
    m_HomeModel.StopMotion();
}

void FlowCardBinder::OnClick_BackOldMenuButton() {
    m_NotPlaySE = true;
    // The switch swaps the two menus, so going back twice returns to the start: from CARD to HOME,
    // then from HOME to CARD.
    OnClick_MenuButton(m_OldMenuType);
}

// The home menu

void FlowCardBinder::OnClick_Home_UIHidden(bool isHidden) {
    m_IsHomeHidden = isHidden;
    for (const auto& widget : m_HomeUIList) isHidden ? Base2D::Out2D(widget) : Base2D::In2D(widget);
}

void FlowCardBinder::HomeModel_ActMotion() {
    // A tap during a pose returns false, so the line and its voice change only together with a new
    // pose.
    if (m_HomeModel.PlayRandomMotion()) LotBlowingText(true);
}

void FlowCardBinder::LotBlowingText(bool isPlayVoice) {
    // Line and voice share one index, so the list must hold exactly three lines. With any other
    // size the bubble keeps its text and no voice plays.
    if (m_BlowingTextList.size() != m_voiceTbl.size()) return;
    // The same line does not come twice running. With 2 as the last index, a drawn 2 becomes (2 +
    // 1) % 3 = 0.
    m_oldBlowing_idx = DrawAnother(std::ssize(m_voiceTbl), m_oldBlowing_idx);
    const std::string& line = m_BlowingTextList[m_oldBlowing_idx].BlowingText;
    RichTextLabel_Extensions::TrySetText(*m_text, line);
    // The lines hold a line break as a backslash followed by an n. The label needs the real
    // character, so each pair is replaced.
    m_text->SetSourceText(engine::ReplaceAll(line, "\\n", "\n"));

    if (!isPlayVoice) return;
    SoundManager::I()->StopVoice();
    SoundManager::I()->PlayVoice(m_voiceTbl[m_oldBlowing_idx]);
}

void FlowCardBinder::OnClick_OpenOfficialSite() {
    engine::Platform::OpenInBrowser(MobileSettingMgr::GetURL(MobileSettingMgr::URL_TYPE::OFFICIAL_SITE));
}

// Leaving

void FlowCardBinder::OnClick_TitleBack() {
    StackUICameras();
    FadeMgr::FadeOutStart(FadeMgr::PRIO::_TOP, kFadeOutSeconds, FadeMgr::TYPE::_NORMAL);
    m_isGoBackTitle = true;
    // Only the fade has begun here; Leave waits for it and then reads m_isGoBackTitle to choose
    // the flow.
    ChangeJob(JOBNO::END);
}

void FlowCardBinder::OnClick_Battle(int difficult) {
    // The mission is drawn from the difficulty now, ahead of the change of flow that Leave makes
    // later.
    GameArchive::I()->MobileSettingMgr()->lotMissionIdx(difficult);
    StackUICameras();
    FadeMgr::FadeOutStart(FadeMgr::PRIO::_TOP, kFadeOutSeconds, FadeMgr::TYPE::_BATTLE);
    m_isGoBackTitle = false;
    ChangeJob(JOBNO::END);
}

void FlowCardBinder::OnClick_PlaySE_SelectButton() {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0001);
}

void FlowCardBinder::OnClick_PlaySE_PopupButton() {
    SoundManager::I()->PlaySE(SoundNo::PLOX_SE_0002);
}
