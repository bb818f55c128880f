#include "engine/EngineTypes.h"

#include "engine/media/MediaTypes.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterMediaTypes();
}

}  // namespace engine
