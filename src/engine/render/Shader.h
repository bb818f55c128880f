#pragma once

#include <map>
#include <optional>

#include "engine/render/Texture.h"

namespace engine {

class Data;
class LoadContext;

/// Shaders put out premultiplied colours.
enum class BlendMode { Opaque, Alpha, Additive, Multiply };
/// Front faces wind clockwise.
enum class CullMode { Back, Front, None };
enum class PropertyKind { Float, Vector, Color, Texture };

struct ShaderProperty {
    static ShaderProperty Read(PropertyKind kind, const Data& data, LoadContext& context);

    PropertyKind kind = PropertyKind::Float;
    Vector4 numbers{0.0f};
    std::shared_ptr<Texture> texture;
};

using ShaderProperties = std::map<std::string, ShaderProperty, std::less<>>;

struct ShaderPass {
    /// The tag of the passes that every camera draws by itself.
    static constexpr std::string_view kForward = "Forward";

    static void Reflect(Type<ShaderPass>& type);

    std::string name;  ///< With the tag, what a material switches the pass by.
    std::string tag{kForward};
    std::string when;  ///< A float property; the pass is left out while that is 0.
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    std::optional<bool> depthWrite;  ///< By default only opaque passes write.
    std::string vertex;              ///< GLSL. Left out, it is that of a blit.
    std::string fragment;
};

/// Properties with their defaults, and passes of GLSL ES 3.00 (".shader"; see docs/rendering.md).
class Shader final : public Asset {
public:
    static constexpr int kOpaqueQueue = 2000;

    /// The resource folder's shader whose `name` is that, or null.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// Plain magenta: what is drawn in place of a shader that is missing or does not compile.
    static const std::shared_ptr<Shader>& Placeholder();
    /// For shaders that are built in, and for tests.
    static std::shared_ptr<Shader> FromYaml(std::string_view yaml);

    void ReadData(const Data& data, LoadContext& context);

    const ShaderProperties& Properties() const { return m_Properties; }
    const std::vector<ShaderPass>& Passes() const { return m_Passes; }
    int Queue() const { return m_Queue; }
    /// Sets of words that may come or go in the middle of play, each set as one text: keywords, and the
    /// defines of textures. Their variants are compiled when a program is first drawn.
    const std::vector<std::string>& Switched() const { return m_Switched; }

private:
    friend class Device;

    ShaderProperties m_Properties;
    std::vector<ShaderPass> m_Passes;
    std::string m_Common;  ///< GLSL that precedes both stages of every pass.
    std::vector<std::string> m_Switched;
    int m_Queue = kOpaqueQueue;
    /// By pass and defined words. The device owns them.
    mutable std::map<std::pair<int, std::string>, struct Program*> m_Programs;
};

}  // namespace engine
