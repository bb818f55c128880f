/*
 * Prepares a subtree's renderers for lighting, inactive ones included, so that a part switched on
 * later already has the layer and mask.
 */
#include "util/scene/Globals.h"

#include "engine/render/Renderer.h"

void Globals::SetDefaultObjectLightLayer(engine::SceneNode* obj) {
    if (!obj) return;
    for (const auto& renderer : obj->GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include)) {
        renderer->SetRenderingLayerMask(ObjectLightLayerDefault);
        renderer->Node()->SetLayer(ObjectLayerIndex);
    }
}
