/*
 * Builds shaders from YAML, whether from asset files or from text in the code. ReadData does the
 * work for both: it takes over what an included shader offers, then lays the document's own
 * properties, common code, switched words and passes on top. Each property names its kind by the
 * single key of its value, which KindNamed turns into a PropertyKind and ShaderProperty::Read into
 * a default.
 */
#include "engine/render/Shader.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Reflect.h"

namespace engine {
namespace {

// With FLAT defined the position is used as clip space directly, so the same magenta serves blits
// as well as meshes.
constexpr std::string_view kPlaceholder = R"(
name: Placeholder
passes:
  - vertex: |
      uniform mat4 uToWorld, uToClip;
      void main() {
      #ifdef FLAT
          gl_Position = aPosition;
      #else
          gl_Position = uToClip * uToWorld * aPosition;
      #endif
      }
    fragment: |
      void main() { oColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

PropertyKind KindNamed(const Data& value) {
    if (value.Key() == "float") return PropertyKind::Float;
    if (value.Key() == "vector") return PropertyKind::Vector;
    if (value.Key() == "color") return PropertyKind::Color;
    if (value.Key() == "texture") return PropertyKind::Texture;
    value.Fail("a property is a float, vector, color or texture");
}

}  // namespace

ShaderProperty ShaderProperty::Read(PropertyKind kind, const Data& data, LoadContext& context) {
    switch (kind) {
        // A float lives in x alone, and a texture leaves all the numbers at zero.
        case PropertyKind::Float: return {kind, {data.Float(), 0.0f, 0.0f, 0.0f}};
        case PropertyKind::Vector: return {kind, ReadAs<Vector4>(data, context)};
        case PropertyKind::Color: return {kind, ReadAs<Color>(data, context).ToVector()};
        default: return {kind, Vector4(0.0f), ReadAs<std::shared_ptr<Texture>>(data, context)};
    }
}

void ShaderPass::Reflect(Type<ShaderPass>& type) {
    type.Field("name", &ShaderPass::name);
    type.Field("tag", &ShaderPass::tag);
    type.Field("when", &ShaderPass::when);
    type.Field("blend", &ShaderPass::blend);
    type.Field("cull", &ShaderPass::cull);
    type.Field("depthTest", &ShaderPass::depthTest);
    type.Field("depthWrite", &ShaderPass::depthWrite);
    type.Field("vertex", &ShaderPass::vertex);
    type.Field("fragment", &ShaderPass::fragment);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    AssetLibrary& library = AssetLibrary::Get();
    // Loads shader after shader until a name matches, so a miss has loaded every one in the
    // resource folder. Keep the result rather than asking in each frame.
    for (const std::string& path : library.ResourcePaths(".shader")) {
        if (auto shader = library.Load<Shader>(path); shader && shader->Name() == name) return shader;
    }
    return nullptr;
}

const std::shared_ptr<Shader>& Shader::Placeholder() {
    // Parsed at the first call and shared from then on.
    static const std::shared_ptr<Shader> placeholder = FromYaml(kPlaceholder);
    return placeholder;
}

std::shared_ptr<Shader> Shader::FromYaml(std::string_view yaml) {
    auto shader = std::make_shared<Shader>();
    LoadContext context;
    shader->ReadData(Data::FromYaml(yaml, "a built-in shader"), context);
    return shader;
}

void Shader::ReadData(const Data& data, LoadContext& context) {
    data.AllowOnly({"name", "include", "queue", "properties", "common", "switched", "passes"});
    if (const Data* name = data.Find("name")) SetName(name->Text());
    if (const Data* queue = data.Find("queue")) m_Queue = queue->Int();
    // The include has to be read before the document's own entries, because these assignments
    // replace whole members. Name, queue and passes are not taken over.
    if (const auto included = ReadAs<std::shared_ptr<Shader>>(data.Optional("include"), context)) {
        m_Properties = included->m_Properties;
        m_Common = included->m_Common;
        m_Switched = included->m_Switched;
    }
    for (const Data& property : data.Optional("properties").Members()) {
        // In _Cutoff: {float: 0.5} the one member gives both the kind and the default; none or two
        // would leave the kind unclear.
        if (property.Members().size() != 1)
            property.Fail("expected one kind with its default, as in {float: 1}");
        const Data& value = property.Members().front();
        // Assigning by key lets a document override an included property of the same name, even
        // with another kind.
        m_Properties[property.Key()] = ShaderProperty::Read(KindNamed(value), value, context);
    }
    // Appended, so that the document's code can use what the included code declares.
    if (const Data* common = data.Find("common")) m_Common += common->Text();
    for (const Data& words : data.Optional("switched").Items()) m_Switched.push_back(words.Text());
    ReadValue(m_Passes, data.Optional("passes"), context);
}

}  // namespace engine
