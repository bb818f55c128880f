/*
 * Wraps GL ES 3: it uploads textures, attaches targets, builds shader programs and draws. A
 * drawing calls SetTarget, then Use, then Draw, since Use reads which depth is attached and
 * uniforms go to the current program. Textures get their GL handle and pending pixels only when
 * they are bound or attached. Attachments, sampling and programs are remembered to spare GL calls,
 * so GL state changed behind the device's back would make those memories wrong.
 */
#include "engine/render/Device.h"

#include <GLES3/gl3.h>

#include <set>

#include "engine/base/Clocks.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/GlContext.h"

namespace engine {
namespace {

// The values are the locations in kVertexPrelude and must stay in step with them.
enum Attribute : GLuint { kPosition, kUv, kColor, kNormal, kLightMapUv };

constexpr std::string_view kVertexPrelude = R"(
#define VERTEX
#define varying out
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec2 aLightMapUv;
)";

constexpr std::string_view kFragmentPrelude = R"(
#define FRAGMENT
#define varying in
out vec4 oColor;
)";

// Serves both stages: each stage's own prelude defines the word varying as out or in, so it must
// come before this text.
constexpr std::string_view kSharedPrelude = R"(
varying vec2 vUv;
varying vec4 vColor;
uniform float _Time;
)";

// Vertex colours come with straight alpha, but the blend modes expect colour already multiplied by
// it. Half-transparent white leaves here as 0.5 in all four channels.
constexpr std::string_view kFlatVertex = R"(
void main() {
    gl_Position = aPosition;
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
}
)";

// HAS_MainTex is defined by Use when a texture is found for _MainTex. Without one, the vertex
// colour alone is drawn.
constexpr std::string_view kPlainShader = R"(
name: Plain
properties: {_MainTex: {texture: ~}}
passes:
  - fragment: |
      void main() {
      #ifdef HAS_MainTex
          oColor = texture(_MainTex, vUv) * vColor;
      #else
          oColor = vColor;
      #endif
      }
)";

// Each texture also brings two vectors, for its placement and its texel size, which SetUniforms
// recognises by their endings. Any property that is neither a texture nor a float is declared as a
// vec4.
std::string Declarations(const ShaderProperties& properties) {
    std::string text;
    for (const auto& [name, property] : properties) {
        if (property.kind == PropertyKind::Texture) {
            text += fmt::format("uniform sampler2D {0};\nuniform vec4 {0}_ST, {0}_TexelSize;\n", name);
        } else {
            text += fmt::format("uniform {} {};\n", property.kind == PropertyKind::Float ? "float" : "vec4",
                                name);
        }
    }
    return text;
}

void AttachStage(Program& program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    // The log is gathered without asking for the compile status, because a stage that failed makes
    // the linking fail too.
    program.errors += log;
    glAttachShader(program.handle, shader);
    // This only marks the shader. GL keeps it for as long as the program has it attached.
    glDeleteShader(shader);
}

Program Compile(const std::string& vertex, const std::string& fragment) {
    Program program{glCreateProgram()};
    AttachStage(program, GL_VERTEX_SHADER, vertex);
    AttachStage(program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program.handle);

    GLint linked = 0;
    glGetProgramiv(program.handle, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = "";
        glGetProgramInfoLog(program.handle, sizeof log, nullptr, log);
        program.errors += log;
        // A handle of 0 is what marks a failed program for ProgramOf and Use, while the errors
        // stay for the log.
        glDeleteProgram(std::exchange(program.handle, 0));
        return program;
    }

    GLint count = 0;
    glGetProgramiv(program.handle, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint length;
        GLenum type;
        glGetActiveUniform(program.handle, i, sizeof name, nullptr, &length, &type, name);
        // GL reports an array as name[0]. The index is cut off, so that callers find the array
        // under its plain name.
        const std::string_view withoutIndex = Split(name, '[').front();
        program.uniforms.emplace(withoutIndex,
                                 Program::Uniform{glGetUniformLocation(program.handle, name), type});
    }
    return program;
}

