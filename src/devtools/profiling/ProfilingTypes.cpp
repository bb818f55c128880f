/*
 * Hands the debug canvas and frame, the meter, the culling marker and the camera monitor to the
 * engine's type registration together.
 */
#include "devtools/profiling/ProfilingTypes.h"

#include "devtools/profiling/DebugCanvas.h"
#include "devtools/profiling/DebugFrame.h"
#include "devtools/profiling/ProfilingMeter.h"
#include "devtools/profiling/QelCameraMonitorSystem.h"

void RegisterProfilingTypes() {
    engine::RegisterTypes<DebugCanvas, DebugFrame, PreCullingNotifier, ProfilingMeter,
                          QelEngineBase::QelCameraMonitorSystem>();
}
