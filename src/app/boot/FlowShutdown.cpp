/*
 * Counts down on screen, waits for the loaders and then destroys GameArchive's node. FlowJob moves
 * through the steps, while FlowUpdate separately advances the spinner and the blink timer that the
 * later steps read. All text goes through SetMessage, which needs the binder that FlowAwake
 * fetches.
 */
#include "app/boot/FlowShutdown.h"

#include "app/GameArchive.h"
#include "app/boot/NotchSpinner.h"
#include "content/QelPackageLoader.h"
#include "content/loader/QelAssetLoaderManager.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/ui/Label.h"
#include "sound/SoundManager.h"

using namespace QelEngineBase;

namespace {

// Seconds.
constexpr float kBlinkPeriod = 2.0f;
constexpr float kBlinkPause = 0.5f;

}  // namespace

void FlowShutdown::Reflect(engine::Type<FlowShutdown>& type) {
    type.Base<FlowBaseSeal>();
    type.Field("m_ShutdownMessage", &FlowShutdown::m_ShutdownMessage);
}

engine::Routine FlowShutdown::EndWait() {
    engine::Log::Info("Wait...");
    co_return;
}

void FlowShutdown::FlowAwake() {
    m_Binder = SceneObjectBinder<FlowShutdownObjectBinder>();
}

void FlowShutdown::FlowJob(JOBNO Jobno) {
    switch (Jobno) {
        case JOBNO::INIT:
            if (SoundManager::IsCreate()) SoundManager::I()->StopAll();
            return ChangeJob(JOBNO::LOAD);
        case JOBNO::LOAD: return ChangeJob(JOBNO::LOAD_WAIT);
        case JOBNO::LOAD_WAIT: return ChangeJob(JOBNO::TIME_COUNT);
        case JOBNO::TIME_COUNT: return CountDown();
        case JOBNO::STOP_DISPENSER:
            if (!IsBlinkVisible()) SetMessage("");
            return ChangeJob(JOBNO::STOP_NET);
        case JOBNO::STOP_NET: SetMessage(IsBlinkVisible() ? "通信中" : ""); return ChangeJob(JOBNO::STOP_LIB);
        case JOBNO::STOP_LIB:
            SetMessage(IsBlinkVisible() ? "Shutdown" : "");
            // Staying in this job keeps the node alive until neither loader has work in flight.
            // The message is set again on each pass, so it blinks meanwhile.
            if (QelPackageLoader::I()->IsBusy() || QelAssetLoaderManager::I()->IsLoading()) return;
            return ChangeJob(JOBNO::END);
        case JOBNO::END:
            SafeDestroyImmediate(GameArchive::I()->Node());
            SetMessage("");
            return ChangeJob(JOBNO::END_WAIT);
        case JOBNO::END_WAIT: return;
    }
}

void FlowShutdown::FlowUpdate() {
    TurnSpinner(m_Binder->Get(FlowShutdownObjectBinder::PROGRESS), m_BarTimer);
    m_BlinkTimer += engine::FrameClock::UnscaledDelta();
    // Subtracting keeps the remainder, so the rhythm does not drift: 2.1 becomes 0.1, not 0.
    if (m_BlinkTimer >= kBlinkPeriod) m_BlinkTimer -= kBlinkPeriod;
}

void FlowShutdown::CountDown() {
    // The clamp makes the exact comparison with zero below reliable. The cast cuts off fractions,
    // so 9.4 shows as 9 and the last second shows 0.
    m_ShutdownTimer = std::max(m_ShutdownTimer - engine::FrameClock::UnscaledDelta(), 0.0f);
    SetMessage(
        engine::ReplaceAll(m_ShutdownMessage, "{Time}", std::to_string(static_cast<int>(m_ShutdownTimer))));
    if (m_ShutdownTimer == 0.0f) ChangeJob(JOBNO::STOP_DISPENSER);
}

void FlowShutdown::SetMessage(std::string text) {
    if (const auto label = m_Binder->Get<engine::Text>(FlowShutdownObjectBinder::MESSAGE)) {
        label->SetText(std::move(text));
    }
}

bool FlowShutdown::IsBlinkVisible() const {
    // Hidden for the first 0.5 seconds of each 2-second period and shown for the other 1.5.
    return m_BlinkTimer >= kBlinkPause;
}
