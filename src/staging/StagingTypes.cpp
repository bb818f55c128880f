#include "staging/StagingTypes.h"

#include "staging/clips/animation/AliasAnimation.h"
#include "staging/clips/camera/CameraClips.h"
#include "staging/clips/object/ObjectCreateClips.h"
#include "staging/framework/TimelinePreviewEnv.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/sequencer/TimelineMgr.h"
#include "staging/sequencer/TimelinePlayable.h"
#include "staging/services/TimelinePostEffectPartialGlow.h"

void RegisterStagingTypes() {
    engine::RegisterTypes<TimelineMgr, TimelineMain, TimelinePlayable, TimelinePostEffectPartialGlow,
                          qel::TimelinePreviewEnv, qel::TimelinePreviewCameraTransform, AliasAnimation>();

    qel::RegisterObjectCreateClips();
    qel::RegisterCameraClips();
}
