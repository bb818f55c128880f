/*
 * Registers the utility components with the engine in one call.
 */
#include "util/UtilTypes.h"

#include "util/scene/FontAssetManager.h"
#include "util/scene/GameViewMaskLoader.h"

void RegisterUtilTypes() {
    engine::RegisterTypes<FontAssetManager, QelEngineBase::GameViewMaskLoader>();
}
