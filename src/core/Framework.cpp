/*
 * Registers the types of each layer, the engine's first, and starts the first scene with the
 * persistent singletons in place. StartFramework hands their creation to SceneManager as a
 * callback and sets up the core's quit handling only once the load has succeeded. It does not
 * register types itself; that is a separate call.
 */
#include "core/Framework.h"

#include "content/ContentTypes.h"
#include "content/QelPackageLoader.h"
#include "core/agent/QelDestroyHandler.h"
#include "core/flow/FlowController.h"
#include "core/flow/ObjectBinder.h"
#include "core/system/QelEngineCore.h"
#include "core/system/UIUtil.h"
#include "core/time/WorldSpeed.h"
#include "engine/EngineTypes.h"
#include "sound/QelEngineAudioPlayer.h"
#include "sound/SoundTypes.h"
#include "sound/video/QelVideoMgr.h"
#include "util/UtilTypes.h"

using namespace QelEngineBase;

namespace {

void RegisterCoreTypes() {
    engine::RegisterTypes<QelBaseAgent, QelDestroyHandler, QelEngineCore, FlowController, ObjectBinder,
                          WorldSpeed, UIUtil::UIUtil>();
}

}  // namespace

void RegisterFrameworkTypes() {
    engine::RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterContentTypes();
    RegisterUtilTypes();
    RegisterSoundTypes();
}

// None of them may rely on another before its own first frame.
void CreateFrameworkSingletons() {
    QelEngineCore::OnBeforeSceneLoadRuntimeMethod();
    FlowController::OnBeforeSceneLoadRuntimeMethod();
    QelPackageLoader::OnBeforeSceneLoadRuntimeMethod();
    WorldSpeed::OnBeforeSceneLoadRuntimeMethod();
    QelEngineAudioPlayer::OnBeforeSceneLoadRuntimeMethod();
    QelVideoMgr::OnBeforeSceneLoadRuntimeMethod();
}

bool StartFramework(std::string_view firstScene, const std::function<void()>& createSingletons) {
    // The callback borrows createSingletons by reference, so it must not be kept beyond this call.
    const bool started = engine::SceneManager::Get().LoadFirst(firstScene, [&] {
        CreateFrameworkSingletons();
        // The default argument is an empty function, and calling that would throw.
        if (createSingletons) createSingletons();
    });
    if (started) QelEngineCoreRegister::Init();
    return started;
}
