#pragma once

#include <ctime>

#include "core/agent/QelSingletonAgent.h"
#include "core/system/QelScreen.h"

namespace engine {
class AudioMixer;
}

namespace QelEngineBase {

/// Fixes the frame rate, holds the screen settings and the main mixer, and owns the shutdown. F12 takes a
/// screenshot.
class QelEngineCore : public QelSingletonAgent<QelEngineCore> {
public:
    enum class SHUTDOWN_STATE { NONE, SHUTDOWN_DO, SHUTDOWN_OK };

    static void Reflect(engine::Type<QelEngineCore>& type);
    static void OnBeforeSceneLoadRuntimeMethod();

    QelScreen& Screen() { return m_Screen; }
    const std::shared_ptr<engine::AudioMixer>& MainAudioMixer() const { return m_MainAudioMixer; }

    /// From its first frame on.
    bool IsReady() const { return m_IsReady; }
    bool IsBusy() const { return !m_IsReady; }

    /// Changes to the shutdown scene. Only the first call counts.
    void Shutdown(int RetCode);
    /// -1 while no shutdown is pending.
    int GetExitCode() const { return m_ApplicationRetCode; }
    /// Ends a pending shutdown: the application quits in the next frame.
    void UnlockShutdown();
    bool IsShutdowning() const { return m_ShutdownState != SHUTDOWN_STATE::NONE; }
    /// Whether a request to quit may go ahead.
    bool OnEventWantsToQuit() const { return m_ShutdownState == SHUTDOWN_STATE::SHUTDOWN_OK; }

    /// Tries up to five times to switch the display to 1280 x 720, full screen.
    engine::Routine SetResolusion();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void FinishStart();
    void TakeScreenShot();
    engine::Routine FinishShutdown();

    QelScreen m_Screen;
    std::shared_ptr<engine::AudioMixer> m_MainAudioMixer;
    // The core lives as long as the process, so these are the run's.
    int ScreenShotCount = 0;
    std::tm ScreenShotStart{};  ///< Local time of the first screenshot, which names their folder.
    bool m_IsReady = false;
    SHUTDOWN_STATE m_ShutdownState = SHUTDOWN_STATE::NONE;
    int m_ApplicationRetCode = -1;
};

struct QelEngineCoreRegister {
    /// From now on the core decides whether the application may quit. Runs after the first scene has loaded.
    static void Init();
};

}  // namespace QelEngineBase
