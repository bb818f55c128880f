#pragma once

#include <set>

#include "engine/base/LiveCount.h"
#include "engine/render/Shader.h"

namespace engine {

/// A shader with values for its properties (".material"; see docs/rendering.md). Setting a name that the
/// shader lacks is harmless, and reading one gives zero.
class Material final : public Asset {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader);

    /// How many materials exist, loaded or made.
    static size_t LiveCount() { return engine::LiveCount<Material>::Live(); }

    void ReadData(const Data& data, LoadContext& context);

    /// A copy under the same name.
    std::shared_ptr<Material> Clone() const;
    /// Takes all but the name: shader, values, keywords, pass switches and queue.
    void CopyPropertiesFrom(const Material& other);

    const std::shared_ptr<Shader>& GetShader() const { return m_Shader; }

    /// Whether the shader declares it. Integers are floats.
    bool HasProperty(std::string_view name) const { return KindOf(name).has_value(); }
    bool HasFloat(std::string_view name) const { return KindOf(name) == PropertyKind::Float; }
    bool HasColor(std::string_view name) const { return KindOf(name) == PropertyKind::Color; }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value);
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Color GetColor(std::string_view name) const { return Color::From(GetVector(name)); }
    void SetColor(std::string_view name, Color value);

    /// A texture that is not set is white to the shader.
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    /// The shader sees tiling and offset as the vector NAME_ST.
    Vector2 TextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 TextureTiling(std::string_view name) const;

    /// An enabled keyword is defined for the shader's preprocessor.
    bool IsKeywordEnabled(std::string_view keyword) const { return m_Keywords.contains(keyword); }
    void SetKeyword(std::string_view keyword, bool enabled);

    /// By the pass's name or tag. All start enabled.
    bool IsPassEnabled(std::string_view pass) const { return !m_DisabledPasses.contains(pass); }
    void SetPassEnabled(std::string_view pass, bool enabled);

    /// Up to 2500 is opaque. Unless set, it is the shader's; -1 goes back to that.
    int RenderQueue() const;

    /// Whether a draw of that tag includes this pass of the shader.
    bool Draws(const ShaderPass& pass, std::string_view tag) const;

private:
    friend class Device;

    const ShaderProperty* Find(std::string_view name) const;
    std::optional<PropertyKind> KindOf(std::string_view name) const;
    Vector4 Placement(std::string_view texture) const;

    std::shared_ptr<Shader> m_Shader;
    ShaderProperties m_Values;
    std::set<std::string, std::less<>> m_Keywords;
    std::set<std::string, std::less<>> m_DisabledPasses;
    int m_Queue = -1;
    std::string m_Tag{ShaderPass::kForward};  ///< What the shader's forward passes are tagged as.
    std::optional<BlendMode> m_Blend;         ///< These two replace those of the shader's first pass.
    std::optional<CullMode> m_Cull;
    [[no_unique_address]] engine::LiveCount<Material> m_Counted;
};

using MaterialList = std::vector<std::shared_ptr<Material>>;

}  // namespace engine
