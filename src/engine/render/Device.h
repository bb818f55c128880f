#pragma once

#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderPass.h"
#include "engine/scene/Ref.h"

namespace engine {

/// One compiled variant of a shader's pass. The setters pass over uniforms that it does not use.
struct Program {
    struct Uniform {
        int location;
        unsigned type;
    };

    void Set(std::string_view name, std::span<const Vector4> values) const;
    void Set(std::string_view name, Vector4 value) const { Set(name, {&value, 1}); }
    void Set(std::string_view name, const Matrix4& value) const;

    unsigned handle = 0;  ///< 0 when it did not compile.
    std::map<std::string, Uniform, std::less<>> uniforms;
    std::string errors;
    mutable bool wasDrawn = false;
    mutable bool isCompiled = false;  ///< Drawn, or drawn as a variant of another program.
};

/// All that the renderer asks of GL. Only the renderer uses it; the first Get makes the context.
class Device {
public:
    /// What a draw adds to its material.
    struct Options {
        /// Words for the preprocessor, each followed by a space. "~WORD" turns WORD round: it is left out
        /// where the material's keywords or textures would define it, and defined where they would not.
        std::string defines;
        const Texture* main = nullptr;  ///< In place of "_MainTex".
        bool unfiltered = false;        ///< Reads `main` without filtering, which is much cheaper.
        std::optional<BlendMode> blend;
        bool flat = false;      ///< Both sides are drawn.
        bool mirrored = false;  ///< The winding is reversed.
    };

    static Device& Get();
    /// Needs no context when the handle is 0.
    static void DeleteTexture(unsigned& handle);

    /// Depth is tested and written only `withDepth`, and only if the texture has any.
    void SetTarget(RenderTexture& target, bool withDepth);
    void SetScissor(const std::optional<Rect>& pixels);
    void SetStencil(const StencilState& state, int reference);
    void ClearColor(Color color);
    void ClearDepth();

    /// Prepares the next draws: program, state, and the values of all uniforms that start with "_".
    const Program& Use(const Material& material, int pass, const Options& options);
    /// Programs compiled so far, with the variants compiled ahead of their use.
    size_t ProgramCount() const { return m_Programs.size(); }
    void SetGlobalTexture(std::string_view name, const Texture* texture);
    /// The texture whose depth shaders read as `uDepth`. It must not be the target with depth meanwhile.
    void SetDepthSource(const RenderTexture* source) { m_DepthSource = source; }

    void Draw(const Mesh& mesh, Mesh::Part part);
    void Draw(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices);
    void DrawWholeTarget();

    /// Premultiplied, as GL holds it.
    Bitmap Read(const Texture& texture);
    /// Copies the screen into that part of the window, and blackens the rest.
    void Present(const RenderTexture& screen, Rect place, Vector2Int windowSize);
    void Finish();

    /// Texture times vertex colour, for flat triangles. It is built in, so that errors can always be shown.
    const Material& PlainMaterial() const { return m_Plain; }

private:
    Device();

    unsigned Upload(const Texture& texture);
    void Allocate(const Texture& texture);
    void Bind(const Texture& texture, int unit, bool unfiltered);
    void AttachForReading(const Texture& texture);
    Program& ProgramOf(const Shader& shader, int pass, const std::string& defines);
    const Texture* TextureOf(const Material& material, std::string_view name, const Options& options) const;
    void SetUniforms(const Program& program, const Material& material, const Options& options);

    Material m_Plain;
    unsigned m_DrawBuffer = 0;
    unsigned m_ReadBuffer = 0;
    unsigned m_AttachedColor = 0;
    unsigned m_AttachedDepth = 0;
    const RenderTexture* m_DepthSource = nullptr;
    std::map<std::string, Ref<const Texture>, std::less<>> m_GlobalTextures;
    std::unordered_map<std::string, Program>
        m_Programs;  ///< By source, so that a reloaded shader finds its own.
};

}  // namespace engine
