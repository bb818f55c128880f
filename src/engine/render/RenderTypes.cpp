/*
 * Makes the renderer's types known to the engine in a single call, first the types themselves and
 * then the file endings that they are loaded from.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/ModelImport.h"
#include "engine/render/PictureImport.h"
#include "engine/render/PostEffects.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"

namespace engine {

void RegisterRenderTypes() {
    RegisterTypes<Camera, Light, MeshRenderer, SkinnedMeshRenderer, SceneEnvironment, ReflectionProbe,
                  Volume>();
    RegisterTypes<VolumeProfile, Bloom, ColorAdjustments, DepthOfField, AmbientOcclusion, RendererSettings>();
    RegisterTypes<Shader, Material, Mesh, RenderTexture, ParticleSystem>();

    // Shader, material and render texture files are documents tied directly to the type they hold,
    // while .png and .glb go through the kinds that PictureKind and ModelKind give.
    RegisterDocumentKind(".shader", TypeOf<Shader>());
    RegisterDocumentKind(".material", TypeOf<Material>());
    RegisterDocumentKind(".rendertexture", TypeOf<RenderTexture>());
    RegisterAssetKind(".png", PictureKind());
    RegisterAssetKind(".glb", ModelKind());
}

}  // namespace engine
