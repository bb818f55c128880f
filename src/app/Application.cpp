/*
 * Registers the program's types, starts the framework on a first scene, and tells whether a cover
 * hides the screen. RegisterApplicationTypes hands the work to one function per source folder.
 * StartApplication loads the renderer settings first and then gives StartFramework the function
 * that makes the singletons. IsScreenCovered looks for the power-on flow in the scene and then at
 * the root's overlays.
 */
#include "app/Application.h"

#include "app/FlowTypes.h"
#include "app/GameArchive.h"
#include "app/boot/FlowPowerOn.h"
#include "battle/BattleTypes.h"
#include "battle/choice/BattleChoiceTypes.h"
#include "cards/CardTypes.h"
#include "cards/database/CardListDBMgr.h"
#include "core/Framework.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/SceneManager.h"
#include "presentation/PresentationTypes.h"
#include "presentation/camera/MasterCameraManager.h"
#include "presentation/effect/EffectObjectMgr.h"
#include "presentation/rig/CameraListMgr.h"
#include "staging/StagingTypes.h"
#include "ui2d/Ui2dTypes.h"
#include "ui2d/input/GameInput.h"
#include "ui2d/overlays/Common2DMgr.h"
#include "ui2d/text/TelopTextMgr.h"

namespace {

void RegisterRootTypes() {
    engine::RegisterTypes<GameArchive, MobileSettingMgr, CardDataCharNo>();
}

// None of them may rely on another before its own first frame.
void CreateApplicationSingletons() {
    GameInput::OnBeforeSceneLoadRuntimeMethod();
    TelopTextMgr::OnBeforeSceneLoadRuntimeMethod();
    GameArchive::OnBeforeSceneLoadRuntimeMethod();
    CardListDBMgr::OnBeforeSceneLoadRuntimeMethod();
    MasterCameraManager::OnBeforeSceneLoadRuntimeMethod();
    EffectObjectMgr::OnBeforeSceneLoadRuntimeMethod();
    CameraListMgr::OnBeforeSceneLoadRuntimeMethod();
}

}  // namespace

// One line for each source folder.
void RegisterApplicationTypes() {
    RegisterFrameworkTypes();
    RegisterUi2dTypes();
    RegisterRootTypes();
    RegisterFlowTypes();
    RegisterCardTypes();
    RegisterPresentationTypes();
    RegisterStagingTypes();
    RegisterBattleTypes();
    RegisterBattleChoiceTypes();
}

bool StartApplication(std::string_view firstScene) {
    engine::RenderPipeline::Get().LoadSettings("System/Rendering/RendererSettings.asset");
    // The singletons are handed over as a function, not made here, so StartFramework decides when
    // that happens.
    return StartFramework(firstScene, CreateApplicationSingletons);
}

bool IsScreenCovered() {
    // The power-on scene is nothing but a splash over the loading of the common resources.
    if (engine::SceneManager::Get().FindComponent<FlowPowerOn>()) return true;
    // I() is used only once IsExists has confirmed the root. Without a root, or before its
    // overlays are loaded, the answer is false.
    if (!GameArchive::IsExists()) return false;
    const Common2DMgr* overlays = GameArchive::I()->Common2DMgr();
    return overlays && overlays->CoversScreen();
}