// Needs at least one value. Smaller types read the leading components of the first vector, and
// only the vec4 case can fill an array.
void SetNumbers(Program::Uniform uniform, std::span<const Vector4> values) {
    const float* numbers = &values.front().x;
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1f(uniform.location, numbers[0]);
        case GL_INT: return glUniform1i(uniform.location, static_cast<int>(numbers[0]));
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, numbers);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, numbers);
        default: return glUniform4fv(uniform.location, static_cast<GLsizei>(values.size()), numbers);
    }
}

void Enable(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

// All modes expect colour multiplied by alpha. Alpha adds the source to what the source's alpha
// leaves of the target: half-transparent white over black gives 0.5. Additive and Multiply leave
// the target's alpha alone. In Multiply a fully transparent source, being all zeros, keeps the
// target as it was.
void SetBlend(BlendMode blend) {
    Enable(GL_BLEND, blend != BlendMode::Opaque);
    switch (blend) {
        case BlendMode::Opaque: return;
        case BlendMode::Alpha: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Additive: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case BlendMode::Multiply:
            return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
}

void SetAttribute(Attribute attribute, int size, GLenum type, size_t stride, const void* first) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a byte of 255 arrives as 1.0. The pointer leads
    // into the program's own memory, not a GL buffer, so the vertices must live until the draw
    // call has read them.
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride), first);
}

void DrawIndices(std::span<const uint32_t> indices) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
}

