#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/media/MediaTypes.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterAnimationTypes();
    RegisterMediaTypes();
}

}  // namespace engine
