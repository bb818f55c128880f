/*
 * Bakes a gradient into a ramp texture and gives it, with the keyword of the brightness mode, to
 * the materials of the ModelRootNode on the parent node. Enabling, or setting a gradient while
 * enabled, applies the ramp; disabling takes it away. m_Renderer gates both ways: FindModel finds
 * nothing without it.
 */
#include "presentation/model/GradientMap.h"

#include "engine/render/Texture.h"
#include "presentation/model/ModelRootNode.h"

namespace {

constexpr int kRampWidth = 128;
constexpr std::string_view kRampProperty = "_GradientTex";
/// By MONOTONE_MODE.
constexpr std::string_view kKeywords[] = {"USE_GRADIENT_MAP_NTSC", "USE_GRADIENT_MAP_HDTV",
                                          "USE_GRADIENT_MAP_MIDDLE_VALUE"};

void DisableKeywords(ModelRootNode& model) {
    for (const std::string_view keyword : kKeywords) model.Material_DisableKeyword({}, keyword);
}

}  // namespace

void GradientMap::Reflect(engine::Type<GradientMap>& type) {
    type.Field("m_Gradient", &GradientMap::m_Gradient);
    type.Field("m_MonotoneMode", &GradientMap::m_MonotoneMode);
}

void GradientMap::OnEnable() {
    if (!m_Renderer) m_Renderer = GetComponent<engine::Renderer>();
    ApplyRamp();
}

void GradientMap::SetGradient(engine::Gradient g) {
    m_Gradient = std::move(g);
    // RemoveRamp drops m_Renderer, so while disabled it has to be fetched again before FindModel
    // can reach the model.
    if (Enabled()) return ApplyRamp();
    if (!m_Renderer) m_Renderer = GetComponent<engine::Renderer>();
    RemoveRamp();
}

std::shared_ptr<engine::Texture> GradientMap::CreateTexture() const {
    engine::Bitmap pixels(kRampWidth, 1);
    for (int x = 0; x < kRampWidth; ++x) {
        // The last pixel samples 127 / 128, about 0.992, so the gradient's value at exactly 1 is
        // not baked.
        pixels.At(x, 0) = m_Gradient.Evaluate(static_cast<float>(x) / kRampWidth).ToBytes();
    }
    return std::make_shared<engine::Texture>(std::move(pixels));
}

engine::Ref<ModelRootNode> GradientMap::FindModel() const {
    const auto parent = Node()->Parent();
    return m_Renderer && parent ? parent->GetComponent<ModelRootNode>() : nullptr;
}

void GradientMap::ApplyRamp() {
    if (!m_Renderer) return;
    m_Texture = CreateTexture();
    if (const auto model = FindModel()) {
        // Clearing the three keywords first leaves one mode switched on even if the mode has
        // changed. MONOTONE_MODE indexes kKeywords, so both must keep the same order.
        DisableKeywords(*model);
        model->Material_EnableKeyword({}, kKeywords[static_cast<int>(m_MonotoneMode)]);
        model->Material_SetTexture({}, kRampProperty, m_Texture);
    }
}

void GradientMap::RemoveRamp() {
    if (const auto model = FindModel()) {
        if (m_Texture) model->Material_SetTexture({}, kRampProperty, nullptr);
        DisableKeywords(*model);
    }
    m_Texture = nullptr;
    m_Renderer = nullptr;
}
