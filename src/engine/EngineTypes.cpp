/*
 * Gathers the registration of animation, media, render, timeline and UI types, so that a caller
 * needs one function instead of five.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/media/MediaTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/timeline/Director.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterAnimationTypes();
    RegisterMediaTypes();
    RegisterRenderTypes();
    RegisterTimelineTypes();
    RegisterUiTypes();
}

}  // namespace engine
