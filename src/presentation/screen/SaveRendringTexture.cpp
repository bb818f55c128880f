/*
 * Copies each camera's picture into a texture held by GameArchive, one per camera id, for as long
 * as the archive asks for it.
 */
#include "presentation/screen/SaveRendringTexture.h"

#include "app/GameArchive.h"

using namespace engine;

namespace {

bool IsSaving() {
    // The existence test has to come first, as it keeps I() from being used without an instance.
    return GameArchive::IsExists() && GameArchive::I()->IsSaveCameraTexture();
}

}  // namespace

void SaveRendringTexture::Reflect(Type<SaveRendringTexture>& type) {
    type.Base<VolumeEffect>();
    ReflectParameter(type, "Alpha", &SaveRendringTexture::Alpha);
    ReflectParameter(type, "BlurScale", &SaveRendringTexture::BlurScale);
}

void SaveRendringTexture::Blend(const SaveRendringTexture& other, float weight) {
    Alpha.Blend(other.Alpha, weight);
    BlurScale.Blend(other.BlurScale, weight);
}

void SaveRendringTexturePass::Execute(RenderContext& context) {
    if (!IsSaving()) return;

    const Ref<Camera> camera = &context.GetCamera();
    const Vector2Int size = context.Size();
    // This is a reference into the archive's list, so assigning to it below stores the new texture
    // there.
    std::shared_ptr<RenderTexture>& saved = GameArchive::I()->RenderTexList()[camera.Id()];
    // A texture is made on the first save or after a change of size, and otherwise reused.
    if (!saved || saved->Size() != size) {
        saved = std::make_shared<RenderTexture>(size.x, size.y);
        saved->SetName("SaveRendering_" + camera->Name());
    }
    Blit(GetScreenRenderTargetIdentifier(), *saved);
}

bool SaveRendringTextureRenderFeature::NeedsFrame() const {
    return IsSaving();
}