void SetSampling(GLint minify, GLint magnify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

void Program::Set(std::string_view name, std::span<const Vector4> values) const {
    const auto found = uniforms.find(name);
    // Unknown names are passed over, as the linker drops uniforms that a shader does not use. The
    // value goes to the program in use, so Use must have been called for this one.
    if (found != uniforms.end() && !values.empty()) SetNumbers(found->second, values);
}

void Program::Set(std::string_view name, const Matrix4& value) const {
    const auto found = uniforms.find(name);
    if (found != uniforms.end()) glUniformMatrix4fv(found->second.location, 1, GL_FALSE, &value[0][0]);
}

Device& Device::Get() {
    // Made at the first call and never deleted, so textures released while the process shuts down
    // can still reach it.
    static Device* const device = new Device();
    return *device;
}

Device::Device() : m_Plain(Shader::FromYaml(kPlainShader)) {
    GlContext::Require();
    // One framebuffer is for drawing and one for reading. Both stay bound, so reading a texture
    // back does not disturb the attached target.
    glGenFramebuffers(1, &m_DrawBuffer);
    glGenFramebuffers(1, &m_ReadBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_DrawBuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ReadBuffer);
    // Equal depth passes, so that a second pass over the same geometry is not rejected by the
    // first.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Device::DeleteTexture(unsigned& handle) {
    if (handle == 0) return;
    // GL detaches a texture when it is deleted, and may then hand its number out again.
    Device& device = Get();
    // If the old number stayed remembered, a new texture that received it would seem to be
    // attached already, and SetTarget would skip attaching it.
    if (device.m_AttachedColor == handle) device.m_AttachedColor = 0;
    if (device.m_AttachedDepth == handle) device.m_AttachedDepth = 0;
    glDeleteTextures(1, &handle);
    handle = 0;
}

// Not BGRA: that opens a faster path in Mesa's software renderer, which in 22.3 mixes up a shader's inputs.
void Device::Allocate(const Texture& texture) {
    // No sampling has this value, so the next Bind sets the parameters of the new GL texture.
    texture.m_AppliedSampling = -1;
    // When the first pending picture covers the whole texture, storage without contents is enough.
    // Otherwise it starts out transparent, because GL leaves the contents of fresh storage
    // undefined.
    const bool filled = !texture.m_Pending.empty() && texture.m_Pending[0].pixels.Size() == texture.m_Size;
    const Bitmap blank = filled ? Bitmap() : Bitmap(texture.Width(), texture.Height());
    glGenTextures(1, &texture.m_Handle);
    glBindTexture(GL_TEXTURE_2D, texture.m_Handle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 filled ? nullptr : blank.Pixels().data());
}

unsigned Device::Upload(const Texture& texture) {
    if (texture.m_Handle == 0) Allocate(texture);
    if (texture.m_Pending.empty()) return texture.m_Handle;

    glBindTexture(GL_TEXTURE_2D, texture.m_Handle);
    // The queue is emptied as it is taken, and sent in order, so that a later picture wins where
    // two overlap.
    for (const auto& [corner, pixels] : std::exchange(texture.m_Pending, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.Width(), pixels.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.Pixels().data());
    }
    // Mipmaps still show the old pixels. Forgetting the sampling makes the next Bind build them
    // again.
    texture.m_AppliedSampling = -1;
    return texture.m_Handle;
}

void Device::Bind(const Texture& texture, int unit, bool unfiltered) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Upload(texture));

    const TextureFilter filter = unfiltered ? TextureFilter::Point : texture.m_Filter;
    // Packs both settings into one number to compare: filter 2 with wrap 1 gives 5. This tells all
    // pairs apart only while the wrap mode is 0 or 1.
    const int sampling = static_cast<int>(filter) * 2 + static_cast<int>(texture.m_Wrap);
    if (std::exchange(texture.m_AppliedSampling, sampling) == sampling) return;
    const GLint magnify = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const bool mipmaps = filter == TextureFilter::Mipmaps;
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Mipmaps matter only when a texture is made smaller. GL accepts nothing but nearest or linear
    // for enlarging.
    SetSampling(mipmaps ? GL_LINEAR_MIPMAP_NEAREST : magnify, magnify,
                texture.m_Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Device::SetTarget(RenderTexture& target, bool withDepth) {
    withDepth = withDepth && target.m_DepthBits > 0;
    // Depth storage is made the first time that a drawing asks for it. A target without depth bits
    // never gets any, whatever the caller wants.
    if (withDepth && target.m_DepthHandle == 0) {
        glGenTextures(1, &target.m_DepthHandle);
        glBindTexture(GL_TEXTURE_2D, target.m_DepthHandle);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, target.Width(), target.Height());
        // GL ES cannot filter a depth texture that is read as plain values, so anything but
        // nearest would leave it unreadable to shaders.
        SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    }
    target.m_Opaque = false;
    // Counted for each setting as a target, drawn into or not. CameraFrame compares the count to
    // learn whether an image effect did anything.
    ++target.m_WriteCount;

    const unsigned color = Upload(target);
    const unsigned depth = withDepth ? target.m_DepthHandle : 0;
    // The framebuffer is changed only when the handle differs from the one attached. A depth of 0
    // detaches the old depth, which also tells Use to turn the depth test off.
    if (std::exchange(m_AttachedColor, color) != color) {
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    }
    if (std::exchange(m_AttachedDepth, depth) != depth) {
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    }
    glViewport(0, 0, target.Width(), target.Height());
    // Clearing obeys the scissor too, so one left from an earlier drawing would clear only part of
    // the new target.
    SetScissor(std::nullopt);
}

