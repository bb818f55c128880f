/*
 * Parses the options, brings up the application, the window and the audio device, and then steps
 * the engine at a steady pace until it has an exit code or a signal arrives. Everything after the
 * parsing runs inside Launch::Main, which reports exceptions.
 */
#include <atomic>
#include <csignal>

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Clocks.h"
#include "engine/device/Window.h"
#include "engine/device/WindowEvents.h"
#include "engine/media/AudioOutput.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderPipeline.h"
#include "launcher/CommandLine.h"
#include "launcher/Launch.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::FrameClock;

// The handler does nothing but set this, as little else is allowed there; RunFrames polls it
// between frames.
std::atomic<bool> g_Signalled = false;

/// The first signal ends the run in good order; the same one again ends it at once.
void CatchSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { g_Signalled = true; };
    // SA_RESETHAND restores the default action of the delivered signal alone, so SIGTERM is still
    // caught after a SIGINT. SA_RESTART resumes interrupted system calls where the system allows
    // it.
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

void OpenWindow() {
    engine::Window::Open("Card Binder");
    const engine::AssetFile icon = engine::AssetLibrary::Get().ReadRaw("UI/ui_app_icon.png");
    engine::Window::SetIcon(engine::Bitmap::Decode(icon.bytes));
    engine::RenderPipeline::Get().WarmUpAfterFirstFrame();
}

Clock::duration FramePeriod() {
    // Without a positive target rate the capture rate counts, and the max below prevents a
    // division by zero. A rate of 50 gives 20 ms.
    const int rate = FrameClock::TargetRate() > 0 ? FrameClock::TargetRate() : FrameClock::CaptureRate();
    return Clock::duration(std::chrono::seconds(1)) / std::max(rate, 1);
}

int RunFrames(engine::Engine& engine) {
    Clock::time_point due = Clock::now();
    while (!engine.ExitCode() && !g_Signalled) {
        engine::PumpWindowEvents();
        engine.Step();
        // One late frame is made up for; after a longer stall the game does not race.
        due = std::max(due + FramePeriod(), Clock::now() - FramePeriod());
        // With a period of 20 ms, a frame due at 100 that ends at 190 moves the due time to
        // max(120, 170) = 170. That is already past, but by one period at most.
        engine.WaitUntil(due);
    }
    // A signal sets no exit code, so such a run returns 0.
    return engine.ExitCode().value_or(0);
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    CommandLine commandLine("Card Binder, the companion to a printed card game.");
    options.AddTo(commandLine);
    // Help and usage mistakes end here, before any folder or engine is set up.
    if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;

    return Launch::Main([&] {
        CatchSignals();
        Launch launch(options);
        OpenWindow();
        engine::AudioOutput::Get().OpenDevice();
        launch.Start();
        return RunFrames(engine::Engine::Get());
    });
}
