/*
 * Runs a camera's post effects through the passes of one shader. The constructor blends the
 * volumes into plain settings, and Apply turns them into material values, makes the reduced bloom
 * and far blur, and composes all of it into the picture. Occlude and WarmUp need no instance and
 * use the same shader. Whoever draws with depth sets the picture as the device's depth source
 * first and takes it away at the end.
 */
#include "engine/render/PostProcessor.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Device.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr std::string_view kShaderPath = "Shaders/PostProcess.shader";
// These are pass indices for Blit, so their order must match the passes in the shader. WarmUp also
// relies on kCompose being first and kApplyOcclusion last.
enum Pass { kCompose, kBrightParts, kHalve, kSpread, kFarParts, kSoften, kFindOcclusion, kApplyOcclusion };

constexpr int kReduction = 4;
constexpr int kBloomLevels = 4;

struct PostShader {
    PostShader() {
        if (!shader)
            Log::Notice(LogLevel::Error, fmt::format("Post effects are off: there is no {}", kShaderPath));
    }

    // Loaded before the constructor's body runs, which is why the body can test it.
    std::shared_ptr<Shader> shader = AssetLibrary::Get().Load<Shader>(kShaderPath);
};

/// Colour adjustments are all linear, and so make one matrix.
Matrix4 GradingOf(const ColorAdjustments& grade) {
    // Neutral settings return the exact identity, because Apply compares with it to skip its work
    // and rounding in the products below could spoil that.
    if (grade.postExposure.value == 0.0f && grade.contrast.value == 0.0f && grade.hueShift.value == 0.0f &&
        grade.saturation.value == 0.0f && grade.colorFilter.value == Color::White()) {
        return Matrix4(1.0f);
    }
    constexpr float kGamma = 2.2f;
    // One stop doubles linear light, but these colours are treated as gamma encoded, so it
    // multiplies them by 2^(1 / 2.2), about 1.37.
    const Vector3 gain =
        Vector3(grade.colorFilter.value.ToVector()) * std::exp2(grade.postExposure.value / kGamma);
    const float contrast = std::max(1.0f + grade.contrast.value / 100.0f, 0.0f);
    const float saturation = std::max(1.0f + grade.saturation.value / 100.0f, 0.0f);
    const glm::mat3 toGrey = glm::outerProduct(Vector3(1.0f), Vector3(0.299f, 0.587f, 0.114f));

    // Read from right to left: gain and contrast, then hue, then saturation. Contrast 50 gives the
    // factor 1.5 and the offset -0.25, so 0.5 stays and 1 becomes 1.25. Hue turns about the grey
    // axis, which leaves greys alone. Saturation -100 leaves only toGrey.
    return Matrix4(toGrey * (1.0f - saturation) + glm::mat3(saturation)) *
           glm::mat4_cast(AngleAxis(grade.hueShift.value, Normalized(Vector3(1.0f)))) *
           Compose(Vector3(0.5f * (1.0f - contrast)), kNoRotation, gain * contrast);
}

/// The distance is (x * depth + y) / (z * depth + w).
Vector4 DepthTerms(const Camera& camera) {
    const float near = camera.NearPlane(), far = camera.FarPlane();
    // In perspective, depth 0 gives near * far / far = near, and depth 1 gives near * far / near =
    // far. The orthographic terms are linear, with a divisor of 1.
    return camera.IsOrthographic() ? Vector4(far - near, near, 0.0f, 1.0f)
                                   : Vector4(0.0f, near * far, near - far, far);
}

std::shared_ptr<RenderTexture> Filtered(const Texture& source, Vector2Int size, const Material& material,
                                        Pass pass) {
    std::shared_ptr<RenderTexture> result = RenderTexture::Temporary(size);
    Blit(source, *result, material, pass);
    return result;
}

/// Blurs reach equally far across the picture at any screen size.
Vector2Int ReducedSize(const Texture& picture) {
    constexpr int kTallest = 270;
    // Integer division: heights 1080 and 2160 are divided by 4 and 8, and both give 270. A height
    // of 720 would give 2, so kReduction applies and the result is 180.
    return picture.Size() / std::max(kReduction, picture.Height() / kTallest);
}

}  // namespace

PostProcessor::PostProcessor(const Camera& camera) : m_Camera(camera) {
    // The defaults left in place are neutral: no bloom, no blur and an identity matrix, so Apply
    // then has only edge smoothing to do.
    if (!camera.PostProcessing()) return;
    m_Bloom = Volume::Blended<Bloom>();
    m_DepthOfField = Volume::Blended<DepthOfField>();
    m_Grading = GradingOf(Volume::Blended<ColorAdjustments>());

    const bool opaque = !camera.TargetTexture() || camera.BackgroundColor().a >= 1.0f;
    // Must follow the blending of m_Bloom. The comparison with SolidColor relies on the order of
    // ClearMode's values.
    m_GlowInAlpha = m_Bloom.intensity.value > 0.0f && camera.HighDynamicRange() && !camera.IsOverlay() &&
                    camera.GetClearMode() <= ClearMode::SolidColor && opaque;
}