// No rectangle lifts the limit, while an empty one lets nothing through.
void Device::SetScissor(const std::optional<Rect>& pixels) {
    Enable(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels) return;
    // Clamping comes before the conversion, so huge or negative values still give valid integers.
    // Edges are rounded, not sizes: from 10.4 to 20.6 becomes corner 10 and size 11. GL rejects
    // negative sizes, hence the maximum with 0 below.
    const auto toPixel = [](Vector2 point) {
        return Vector2Int(glm::round(glm::clamp(point, 0.0f, 32768.0f)));
    };
    const Vector2Int corner = toPixel(pixels->Min());
    const Vector2Int size = glm::max(toPixel(pixels->Max()) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Device::SetStencil(const StencilState& state, int reference) {
    Enable(GL_STENCIL_TEST, state.enabled);
    if (!state.enabled) return;
    // Indexed by the state's test, so the order must follow that enum.
    constexpr GLenum kTests[] = {GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL};
    glStencilFunc(kTests[static_cast<int>(state.test)], reference, 0xFF);
    // The reference is written only where both the stencil and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, state.write ? GL_REPLACE : GL_KEEP);
}

void Device::ClearColor(Color color) {
    // Multiplied by alpha like everything drawn: half-transparent red is stored as (0.5, 0, 0,
    // 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::ClearDepth() {
    // GL does not clear depth while writing it is off, as the last material used may have left it.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Two caches work together. The shader's own finds a program by pass and defines as given, without
// building any text. Behind it, m_Programs is keyed by the finished source, so different defines
// that lead to the same code share one program. Pointers into m_Programs are kept, so its entries
// must not move.
Program& Device::ProgramOf(const Shader& shader, int passIndex, const std::string& defines) {
    Program*& known = shader.m_Programs[{passIndex, defines}];
    if (known) return *known;

    const ShaderPass& pass = shader.m_Passes[passIndex];
    const std::string shared =
        std::string(kSharedPrelude) + Declarations(shader.m_Properties) + shader.m_Common;
    const std::string vertex = pass.vertex.empty() ? std::string(kFlatVertex) : pass.vertex;

    // A word that the code never tests must not make another variant, nor must the order of the words.
    std::string head = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    // Words are looked up as plain text, so one that is merely part of a longer name also counts.
    // That costs a needless variant but does not change the result.
    const std::string code = shared + vertex + pass.fragment;
    std::set<std::string_view> words;
    std::vector<std::string_view> toggled;
    for (const std::string_view word : Split(defines, ' ')) {
        if (word.starts_with('~')) {
            toggled.push_back(word.substr(1));
        } else if (!word.empty() && code.find(word) != code.npos) {
            words.insert(word);
        }
    }
    // Runs after all plain words are in, so the place of a marked word does not matter. A ~ word
    // removes itself if it was set: A with ~A leaves nothing. If it was not set, it is added,
    // provided that the code mentions it.
    for (const std::string_view word : toggled) {
        if (!words.erase(word) && code.find(word) != code.npos) words.insert(word);
    }
    for (const std::string_view word : words) head += fmt::format("#define {}\n", word);

    const auto [entry, isNew] = m_Programs.try_emplace(head + code);
    if (isNew) {
        entry->second =
            Compile(fmt::format("{}{}{}\n#line 1\n{}", head, kVertexPrelude, shared, vertex),
                    fmt::format("{}{}{}\n#line 1\n{}", head, kFragmentPrelude, shared, pass.fragment));
    }
    known = &entry->second;
    // A failed program stays cached, so it is not compiled again and is reported once for each
    // pass and set of defines.
    if (known->handle == 0) {
        Log::Notice(LogLevel::Error, fmt::format("Pass {} of the shader {} does not compile: {}", passIndex,
                                                 shader.Name(), Trim(known->errors)));
    }
    return *known;
}

const Texture* Device::TextureOf(const Material& material, std::string_view name,
                                 const Options& options) const {
    // The source given by the caller wins over the material's own texture, and that wins over a
    // global one. Null means that none of them has it.
    if (options.main && name == Material::kMainTexture) return options.main;
    if (const ShaderProperty* value = material.Find(name); value && value->texture)
        return value->texture.get();
    const auto global = m_GlobalTextures.find(name);
    return global == m_GlobalTextures.end() ? nullptr : global->second.Get();
}

void Device::SetUniforms(const Program& program, const Material& material, const Options& options) {
    constexpr std::string_view kPlacement = "_ST", kTexelSize = "_TexelSize";
    const auto textureOf = [&](std::string_view name) -> const Texture& {
        const Texture* texture = TextureOf(material, name, options);
        // White leaves a colour unchanged when multiplied, so a shader can sample a texture that
        // nobody set.
        return texture ? *texture : *Texture::White();
    };

    int unit = 0;
    for (const auto& [fullName, uniform] : program.uniforms) {
        const std::string_view name = fullName;
        if (uniform.type == GL_SAMPLER_2D) {
            if (name == "uDepth") {
                glActiveTexture(GL_TEXTURE0 + unit);
                glBindTexture(GL_TEXTURE_2D, m_DepthSource ? m_DepthSource->m_DepthHandle : 0);
            } else {
                Bind(textureOf(name), unit, options.unfiltered && name == Material::kMainTexture);
            }
            // Each sampler takes the next texture unit, so no two of them share one.
            glUniform1i(uniform.location, unit++);
            continue;
        }
        // Names without a leading underscore belong to the engine and are set by callers through
        // Program::Set after Use.
        if (!name.starts_with('_')) continue;

        Vector4 value = material.GetVector(name);
        if (name.ends_with(kPlacement)) {
            value = material.Placement(name.substr(0, name.size() - kPlacement.size()));
        } else if (name.ends_with(kTexelSize)) {
            const Vector2 size = textureOf(name.substr(0, name.size() - kTexelSize.size())).Size();
            // A texture of 256 by 128 gives (1/256, 1/128, 256, 128).
            value = Vector4(1.0f / size, size);
        } else if (name == "_Time") {
            // Wrapped, so that a long session does not eat the precision.
            value.x = static_cast<float>(std::fmod(FrameClock::Elapsed(), 3600.0));
        }
        SetNumbers(uniform, {&value, 1});
    }
}

const Program& Device::Use(const Material& material, int passIndex, const Options& options) {
    const Shader* shader = material.GetShader().get();
    const Program* program = nullptr;
    std::string defines = options.defines;
    if (shader && passIndex >= 0 && passIndex < std::ssize(shader->m_Passes)) {
        for (const std::string& keyword : material.m_Keywords) defines += keyword + ' ';
        // Each texture property that has a texture defines its name with HAS in front, underscore
        // included, so the shader can leave the sampling out when there is none.
        for (const auto& [name, property] : shader->m_Properties) {
            if (property.kind != PropertyKind::Texture) continue;
            if (TextureOf(material, name, options)) defines += "HAS" + name + ' ';
        }
        program = &ProgramOf(*shader, passIndex, defines);
    }
    // Reached without a shader, with a pass number out of range or after a failed compile. Shader
    // and pass are replaced as well, so the state below comes from the placeholder's pass.
    if (!program || program->handle == 0) {
        shader = Shader::Placeholder().get();
        passIndex = 0;
        program = &ProgramOf(*shader, 0, options.flat ? "FLAT " : "");
    }
    glUseProgram(program->handle);
    SetUniforms(*program, material, options);

    const ShaderPass& pass = shader->m_Passes[passIndex];
    // The caller's blend mode comes first, then the material's, then the pass's. A material
    // overrides only pass 0, so extra passes keep the blending and culling that they declare.
    const BlendMode blend =
        options.blend.value_or(passIndex == 0 ? material.m_Blend.value_or(pass.blend) : pass.blend);
    const CullMode cull = passIndex == 0 ? material.m_Cull.value_or(pass.cull) : pass.cull;
    SetBlend(blend);
    // See Surface.shader for how the alpha of a lit scene carries what is brighter than white.
    if (blend == BlendMode::Additive && !options.flat) {
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    }
    program->Set("uAdditive", Vector4(blend == BlendMode::Additive));
    program->Set("uOpaque", Vector4(blend == BlendMode::Opaque));
    Enable(GL_CULL_FACE, !options.flat && cull != CullMode::None);
    glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Front faces are clockwise here, and a mirroring node reverses that.
    glFrontFace(options.mirrored ? GL_CCW : GL_CW);
    // Needs SetTarget to have run already, as that decides whether depth is attached.
    Enable(GL_DEPTH_TEST, m_AttachedDepth != 0 && pass.depthTest);
    // Unless the pass says otherwise, depth is written when the pass itself is declared opaque. An
    // opaque pass that a material turns to Alpha therefore still writes depth, while one turned to
    // Additive does not.
    glDepthMask(pass.depthWrite.value_or(pass.blend == BlendMode::Opaque && blend != BlendMode::Additive));
    return *program;
}

void Device::SetGlobalTexture(std::string_view name, const Texture* texture) {
    // Null is stored, not erased, and TextureOf then finds nothing, just as for a name that was
    // never set.
    m_GlobalTextures.insert_or_assign(std::string(name), texture);
}

void Device::Draw(const Mesh& mesh, Mesh::Part part) {
    if (part.count == 0 || mesh.vertices.empty()) return;
    const Vertex& first = mesh.vertices.front();
    // The vertices are interleaved: each attribute starts inside the first vertex and steps on by
    // a whole one.
    SetAttribute(kPosition, 3, GL_FLOAT, sizeof first, &first.position);
    SetAttribute(kUv, 2, GL_FLOAT, sizeof first, &first.uv);
    SetAttribute(kColor, 4, GL_FLOAT, sizeof first, &first.color);
    SetAttribute(kNormal, 3, GL_FLOAT, sizeof first, &first.normal);
    SetAttribute(kLightMapUv, 2, GL_FLOAT, sizeof first, &first.lightMapUv);
    DrawIndices(std::span(mesh.indices).subspan(part.first, part.count));
}

void Device::Draw(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices) {
    // There must be at least one vertex, as this overload does not check.
    const FlatVertex& first = vertices.front();
    SetAttribute(kPosition, 4, GL_FLOAT, sizeof first, &first.position);
    SetAttribute(kUv, 2, GL_FLOAT, sizeof first, &first.uv);
    SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof first, &first.color);
    // A mesh drawn earlier may have left these two on, with pointers into vertices that may be
    // gone by now.
    glDisableVertexAttribArray(kNormal);
    glDisableVertexAttribArray(kLightMapUv);
    DrawIndices(indices);
}

void Device::DrawWholeTarget() {
    constexpr Color32 kWhite{255, 255, 255, 255};
    static const FlatVertex corners[] = {{{-1, -1, 0, 1}, {0, 0}, kWhite},
                                         {{-1, 1, 0, 1}, {0, 1}, kWhite},
                                         {{1, 1, 0, 1}, {1, 1}, kWhite},
                                         {{1, -1, 0, 1}, {1, 0}, kWhite}};
    // Two triangles, clockwise like all front faces. The corners lie at -1 and 1, the edges of
    // clip space, so no matrix is needed.
    static const uint32_t indices[] = {0, 1, 2, 2, 3, 0};
    Draw(corners, indices);
}

void Device::AttachForReading(const Texture& texture) {
    // Upload sends pending pixels first, so that what is read is up to date.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Upload(texture), 0);
}

Bitmap Device::Read(const Texture& texture) {
    Bitmap bitmap(texture.Width(), texture.Height());
    AttachForReading(texture);
    // Waits until GL has finished drawing the texture. Rows come from the bottom up, which is the
    // order that Bitmap keeps.
    glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

void Device::Present(const RenderTexture& screen, Rect place, Vector2Int windowSize) {
    AttachForReading(screen);
    // Framebuffer 0 is the window. The device's own one is bound again at the end, which keeps the
    // remembered attachments true.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Both the clearing and the copy would be cut off by a scissor that is still set.
    SetScissor(std::nullopt);
    const Vector2Int from = place.Min(), to = place.Max();
    // Black bars are needed only if the picture leaves part of the window free, such as 1600 by
    // 900 in a window of 1600 by 1000.
    if (to - from != windowSize) ClearColor(Color::Black());
    glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_DrawBuffer);
}

void Device::Finish() {
    // Blocks until GL has carried out all commands given so far.
    glFinish();
}

}  // namespace engine
