#pragma once

#include <functional>
#include <limits>

#include "core/agent/QelBaseAgent.h"

class ProfilingMeter;
namespace engine {
class Image;
class RichTextLabel;
}  // namespace engine

/// Marks a camera for the frame timing, which would hear when its culling begins if frames were drawn on a
/// thread of their own.
class PreCullingNotifier : public engine::Component {};

/// Shows how the frame time divides. It hides its widgets in its first frame; whoever wants them shows them
/// again and calls UpdateMainThreadMeter in each frame. The frame loop times its stages always, so waking
/// sets nothing up.
class DebugCanvas : public QelEngineBase::QelBaseAgent {
public:
    // Places among the labels and a meter's segments. 7 and 8 are those of the memory meters.
    static constexpr int MeterIdxScript = 0;
    static constexpr int MeterIdxPhysics = 1;
    static constexpr int MeterIdxAnimator = 2;
    static constexpr int MeterIdxRendeing = 3;
    static constexpr int MeterIdxOther = 4;
    static constexpr int MeterIdxFps = 5;
    static constexpr int MeterIdxThread = 6;
    static constexpr int MeterIdxMax = 9;
    static constexpr int MeterIdxRes = 10;

    static void Reflect(engine::Type<DebugCanvas>& type);

    /// Only while frames are drawn on a thread of their own: gives each camera a PreCullingNotifier.
    void SetCameraForPreCulling();
    /// Takes the time that a full bar stands for from the target frame rate.
    void UpdateExpectedExecuteTime();
    /// Shows the stage times of the previous frame, as shares of expectedExecuteTime.
    void UpdateMainThreadMeter();

    /// Starts the statistics of another second.
    void GotoNextSec(int sec);
    void AppendExecuteTime(float tm);

    float expectedExecuteTime = 1.0f / 60;  ///< Seconds that a full bar stands for.
    float sumExecuteTime = 0.0f;
    float minExecuteTime = std::numeric_limits<float>::max();
    float maxExecuteTime = 0.0f;
    int sumCount = 0;
    int currentStartSec = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    /// An empty caption leaves the label as it is.
    void ShowTime(int idx, std::string_view caption, double seconds);

    using Recorder = std::function<int64_t()>;  ///< Nanoseconds of the previous frame.

    std::vector<engine::Ref<engine::RichTextLabel>> ProfilingText;  ///< By meter index; an entry may be null.
    engine::Ref<engine::Image> LoadingIndicator;
    engine::Ref<ProfilingMeter> mainThreadMeter;
    engine::Ref<ProfilingMeter> renderThreadMeter;
    engine::Ref<ProfilingMeter> engineMemoryMeter;
    engine::Ref<ProfilingMeter> managedMemoryMeter;
    Recorder waitForTargetFPS;  ///< The frame loop's wait for the target frame rate; fetched on first use.
    bool bDrawOld = false;
    int typeOld = 0;

    // Declared for layouts that have them; nothing reads them.
    std::vector<engine::Ref<engine::Image>> backgroundImages;
    Recorder cameraRenderRecorder;
    float blinkTimer = 0.0f;
};
