/*
 * Maps effect timings to render pass events, and redraws a picture onto itself through a material.
 */
#include "presentation/screen/QelPostProcessingRenderPassBase.h"

using namespace engine;

namespace QelEngineBase {

PassEvent PassEventOf(PostprocessTiming postprocessTiming) {
    switch (postprocessTiming) {
        case PostprocessTiming::AfterOpaque: return PassEvent::AfterSky;
        case PostprocessTiming::BeforePostprocess: return PassEvent::BeforePostProcessing;
        case PostprocessTiming::AfterPostprocess: return PassEvent::AfterPostProcessing;
    }
    // Reached only by a number cast to the enumeration, since each named value returns above.
    throw std::out_of_range("postprocessTiming");
}

void ApplyScreenEffect(RenderTexture& picture, const Material& material) {
    // The filter is part of the picture's own state, so later readers need it put back.
    const TextureFilter filter = picture.Filter();
    picture.SetFilter(TextureFilter::Point);
    Blit(picture, picture, material);
    picture.SetFilter(filter);
}

}  // namespace QelEngineBase
