/*
 * Makes the staging module's types known to the engine in one call: first the components, listed
 * by type, then the clips, family by family. The includes above the function serve these two
 * lists.
 */
#include "staging/StagingTypes.h"

#include "staging/clips/animation/AliasAnimation.h"
#include "staging/clips/animation/AnimationClips.h"
#include "staging/clips/camera/CameraClips.h"
#include "staging/clips/effect/EffectControlClips.h"
#include "staging/clips/effect/EffectPlayClips.h"
#include "staging/clips/light/FadeClips.h"
#include "staging/clips/light/LightClips.h"
#include "staging/clips/material/ObjectChangeMaterialClips.h"
#include "staging/clips/material/ObjectColorClips.h"
#include "staging/clips/object/ObjectControlClips.h"
#include "staging/clips/object/ObjectCreateClips.h"
#include "staging/clips/post/PostEffectClips.h"
#include "staging/clips/sound/SoundClips.h"
#include "staging/clips/ui/UIClips.h"
#include "staging/framework/TimelinePreviewEnv.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/sequencer/TimelineMgr.h"
#include "staging/sequencer/TimelinePlayable.h"
#include "staging/services/TimelinePostEffectPartialGlow.h"

void RegisterStagingTypes() {
    engine::RegisterTypes<TimelineMgr, TimelineMain, TimelinePlayable, TimelinePostEffectPartialGlow,
                          qel::TimelinePreviewEnv, qel::TimelinePreviewCameraTransform, AliasAnimation>();

    // Each family registers itself through a function of its own. The animation family, for one,
    // defines its clip and track classes in its .cpp file, where this function cannot name them. A
    // new track in an existing family therefore belongs in that family's function, while a new
    // family needs its header included above and a call here.
    qel::RegisterObjectCreateClips();
    qel::RegisterObjectControlClips();
    qel::RegisterObjectChangeMaterialClips();
    qel::RegisterObjectColorClips();
    qel::RegisterEffectPlayClips();
    qel::RegisterEffectControlClips();
    qel::RegisterAnimationClips();
    qel::RegisterLightClips();
    qel::RegisterFadeClips();
    qel::RegisterPostEffectClips();
    qel::RegisterSoundClips();
    qel::RegisterUIClips();
    qel::RegisterCameraClips();
}
