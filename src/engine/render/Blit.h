#pragma once

#include "engine/render/Material.h"

// Whole-picture operations. They take effect at once.
namespace engine {

/// Stretches `source` over `destination`, replacing what was there.
void Blit(const Texture& source, RenderTexture& destination);
/// The same through one pass of a material, which sees the source as "_MainTex" and blends as the pass says.
/// For an opaque pass, source and destination may be one texture, at no extra cost.
void Blit(const Texture& source, RenderTexture& destination, const Material& material, int pass = 0);
/// Clears colour, depth and stencil.
void Clear(RenderTexture& target, Color color);

/// For all shaders whose material does not set that name. Null takes it back. It is not kept alive.
void SetGlobalTexture(std::string_view name, const Texture* texture);

}  // namespace engine
