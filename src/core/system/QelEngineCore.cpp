/*
 * Starts QelBaseFile and fixes the frame rate, then drives the screen settings, screenshots and
 * QelBaseFile every frame. Shutting down takes two steps: Shutdown stores the exit code and hands
 * over to the FlowController, and UnlockShutdown later starts the routine that quits. Until that
 * routine sets SHUTDOWN_OK, the quit handler installed by QelEngineCoreRegister refuses requests
 * to quit.
 */
#include "core/system/QelEngineCore.h"

#include <fmt/chrono.h>

#include "content/tables/ContentJson.h"
#include "content/tables/QelBaseFile.h"
#include "core/flow/FlowController.h"
#include "engine/base/Clocks.h"
#include "engine/base/Log.h"
#include "engine/device/Input.h"
#include "engine/device/Window.h"
#include "engine/media/AudioMixer.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace QelEngineBase {
namespace {

constexpr int kFrameRate = 30;
constexpr Vector2Int kFullScreenSize{1280, 720};
constexpr int kResolutionTries = 5;

// Falls back to a default description when either file is absent or a runtime_error is thrown, so
// a start without the archive goes on. FAT_FNAMES.json is only checked for existence, not read.
QelBaseFile::FAT_INIT_DATA_JSON ReadArchiveDescription() try {
    const std::string folder = Folders::Current().readOnly + "/FAT/";
    const std::optional<Bytes> text = ReadFile(folder + "FAT_DATA.json");
    if (!text || !std::filesystem::exists(folder + "FAT_FNAMES.json")) return {};
    return FromJson<QelBaseFile::FAT_INIT_DATA_JSON>(*text);
} catch (const std::runtime_error&) {
    return {};
}

void LogDisplayModes() {
    const DisplayMode current = Window::CurrentDisplayMode();
    Log::Info("[QelEngineCore] Screen Resolusion : {} x {}", Screen::Width(), Screen::Height());
    Log::Info("[QelEngineCore] Current Resolusion : {} x {}", current.width, current.height);
    Log::Info("[QelEngineCore] Support Resolusions");
    for (const DisplayMode& mode : Window::DisplayModes()) {
        Log::Info("[QelEngineCore] {} x {} {}Hz", mode.width, mode.height, mode.refreshRate);
    }
}

bool HasFullScreenResolution() {
    return Window::IsFullScreen() && Screen::Size() == kFullScreenSize;
}

}  // namespace

void QelEngineCore::Reflect(Type<QelEngineCore>& type) {
    type.Field("_Screen", &QelEngineCore::m_Screen);
    type.Field("_MainAudioMixer", &QelEngineCore::m_MainAudioMixer);
}

void QelEngineCore::OnBeforeSceneLoadRuntimeMethod() {
    InitializeOnBeforeSceneLoad("Templates/System/QelEngineCore");
}

void QelEngineCore::OnStart() {
    QelBaseFile::Init(ReadArchiveDescription());
    QelBaseFile::SetFNames({});
    FrameClock::SetCaptureRate(kFrameRate);
    FrameClock::SetTargetRate(kFrameRate);
    LogDisplayModes();
    FinishStart();
}

void QelEngineCore::FinishStart() {
    // A cabinet's launcher leaves this file until the application is up.
    std::error_code absent;
    // The error code overload keeps a missing file or drive from throwing.
    std::filesystem::remove("H:\\initializing.txt", absent);
    m_IsReady = true;
}

void QelEngineCore::OnUpdate() {
    m_Screen.Ctrl();
    if (Input::WentDown(Key::F12)) TakeScreenShot();
    QelBaseFile::Update(FrameClock::UnscaledDelta());
}

void QelEngineCore::OnDestroy() {
    QelBaseFile::Exit();
}

void QelEngineCore::TakeScreenShot() {
    // The time is taken once, so later shots of the run land in the same folder. Numbering starts
    // at 0: the third shot is ScreenShot_000002.png.
    if (ScreenShotCount == 0) ScreenShotStart = WallClock::ToLocal(WallClock::Now());
    const std::string folder =
        fmt::format("{}/../ScreenShot_{:%Y%m%d_%H%M%S}", Folders::Current().application, ScreenShotStart);
    std::filesystem::create_directories(folder);
    engine::Screen::SaveScreenshot(fmt::format("{}/ScreenShot_{:06}.png", folder, ScreenShotCount++));
}

void QelEngineCore::Shutdown(int RetCode) {
    if (IsShutdowning()) return;
    // Set before the scene change, so that a repeated call returns early and cannot replace the
    // exit code.
    m_ShutdownState = SHUTDOWN_STATE::SHUTDOWN_DO;
    m_ApplicationRetCode = RetCode;
    FlowController::I()->ChangeShutdown();
}

void QelEngineCore::UnlockShutdown() {
    // -1 means that nothing is pending, so an exit code has to be zero or more to get past this
    // test.
    if (m_ApplicationRetCode >= 0) StartRoutine(FinishShutdown());
}

Routine QelEngineCore::FinishShutdown() {
    co_yield NextFrame();
    // A second unlock in the same frame finds the code spent.
    if (m_ApplicationRetCode < 0) co_return;
    // Must come before Quit, because the quit handler asks for this state.
    m_ShutdownState = SHUTDOWN_STATE::SHUTDOWN_OK;
    Engine::Get().Quit(std::exchange(m_ApplicationRetCode, -1));
}

Routine QelEngineCore::SetResolusion() {
    co_yield WaitSeconds(0.5f);
    // The test comes before each try, so a display that already fits is left alone. The waits add
    // up to at most 0.5 + 5 x 2 = 10.5 seconds, and start-up finishes even if every try failed.
    for (int attempt = 1; attempt <= kResolutionTries && !HasFullScreenResolution(); ++attempt) {
        Log::Info("[QelEngineCore] Try Change Screen Resolution {}", attempt);
        Window::SetResolution(kFullScreenSize, true);
        co_yield WaitSeconds(2.0f);
    }
    if (!HasFullScreenResolution()) Log::Error("[QelEngineCore] Error Change Screen Resolution.");
    FinishStart();
}

void QelEngineCoreRegister::Init() {
    // The core is looked up once, here, and kept by the handler. If there is none, quitting is
    // allowed.
    Engine::Get().SetQuitHandler([core = QelEngineCore::I()] { return !core || core->OnEventWantsToQuit(); });
}

}  // namespace QelEngineBase
