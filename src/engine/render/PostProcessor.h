#pragma once

#include "engine/render/PostEffects.h"

namespace engine {

/// One camera's bloom, depth of field, colour adjustments and edge smoothing. Blurs are made at reduced size,
/// and all of it then reaches the picture in a single pass.
class PostProcessor {
public:
    /// Blends the volumes, if the camera asks for post-processing.
    explicit PostProcessor(const Camera& camera);

    /// Whether shaders are to note in the picture's alpha how much brighter than white they are. That gives
    /// bloom a high range from 8-bit targets, where the alpha is not needed for transparency.
    bool KeepsGlowInAlpha() const { return m_GlowInAlpha; }
    void Apply(RenderTexture& picture, bool hasDepth, bool smoothEdges) const;

    /// Draws every combination once; see RenderPipeline::WarmUp.
    static void WarmUp(RenderTexture& scratch);
    /// Multiplies the picture by the occlusion that its depth shows.
    static void Occlude(const Camera& camera, RenderTexture& picture, float intensity, float radius);

private:
    std::shared_ptr<RenderTexture> MakeBloom(const RenderTexture& picture, Material& material) const;
    std::shared_ptr<RenderTexture> MakeFarBlur(const RenderTexture& picture, Material& material) const;

    const Camera& m_Camera;
    Bloom m_Bloom;
    DepthOfField m_DepthOfField;
    Matrix4 m_Grading{1.0f};
    bool m_GlowInAlpha = false;
};

}  // namespace engine
