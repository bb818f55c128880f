/*
 * Feeds a profiling overlay with the time that scripts, animation, rendering and the rest of a
 * frame took. UpdateMainThreadMeter takes a FrameLoopTimes, groups its stages and passes each
 * group to ShowTime, which sends a fraction of the expected frame time to the meter and
 * milliseconds to a label. That fraction depends on UpdateExpectedExecuteTime, which sets the
 * divisor. Apart from this, AppendExecuteTime gathers statistics until GotoNextSec resets them,
 * and OnUpdate hides the widgets.
 */
#include "devtools/profiling/DebugCanvas.h"

#include <fmt/format.h>

#include "devtools/profiling/ProfilingMeter.h"
#include "engine/base/Clocks.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr int kFallbackFrameRate = 60;
constexpr double kSecondsPerNanosecond = 1e-9;

double Seconds(FrameStage stage) {
    return Engine::Get().StageSeconds(stage);
}

/// The previous frame in the terms of the meter. This engine has no fixed update and no physics, and it draws
/// on the main thread, so those read 0.
struct FrameLoopTimes {
    // The initialisers read the engine when the object is made, so an instance is a snapshot and a
    // new one is needed for each frame.
    double wholeLoop = Engine::Get().LoopSeconds();
    double scriptUpdate = Seconds(FrameStage::Update);
    double scriptLateUpdate = Seconds(FrameStage::LateUpdate);
    double scriptFixedUpdate = 0.0;
    double delayedCalls = Seconds(FrameStage::Routines);
    double animationBegin = Seconds(FrameStage::Animation);
    double animationEnd = Seconds(FrameStage::Constraints);
    double finishRendering = Seconds(FrameStage::Drawing) + Seconds(FrameStage::Present);
    double physicsFixedUpdate = 0.0;
    double presentWait = 0.0;  ///< Of the main thread for a drawing thread.
};

// Accepts null, so widgets that were not assigned need no check by the caller.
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
    type.Field("backgroundImages", &DebugCanvas::backgroundImages);
}

void DebugCanvas::SetCameraForPreCulling() {
    if (!RenderPipeline::IsMultithreaded()) return;
    for (const Camera* camera : Camera::All()) {
        // The check lets this run again, for instance after new cameras appear, without giving a
        // camera a second notifier.
        if (!camera->Node()->GetComponent<PreCullingNotifier>())
            camera->Node()->AddComponent<PreCullingNotifier>();
    }
}

void DebugCanvas::OnStart() {
    SetCameraForPreCulling();
    // Makes the first OnUpdate hide the widgets even if typeOld is 0.
    bDrawOld = true;
}

void DebugCanvas::OnUpdate() {
    // One pass clears both values, so later updates stop here until one of them is set again.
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
    // A target rate of 0 or less cannot be divided by, so 60 takes its place and gives about
    // 0.0167 seconds.
    expectedExecuteTime = 1.0f / static_cast<float>(rate > 0 ? rate : kFallbackFrameRate);
}

void DebugCanvas::UpdateMainThreadMeter() {
    const FrameLoopTimes times;
    double total = times.wholeLoop;
    const double script =
        times.scriptUpdate + times.scriptLateUpdate + times.scriptFixedUpdate + times.delayedCalls;
    const double animation = times.animationBegin + times.animationEnd;
    double rendering = times.finishRendering;
    const double physics = times.physicsFixedUpdate;
    if (RenderPipeline::IsMultithreaded()) {
        // The wait is taken from both the rendering time and the total, so it does not turn up
        // again in the remainder shown as ETC.
        rendering -= times.presentWait;
        total -= times.presentWait;
    }
    // A function that was set beforehand is kept, and the engine's own wait time serves only as
    // the default.
    if (!waitForTargetFPS) waitForTargetFPS = [] { return Engine::Get().WaitNanoseconds(); };
    const double wait = static_cast<double>(waitForTargetFPS()) * kSecondsPerNanosecond;

    ShowTime(MeterIdxScript, "SCR", script);
    // The empty caption updates the meter but leaves the labels alone.
    ShowTime(MeterIdxPhysics, {}, physics);
    ShowTime(MeterIdxAnimator, "ANM", animation);
    ShowTime(MeterIdxRendeing, "RND", rendering);
    // What remains after the named groups and the frame-rate wait. A total of 16 ms with script 4,
    // animation 2, rendering 3, physics 0 and wait 5 leaves 2 ms.
    ShowTime(MeterIdxOther, "ETC", total - script - animation - rendering - physics - wait);
}

void DebugCanvas::ShowTime(int idx, std::string_view caption, double seconds) {
    // With a target of 60 frames a second, 0.004 seconds gives 0.24, and 1 means that the whole
    // frame time is used up.
    if (mainThreadMeter)
        mainThreadMeter->SetParameter(idx, static_cast<float>(seconds) / expectedExecuteTime);
    // The label list may be shorter than the meter's indices or have empty entries, in which case
    // only the meter is updated.
    if (caption.empty() || idx >= std::ssize(ProfilingText) || !ProfilingText[idx]) return;
    ProfilingText[idx]->SetText(fmt::format("{} : {:.2f}ms", caption, seconds * 1000.0));
}

void DebugCanvas::GotoNextSec(int sec) {
    sumExecuteTime = 0.0f;
    // Starts at the largest float so that the first appended time becomes the minimum. Starting at
    // 0, no positive time could replace it.
    minExecuteTime = std::numeric_limits<float>::max();
    maxExecuteTime = 0.0f;
    sumCount = 0;
    currentStartSec = sec;
}

// After a reset, times of 0.016 and 0.020 give a sum of 0.036, a minimum of 0.016, a maximum of
// 0.020 and a count of 2. The count is 0 until the first call, so check it before dividing for a
// mean.
void DebugCanvas::AppendExecuteTime(float tm) {
    sumExecuteTime += tm;
    minExecuteTime = std::min(minExecuteTime, tm);
    maxExecuteTime = std::max(maxExecuteTime, tm);
    ++sumCount;
}
