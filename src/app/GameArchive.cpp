/*
 * Brings up, drives and tears down what the scenes share. LoadSystemAll runs Init and then a
 * routine that waits for the package loader, loads the overlays, sets up the camera, collects the
 * volumes, and raises m_IsLoadEnd last. LoadAddSystemAll loads the fonts in a routine with a flag
 * of its own, so callers poll IsLoadEnd and IsLoadAddEnd. OnUpdate passes each frame on to the
 * battle and the sound.
 */
#include "app/GameArchive.h"

#include "app/FadeMgr.h"
#include "battle/state/BattleMgr.h"
#include "content/QelPackageLoader.h"
#include "core/flow/FlowController.h"
#include "engine/render/Volume.h"
#include "engine/scene/Template.h"
#include "engine/ui/Font.h"
#include "presentation/camera/MasterCameraManager.h"
#include "sound/SoundManager.h"
#include "sound/backend/SoundSystemEngine.h"
#include "sound/video/QelVideoMgr.h"
#include "ui2d/overlays/Common2DMgr.h"
#include "ui2d/text/LocalizationManager.h"

using namespace QelEngineBase;
using engine::NextFrame;
using engine::Routine;

namespace {

// How many sounds of each kind the back end can play at once.
constexpr int kMusicSources = 2;
constexpr int kEffectSources = 20;
constexpr int kVoiceSources = 10;

void Switch(engine::Volume& volume, bool on) {
    volume.SetWeight(on ? 1.0f : 0.0f);
    volume.Node()->SetActive(on);
}

void SetUpMasterCamera() {
    const auto camera = MasterCameraManager::I()->GetCamera();
    QelVideoMgr::I()->SetRenderMode(engine::VideoRenderMode::CameraNearPlane);
    QelVideoMgr::I()->SetRenderCamera(camera);
    camera->SetPhysical(true);
    camera->SetSensorSize({16.0f, 9.0f});
    camera->SetGateFit(engine::GateFit::Overscan);
}

}  // namespace

void GameArchive::Reflect(engine::Type<GameArchive>& type) {
    type.Field("m_UseFont", &GameArchive::m_UseFont);
    type.Field("m_UseLocalFontAsset", &GameArchive::m_UseLocalFontAsset);
    type.Field("m_MasterDataMgr", &GameArchive::m_MasterDataMgr);
    type.Field("m_LocalizationManager", &GameArchive::m_LocalizationManager);
    type.Field("m_MobileSettingMgr", &GameArchive::m_MobileSettingMgr);
}

// The header only declares BattleMgr, so constructor and destructor are defined here, where
// unique_ptr sees the whole type and can delete it.
GameArchive::GameArchive() : m_BattleMgr(std::make_unique<::BattleMgr>()) {}
GameArchive::~GameArchive() = default;

void GameArchive::Init() {
    m_MasterDataMgr.Init();
    m_BattleMgr->Init();
    m_MobileSettingMgr->Init();
    m_DefaultLightMgr.Reset();
    FadeMgr::Setup();
    // Init may run again: an existing sound manager is kept, while the managers above are
    // initialised anew.
    if (SoundManager::IsCreate()) return;
    SoundManager::Create(SoundSystemEngine::CreateInstance(kMusicSources, kEffectSources, kVoiceSources));
    SoundManager::I()->SetMasterVolume(1.0f);
}

void GameArchive::LoadSystemAll() {
    Init();
    StartRoutine(LoadSystem());
}

void GameArchive::LoadAddSystemAll() {
    // The flag is true until fonts are first asked for. It must drop before the routine starts, or
    // a caller who polls early would take the load for finished.
    m_IsLoadAddEnd = false;
    StartRoutine(LoadFonts());
}

void GameArchive::Reset() {
    m_DefaultLightMgr.Reset();
}

