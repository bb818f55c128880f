/*
 * Resolves and stores the values a draw needs beyond the shader itself. Reads go through Find,
 * which tries the material's own values and then those the shader declares; the getters fall back
 * to zero or null. The setters write whole entries into the own values without asking the shader,
 * so undeclared names are kept too. ReadData does check names against the shader, which is why it
 * reads the shader before the properties.
 */
#include "engine/render/Material.h"

#include "engine/scene/Reflect.h"

namespace engine {
namespace {

constexpr std::string_view kPlacementSuffix = "_ST";

// For "_MainTex" this gives "_MainTex_ST".
std::string PlacementOf(std::string_view texture) {
    return std::string(texture) + std::string(kPlacementSuffix);
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : m_Shader(std::move(shader)) {
    if (m_Shader) SetName(m_Shader->Name());
}

void Material::ReadData(const Data& data, LoadContext& context) {
    data.AllowOnly(
        {"name", "shader", "properties", "keywords", "disabledPasses", "tag", "queue", "blend", "cull"});
    if (const Data* name = data.Find("name")) SetName(name->Text());
    if (const Data* tag = data.Find("tag")) m_Tag = tag->Text();
    if (const Data* queue = data.Find("queue")) m_Queue = queue->Int();
    ReadValue(m_Blend, data.Optional("blend"), context);
    ReadValue(m_Cull, data.Optional("cull"), context);
    for (const Data& keyword : data.Optional("keywords").Items()) SetKeyword(keyword.Text(), true);
    for (const Data& pass : data.Optional("disabledPasses").Items()) SetPassEnabled(pass.Text(), false);

    ReadValue(m_Shader, data["shader"], context);
    // Without a shader no property has a declared kind to be read by, so the properties are left
    // unread.
    if (!m_Shader) {
        m_Shader = Shader::Placeholder();
        return;
    }
    for (const Data& value : data.Optional("properties").Members()) {
        // Names ending in _ST count as vectors even if the shader does not declare them, so tiling
        // needs no declaration. Other undeclared names are an error.
        const std::optional<PropertyKind> kind =
            value.Key().ends_with(kPlacementSuffix) ? PropertyKind::Vector : KindOf(value.Key());
        if (!kind) value.Fail("the shader " + m_Shader->Name() + " has no property " + value.Key());
        m_Values[value.Key()] = ShaderProperty::Read(*kind, value, context);
    }
}

std::shared_ptr<Material> Material::Clone() const {
    return std::make_shared<Material>(*this);
}

void Material::CopyPropertiesFrom(const Material& other) {
    // The assignment overwrites the name as well, so it is kept aside and put back.
    std::string name = Name();
    *this = other;
    SetName(std::move(name));
}

// The pointer leads into m_Values or the shader's table, so use it before either changes.
const ShaderProperty* Material::Find(std::string_view name) const {
    if (const auto own = m_Values.find(name); own != m_Values.end()) return &own->second;
    if (!m_Shader) return nullptr;
    const auto declared = m_Shader->Properties().find(name);
    return declared == m_Shader->Properties().end() ? nullptr : &declared->second;
}

// With a shader, only its declarations count: after SetFloat with an undeclared name, GetFloat
// returns the value while HasFloat stays false.
std::optional<PropertyKind> Material::KindOf(std::string_view name) const {
    const ShaderProperties& properties = m_Shader ? m_Shader->Properties() : m_Values;
    const auto found = properties.find(name);
    return found == properties.end() ? std::nullopt : std::optional(found->second.kind);
}

void Material::SetFloat(std::string_view name, float value) {
    m_Values[std::string(name)] = {PropertyKind::Float, {value, 0.0f, 0.0f, 0.0f}};
}

Vector4 Material::GetVector(std::string_view name) const {
    const ShaderProperty* property = Find(name);
    return property ? property->numbers : Vector4(0.0f);
}

void Material::SetVector(std::string_view name, Vector4 value) {
    m_Values[std::string(name)] = {PropertyKind::Vector, value};
}

void Material::SetColor(std::string_view name, Color value) {
    m_Values[std::string(name)] = {PropertyKind::Color, value.ToVector()};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const ShaderProperty* property = Find(name);
    return property ? property->texture : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    m_Values[std::string(name)] = {PropertyKind::Texture, Vector4(0.0f), std::move(texture)};
}

Vector4 Material::Placement(std::string_view texture) const {
    const ShaderProperty* property = Find(PlacementOf(texture));
    // Without an entry the texture is tiled once and not shifted.
    return property ? property->numbers : Vector4(1.0f, 1.0f, 0.0f, 0.0f);
}

Vector2 Material::TextureOffset(std::string_view name) const {
    const Vector4 placement = Placement(name);
    return {placement.z, placement.w};
}

// The tiling is read back first because both halves are written as one vector: tiling (2, 2) with
// offset (0.5, 0) is stored as (2, 2, 0.5, 0).
void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    SetVector(PlacementOf(name), Vector4(TextureTiling(name), offset));
}

Vector2 Material::TextureTiling(std::string_view name) const {
    return Vector2(Placement(name));
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (enabled) {
        m_Keywords.emplace(keyword);
    } else {
        m_Keywords.erase(std::string(keyword));
    }
}

void Material::SetPassEnabled(std::string_view pass, bool enabled) {
    if (enabled) {
        m_DisabledPasses.erase(std::string(pass));
    } else {
        m_DisabledPasses.emplace(pass);
    }
}

int Material::RenderQueue() const {
    // Zero counts as set; a negative value falls through to the shader's queue, or to the opaque
    // one if there is no shader.
    return m_Queue >= 0 ? m_Queue : m_Shader ? m_Shader->Queue() : Shader::kOpaqueQueue;
}

bool Material::Draws(const ShaderPass& pass, std::string_view tag) const {
    // m_Tag replaces the tag of forward passes only, so a material with another m_Tag no longer
    // draws them under the forward tag.
    if ((pass.tag == ShaderPass::kForward ? m_Tag : pass.tag) != tag) return false;
    // GetFloat lets the material override the shader's default for the condition. A property that
    // neither has counts as zero and turns the pass off.
    return IsPassEnabled(tag) && IsPassEnabled(pass.name) &&
           (pass.when.empty() || GetFloat(pass.when) != 0.0f);
}

}  // namespace engine