std::shared_ptr<RenderTexture> PostProcessor::MakeBloom(const RenderTexture& picture,
                                                        Material& material) const {
    material.SetFloat("_Threshold", m_Bloom.threshold.value);
    material.SetFloat("_Scatter", Lerp(0.05f, 0.95f, m_Bloom.scatter.value));
    material.SetColor("_BloomColor", m_Bloom.tint.value * m_Bloom.intensity.value);

    std::array<std::shared_ptr<RenderTexture>, kBloomLevels> levels;
    levels[0] = Filtered(picture, ReducedSize(picture), material, kBrightParts);
    for (int i = 1; i < kBloomLevels; ++i) {
        levels[i] = Filtered(*levels[i - 1], levels[i - 1]->Size() / 2, material, kHalve);
    }
    // Goes back up from the smallest level, joining each with the next larger one. For a picture
    // 1080 high the levels are 270, 135, 67 and 33 high. Each result is a new texture, so no pass
    // reads the one it draws to.
    for (int i = kBloomLevels - 2; i >= 0; --i) {
        material.SetTexture("_Bloom", levels[i]);
        levels[i] = Filtered(*levels[i + 1], levels[i]->Size(), material, kSpread);
    }
    return levels[0];
}

std::shared_ptr<RenderTexture> PostProcessor::MakeFarBlur(const RenderTexture& picture,
                                                          Material& material) const {
    const float start = m_DepthOfField.gaussianStart.value;
    // The lower limit keeps 1 / span finite when the end is not beyond the start. Distances 10 and
    // 30 give 1 / 20 = 0.05.
    const float span = std::max(m_DepthOfField.gaussianEnd.value - start, 1e-3f);
    material.SetVector("_Focus", {start, 1.0f / span, m_DepthOfField.strength, 0.0f});
    material.SetFloat("_Softness", std::clamp(m_DepthOfField.gaussianMaxRadius.value, 0.5f, 1.5f));
    const std::shared_ptr<RenderTexture> far = Filtered(picture, ReducedSize(picture), material, kFarParts);
    return Filtered(*far, far->Size(), material, kSoften);
}

void PostProcessor::Apply(RenderTexture& picture, bool hasDepth, bool smoothEdges) const {
    const bool bloom = m_Bloom.intensity.value > 0.0f;
    const bool blur = m_DepthOfField.strength > 0.0f && hasDepth;
    if (!bloom && !blur && !smoothEdges && m_Grading == Matrix4(1.0f)) return;
    Material material(Engine::Service<PostShader>().shader);
    if (!material.GetShader()) return;

    Device::Get().SetDepthSource(&picture);
    material.SetVector("_DepthTerms", DepthTerms(m_Camera));
    material.SetFloat("_GlowInAlpha", m_GlowInAlpha);
    material.SetKeyword("SMOOTH_EDGES", smoothEdges);
    // glm indexes columns, so transposing makes rows[0] the matrix's first row, the terms that
    // yield red.
    const Matrix4 rows = glm::transpose(m_Grading);
    material.SetVector("_Red", rows[0]);
    material.SetVector("_Green", rows[1]);
    material.SetVector("_Blue", rows[2]);
    const std::shared_ptr<RenderTexture> glow = bloom ? MakeBloom(picture, material) : nullptr;
    const std::shared_ptr<RenderTexture> far = blur ? MakeFarBlur(picture, material) : nullptr;
    // Set again even after MakeBloom, which leaves the level from before its last spread here.
    // Null stands for an effect that is off.
    material.SetTexture("_Bloom", glow);
    material.SetTexture("_FarBlur", far);
    const TextureFilter filter = picture.Filter();
    // Composing reads the picture at its own size, so texels are taken unfiltered. The caller's
    // filter is put back afterwards.
    picture.SetFilter(TextureFilter::Point);
    Blit(picture, picture, material, kCompose);
    picture.SetFilter(filter);
    Device::Get().SetDepthSource(nullptr);
}

void PostProcessor::Occlude(const Camera& camera, RenderTexture& picture, float intensity, float radius) {
    Material material(Engine::Service<PostShader>().shader);
    if (!material.GetShader()) return;

    Device::Get().SetDepthSource(&picture);
    material.SetVector("_DepthTerms", DepthTerms(camera));
    // The radius as a share of the picture's height at distance 1. If the view is 2 high there,
    // 0.25 gives 0.125. Dividing by the aspect gives the matching share of the width, so the reach
    // is round.
    const float reach = radius / camera.ViewHeightAt(1.0f);
    material.SetVector("_Occlusion", {reach / camera.Aspect(), reach, radius, intensity});
    material.SetFloat("_Softness", 1.0f);
    const std::shared_ptr<RenderTexture> found =
        Filtered(picture, ReducedSize(picture), material, kFindOcclusion);
    Blit(*Filtered(*found, found->Size(), material, kSoften), picture, material, kApplyOcclusion);
    Device::Get().SetDepthSource(nullptr);
}

void PostProcessor::WarmUp(RenderTexture& scratch) {
    Material material(Engine::Service<PostShader>().shader);
    if (!material.GetShader()) return;

    const std::shared_ptr<RenderTexture> source = RenderTexture::Temporary(scratch.Size());
    Device::Get().SetDepthSource(&scratch);
    for (int pass = kBrightParts; pass <= kApplyOcclusion; ++pass) {
        material.SetTexture("_Bloom", pass == kSpread ? source : nullptr);
        Blit(*source, scratch, material, pass);
    }
    Texture unfiltered(scratch.Width(), scratch.Height());
    unfiltered.SetFilter(TextureFilter::Point);
    // Three bits choose edge smoothing, bloom and far blur: variant 5 has the first and the last.
    // The source is point filtered, as in Apply.
    for (int variant = 0; variant < 8; ++variant) {
        material.SetKeyword("SMOOTH_EDGES", variant & 1);
        material.SetTexture("_Bloom", variant & 2 ? source : nullptr);
        material.SetTexture("_FarBlur", variant & 4 ? source : nullptr);
        Blit(unfiltered, scratch, material, kCompose);
    }
    Device::Get().SetDepthSource(nullptr);
}

}  // namespace engine