void GameArchive::SetActiveVolume(std::string_view volumeName, bool isActive) {
    // The stage's volume gets the opposite weight. With `isActive` the stage goes to 0 and the
    // named volume to 1; without it the stage goes to 1 and the whole list is switched off,
    // whatever the name.
    if (const auto stage = m_BattleMgr->Stage().GlobalVolume()) stage->SetWeight(isActive ? 0.0f : 1.0f);
    for (const auto& [name, volume] : m_GlobalVolumeList) {
        if (volume) Switch(*volume, isActive && name == volumeName);
    }
}

void GameArchive::ChangeFlowSelector() {
    StartRoutine(ReturnToFlowSelector());
}

void GameArchive::OnUpdate() {
    m_BattleMgr->Update();
    if (SoundManager::IsCreate()) SoundManager::I()->Update();
}

void GameArchive::OnDestroy() {
    FadeMgr::Dispose();
    m_BattleMgr->Delete();
    // The overlays sit on a persistent node, which the root destroys itself.
    if (m_Common2DMgr) m_Common2DMgr->Node()->Destroy();
    if (m_FontAssetManager) m_FontAssetManager->Dispose();
    if (SoundManager::IsCreate()) SoundManager::I()->DeleteAll();
}

Routine GameArchive::LoadSystem() {
    while (QelPackageLoader::I()->IsBusy()) co_yield NextFrame{};
    co_yield LoadOverlays();

    SetUpMasterCamera();
    CollectGlobalVolumes();
    m_LoadStep = "読み込み完了";
    // Raised even if the overlays' template gave nothing to instantiate, so Common2DMgr() can
    // still be null afterwards.
    m_IsLoadEnd = true;
}

Routine GameArchive::LoadOverlays() {
    // A second LoadSystemAll keeps the overlays that are already there instead of making another
    // set.
    if (m_Common2DMgr) co_return;
    const ASSET_PATH path("2D/Templates/Common/Common2DMgr.template", true);
    const auto handle = QelPackageLoader::I()->LoadTemplateAsync(path);
    while (!handle->IsLoadEnd()) co_yield NextFrame{};
    if (const auto overlays = handle->GetSubstance()) {
        const engine::Ref<engine::SceneNode> node = overlays->Instantiate();
        node->MakePersistent();
        m_Common2DMgr = node->GetComponent<::Common2DMgr>();
    }
    handle->Dispose();
}

Routine GameArchive::LoadFonts() {
    const ASSET_PATH path("Fonts/VYK/FontAssetManager.template", false);
    // The new handle joins the loader before an earlier one lets go of it.
    const auto earlier = std::exchange(m_FontAssetManager, QelPackageLoader::I()->LoadTemplateAsync(path));
    if (earlier) earlier->Dispose();
    while (!m_FontAssetManager->IsLoadEnd()) co_yield NextFrame{};
    m_IsLoadAddEnd = true;
}

Routine GameArchive::ReturnToFlowSelector() {
    const auto flows = FlowController::I();
    flows->ChangeFlow(FLOW::FLOW_SELECTOR);
    co_yield NextFrame{};
    while (!flows->IsLoadEndScene()) co_yield NextFrame{};
    // The additive flows are unloaded from the top, one each frame. The mission, the battle and
    // the light are reset only when none is left.
    while (flows->IsOnAdditiveFlow()) {
        flows->UnloadTopAdditiveFlow();
        co_yield NextFrame{};
    }
    // -1 means that no mission is chosen, so the next GetMissionInfo draws one.
    m_MobileSettingMgr->SetMissionIdx(-1);
    m_BattleMgr->Delete();
    m_BattleMgr->Init();
    m_DefaultLightMgr.Reset();
}

void GameArchive::CollectGlobalVolumes() {
    m_GlobalVolumeList.clear();
    // Inactive nodes must be included, because Switch deactivates the node of a volume that is
    // off; a second collection would otherwise miss them.
    for (const auto& volume : Node()->GetComponentsInChildren<engine::Volume>(engine::Inactive::Include)) {
        Switch(*volume, false);
        m_GlobalVolumeList.emplace_back(volume->Name(), volume);
    }
}
