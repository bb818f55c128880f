#include "devtools/profiling/DebugCanvas.h"

#include <fmt/format.h>

#include "devtools/profiling/ProfilingMeter.h"
#include "engine/base/Clocks.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr int kFallbackFrameRate = 60;

double Seconds(FrameStage stage) {
    return Engine::Get().StageSeconds(stage);
}

double FrameSeconds() {
    double total = 0.0;
    for (int stage = 0; stage < static_cast<int>(FrameStage::Count); ++stage) {
        total += Seconds(static_cast<FrameStage>(stage));
    }
    return total;
}

void Hide(const Component* widget) {
    if (widget) widget->Node()->SetActive(false);
}

}  // namespace

void DebugCanvas::Reflect(Type<DebugCanvas>& type) {
    type.Field("ProfilingText", &DebugCanvas::ProfilingText);
    type.Field("LoadingIndicator", &DebugCanvas::LoadingIndicator);
    type.Field("mainThreadMeter", &DebugCanvas::mainThreadMeter);
    type.Field("renderThreadMeter", &DebugCanvas::renderThreadMeter);
    type.Field("engineMemoryMeter", &DebugCanvas::engineMemoryMeter);
    type.Field("managedMemoryMeter", &DebugCanvas::managedMemoryMeter);
}

void DebugCanvas::OnStart() {
    SetCameraForPreCulling();
    bDrawOld = true;
}

void DebugCanvas::OnUpdate() {
    if (!bDrawOld && typeOld == 0) return;
    for (const RichTextLabel* label : ProfilingText) Hide(label);
    for (const ProfilingMeter* meter :
         {mainThreadMeter, renderThreadMeter, engineMemoryMeter, managedMemoryMeter}) {
        Hide(meter);
    }
    Hide(LoadingIndicator);
    bDrawOld = false;
    typeOld = 0;
}

void DebugCanvas::UpdateExpectedExecuteTime() {
    const int rate = FrameClock::TargetRate();
    expectedExecuteTime = 1.0f / static_cast<float>(rate > 0 ? rate : kFallbackFrameRate);
}

void DebugCanvas::UpdateMainThreadMeter() {
    const double script =
        Seconds(FrameStage::Update) + Seconds(FrameStage::LateUpdate) + Seconds(FrameStage::Routines);
    const double animation = Seconds(FrameStage::Animation);
    const double rendering = Seconds(FrameStage::Drawing);
    const double wait = Seconds(FrameStage::Present);

    ShowTime(MeterIdxScript, "SCR", script);
    ShowTime(MeterIdxPhysics, {}, 0.0);  // The engine has no physics.
    ShowTime(MeterIdxAnimator, "ANM", animation);
    ShowTime(MeterIdxRendeing, "RND", rendering);
    ShowTime(MeterIdxOther, "ETC", FrameSeconds() - script - animation - rendering - wait);
}

void DebugCanvas::ShowTime(int idx, std::string_view caption, double seconds) {
    if (mainThreadMeter)
        mainThreadMeter->SetParameter(idx, static_cast<float>(seconds) / expectedExecuteTime);
    if (caption.empty() || idx >= std::ssize(ProfilingText) || !ProfilingText[idx]) return;
    ProfilingText[idx]->SetText(fmt::format("{} : {:.2f}ms", caption, seconds * 1000.0));
}

void DebugCanvas::GotoNextSec(int sec) {
    sumExecuteTime = 0.0f;
    minExecuteTime = std::numeric_limits<float>::max();
    maxExecuteTime = 0.0f;
    sumCount = 0;
    currentStartSec = sec;
}

void DebugCanvas::AppendExecuteTime(float tm) {
    sumExecuteTime += tm;
    minExecuteTime = std::min(minExecuteTime, tm);
    maxExecuteTime = std::max(maxExecuteTime, tm);
    ++sumCount;
}
