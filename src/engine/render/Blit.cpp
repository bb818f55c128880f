/*
 * Draws one texture over the whole of a render texture, with the plain material or with one pass
 * of a given one. Both ways end in one helper, whose order matters: the target is set before the
 * material is used, because the device decides on the depth test from what is attached.
 */
#include "engine/render/Blit.h"

#include "engine/render/Device.h"

namespace engine {
namespace {

void DrawOver(RenderTexture& destination, const Material& material, int pass,
              const Device::Options& options) {
    Device& device = Device::Get();
    device.SetTarget(destination, false);
    device.Use(material, pass, options);
    device.DrawWholeTarget();
}

}  // namespace

void Blit(const Texture& source, RenderTexture& destination) {
    if (&source == &destination) return;
    // At equal sizes each pixel takes exactly one texel, so filtering is left out.
    DrawOver(destination, Device::Get().PlainMaterial(), 0,
             {.main = &source, .unfiltered = source.Size() == destination.Size(), .flat = true});
}

void Blit(const Texture& source, RenderTexture& destination, const Material& material, int pass) {
    if (&source != &destination)
        return DrawOver(destination, material, pass, {.main = &source, .flat = true});

    // GL cannot read the texture that it draws into.
    const std::shared_ptr<RenderTexture> result = RenderTexture::Temporary(destination.Size());
    Blit(source, *result, material, pass);
    // The swap puts the result into the destination without a second drawing.
    destination.SwapPixels(*result);
}

void Clear(RenderTexture& target, Color color) {
    Device& device = Device::Get();
    device.SetTarget(target, true);
    device.ClearColor(color);
    device.ClearDepth();
}

void SetGlobalTexture(std::string_view name, const Texture* texture) {
    Device::Get().SetGlobalTexture(name, texture);
}

}  // namespace engine
