/*
 * Draws one camera into its target. The constructor culls the active renderers once and keeps
 * their geometry, bounds and distance. Draw first lets the features enqueue their passes, then
 * goes through clearing, opaque things, sky, transparent things, post-processing and image
 * effects, running passes and command buffers in between. Each request to draw renderers becomes a
 * sorted list of items, one for each mesh part, and an item draws the shader passes whose tags
 * fit. Flags set on the way, for depth and for solids drawn, steer the later steps.
 */
#include "engine/render/CameraFrame.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/Active.h"
#include "engine/render/Camera.h"
#include "engine/render/Device.h"
#include "engine/render/Environment.h"
#include "engine/render/Lighting.h"

namespace engine {
namespace {

// Each clip plane is the matrix's last row plus or minus one of the others: side 3 gives w - y,
// which is negative above the view. A box is outside once even its corner nearest to the inside is
// behind one plane. The planes need no normalising, as both terms scale alike. A box that misses
// the view but lies behind no single plane still counts as visible.
bool IsOutsideView(const Bounds& bounds, const Matrix4& toClip) {
    const Matrix4 rows = glm::transpose(toClip);
    const Vector3 half = (bounds.max - bounds.min) * 0.5f;
    for (int side = 0; side < 6; ++side) {
        const Vector4 plane = rows[3] + rows[side / 2] * (side % 2 == 0 ? 1.0f : -1.0f);
        const float reach = glm::dot(glm::abs(Vector3(plane)), half);
        if (glm::dot(plane, Vector4(bounds.Center(), 1.0f)) + reach < 0.0f) return true;
    }
    return false;
}

const Material& PlaceholderMaterial() {
    static const Material material(Shader::Placeholder());
    return material;
}

}  // namespace

CameraFrame::CameraFrame(Camera& camera, RenderTexture& target, PlaceInStack place)
    : m_Camera(camera),
      m_Target(target),
      m_Place(place),
      m_ToClip(camera.Projection() * camera.WorldToView()),
      m_Post(camera) {
    // Culling tests against m_ToClip, so it must follow the initialisers. The list of visible
    // renderers does not change afterwards, which keeps the pointers that items hold into it
    // valid.
    Cull();
}

void CameraFrame::Cull() {
    const LayerMask layers{m_Camera.CullingMask()};
    const Vector3 eye = m_Camera.Node()->Position();
    for (Renderer* renderer : Active<Renderer>::All()) {
        if (!layers.Contains(renderer->Node()->Layer())) continue;
        // This comes before the view test, because the bounds are made from the mesh and matrix
        // that it returns.
        const Renderer::Geometry geometry = renderer->Prepare(m_Camera);
        if (!geometry.mesh || geometry.mesh->indices.empty()) continue;
        const Bounds bounds = geometry.mesh->bounds.Transformed(geometry.toWorld);
        if (m_Camera.OcclusionCulling() && IsOutsideView(bounds, m_ToClip)) continue;
        m_Visible.push_back({renderer, geometry, bounds, glm::distance(bounds.Center(), eye)});
    }
}

void CameraFrame::Draw(const std::vector<std::shared_ptr<RenderFeature>>& features, bool hidden) {
    // Features go first, so that a pass enqueued here can still run at the earliest event.
    for (const std::shared_ptr<RenderFeature>& feature : features) {
        if (feature->IsActive()) Guarded("a render feature", [&] { feature->AddRenderPasses(*this); });
    }
    // A picture that the game reads is needed although nobody sees it.
    const bool isRead =
        std::ranges::any_of(features, [](auto& f) { return f->IsActive() && f->NeedsFrame(); });
    // The caller's answer is kept for DrawItem, while the local flag is narrowed: a covered camera
    // that sees renderers, or whose picture a feature reads, is still drawn in full.
    m_Covered = hidden;
    hidden = hidden && !isRead && !SeesRenderers();
    const std::vector<std::string> forward{std::string(ShaderPass::kForward)};

    ClearTarget(hidden);
    RunPasses(PassEvent::BeforeOpaques);
    DrawRenderers({.tags = forward, .queues = kOpaqueQueues, .sorting = Sorting::kCommonOpaque});
    // Transparent things blend with what is behind them, so the sky must be in the picture before
    // they are drawn.
    if (Sky() && !hidden) DrawSky(*Sky());
    RunPasses(PassEvent::AfterSky);
    RunPasses(PassEvent::BeforeTransparents);
    DrawRenderers({.tags = forward,
                   .queues = kTransparentQueues,
                   .sorting = Sorting::kCommonTransparent | Sorting::kRendererPriority});
    RunPasses(PassEvent::AfterTransparents);
    RunPasses(PassEvent::BeforePostProcessing);
    if (!hidden)
        m_Post.Apply(m_Target, m_HasDepth, m_Place.isBase && m_DrewSolids && m_Camera.Antialiasing());
    RunPasses(PassEvent::AfterPostProcessing);
    RunPasses(PassEvent::AfterRendering);
    RunImageEffects();
}

// Null for overlays, for other clear modes and when the environment has no sky. In the last case
// ClearTarget falls back to the background colour.
const Material* CameraFrame::Sky() const {
    return m_Place.isBase && m_Camera.GetClearMode() == ClearMode::Sky ? Environment::Current().sky.get()
                                                                       : nullptr;
}

void CameraFrame::ClearTarget(bool hidden) {
    const ClearMode mode = m_Camera.GetClearMode();
    // Settled before anything is drawn, because the sky and the post-processing rely on it.
    m_HasDepth = SeesRenderers() && m_Target.DepthBits() > 0;
    // The comparison relies on Sky and SolidColor being the first two modes. A sky covers the
    // whole target, so clearing colour under it would be wasted.
    const bool clearColor = m_Place.isBase && !hidden && mode <= ClearMode::SolidColor && !Sky();
    // Returning here leaves the target untouched, so its write count does not rise and no depth
    // texture is made for it.
    if (!clearColor && !m_HasDepth) return;

    Device& device = Device::Get();
    device.SetTarget(m_Target, m_HasDepth);
    // The screen is opaque, whatever the colour says.
    const Color color = m_Camera.BackgroundColor();
    if (clearColor) device.ClearColor(m_Camera.TargetTexture() ? color : color.WithAlpha(1.0f));
    // Depth is kept only if an earlier camera of the stack drew it and this one clears nothing.
    // Otherwise the buffer would hold leftovers that hide new drawings.
    if (m_HasDepth && !(m_Place.afterDepth && mode == ClearMode::Nothing)) device.ClearDepth();
}

void CameraFrame::DrawSky(const Material& sky) {
    Device& device = Device::Get();
    device.SetTarget(m_Target, m_HasDepth);
    const Program& program = device.Use(sky, 0, {.flat = true});
    SetViewUniforms(program);
    // Half the view's size at distance 1, which equals the full height at distance 0.5: about
    // 0.577 at 60 degrees. An orthographic height does not change with distance and would give no
    // angle, so a fixed 0.5 stands in.
    const Vector2 half =
        Vector2(m_Camera.Aspect(), 1.0f) * (m_Camera.IsOrthographic() ? 0.5f : m_Camera.ViewHeightAt(0.5f));
    program.Set("uClipToRay", Compose(Vector3(0.0f), m_Camera.Node()->Rotation(), {half, 1.0f}));
    device.DrawWholeTarget();
}

void CameraFrame::RunPasses(PassEvent event) {
    for (RenderPass* pass : m_Passes) {
        if (pass->GetEvent() == event) Guarded("a render pass", [&] { pass->Execute(*this); });
    }
    // The loop goes over a copy, as a buffer that runs may lead to others being added to the
    // camera or removed from it. The copy also keeps the buffers alive meanwhile.
    for (const auto& [when, buffer] : std::vector(m_Camera.CommandBuffers())) {
        if (when == event) Guarded("a command buffer", [&, &buffer = buffer] { buffer->Execute(*this); });
    }
}

void CameraFrame::RunImageEffects() {
    const SceneNode& node = *m_Camera.Node();
    for (int i = 0; i < node.ComponentCount(); ++i) {
        auto* effect = dynamic_cast<ImageEffect*>(node.ComponentAt(i));
        if (!effect || !node.ComponentAt(i)->IsActiveAndEnabled()) continue;

        // An effect that writes nothing leaves the picture as it was.
        const std::shared_ptr<RenderTexture> result = RenderTexture::Temporary(m_Target.Size());
        // Setting a texture as the target raises its count, so an equal count afterwards means
        // that the effect drew nothing. After a swap the next effect reads the result of this one.
        const uint64_t before = result->WriteCount();
        Guarded("an image effect", [&] { effect->OnRenderImage(m_Target, *result); });
        if (result->WriteCount() != before) m_Target.SwapPixels(*result);
    }
}

std::vector<CameraFrame::Item> CameraFrame::Select(const DrawSettings& settings) const {
    std::vector<Item> items;
    for (const Visible& visible : m_Visible) {
        const Renderer& renderer = *visible.renderer;
        if (!settings.layers.Contains(renderer.Node()->Layer())) continue;
        if ((settings.renderingLayers & renderer.RenderingLayerMask()) == 0) continue;

        const Mesh& mesh = *visible.geometry.mesh;
        const MaterialList& materials = renderer.SharedMaterials();
        // A mesh without parts counts as one part that spans all indices. When materials run short
        // the last one repeats: three parts with two materials use 0, 1 and 1.
        for (size_t i = 0; i < std::max<size_t>(mesh.parts.size(), 1); ++i) {
            const Material* material =
                materials.empty() ? nullptr : materials[std::min(i, materials.size() - 1)].get();
            if (!material || !material->GetShader()) material = &PlaceholderMaterial();
            // Read after the placeholder has been put in, so a part without a usable material is
            // sorted into the placeholder's queue.
            const int queue = material->RenderQueue();
            if (queue < settings.queues.lowest || queue > settings.queues.highest) continue;
            const Mesh::Part whole{0, static_cast<uint32_t>(mesh.indices.size())};
            items.push_back({&visible, material, mesh.parts.empty() ? whole : mesh.parts[i]});
        }
    }

    // A key whose flag is off becomes the zero of its type for all items, and so has no say in the
    // order.
    const auto by = [&](uint32_t flag, auto value) {
        return settings.sorting & flag ? value : decltype(value){};
    };
    // Earlier keys outweigh later ones, and full ties keep the order of m_Visible. Distances are
    // negated for back to front: -10 sorts before -4, so the farther item is drawn first.
    std::ranges::stable_sort(items, {}, [&](const Item& item) {
        const Visible& visible = *item.visible;
        return std::tuple(by(Sorting::kSortingLayer, visible.renderer->SortingOrder()),
                          by(Sorting::kRenderQueue, item.material->RenderQueue()),
                          by(Sorting::kRendererPriority, visible.renderer->Priority()),
                          by(Sorting::kBackToFront, -visible.distance),
                          by(Sorting::kFrontToBack, visible.distance),
                          by(Sorting::kStateChanges, std::string_view(item.material->GetShader()->Name())));
    });
    return items;
}

void CameraFrame::DrawRenderers(const DrawSettings& settings, RenderTexture* target) {
    const std::vector<Item> items = Select(settings);
    // With nothing to draw, the target is not even set, so its write count stays as it was.
    if (items.empty()) return;
    Device& device = Device::Get();
    device.SetTarget(target ? *target : m_Target, true);
    device.SetStencil(settings.stencil, settings.stencilReference);
    for (const Item& item : items) DrawItem(item, settings.tags);
    // Stencil state outlasts this call in GL and would otherwise affect whatever is drawn next.
    device.SetStencil({}, 0);
}

void CameraFrame::DrawItem(const Item& item, const std::vector<std::string>& tags) {
    const std::vector<ShaderPass>& passes = item.material->GetShader()->Passes();
    std::optional<Lighting> lighting;
    for (int i = 0; i < std::ssize(passes); ++i) {
        // A pass is drawn once even if several tags fit it. The lighting is worked out for the
        // first pass that is drawn and shared by the rest.
        if (std::ranges::none_of(tags, [&](auto& tag) { return item.material->Draws(passes[i], tag); }))
            continue;
        if (!lighting) lighting.emplace(*item.visible->renderer, item.visible->bounds);

        const Program& program = DrawPass(item, i, *lighting, lighting->Defines());
        // A variant drawn in play only draws its own variants while they cannot hold up what is seen.
        const bool wasCompiled = std::exchange(program.isCompiled, true);
        // This is tried once for each program, because wasDrawn is set whether or not the variants
        // follow.
        if (!std::exchange(program.wasDrawn, true) && (!wasCompiled || m_Covered))
            DrawVariants(item, i, *lighting);
        m_DrewSolids = m_DrewSolids || item.material->RenderQueue() <= kOpaqueQueues.highest;
    }
}

void CameraFrame::DrawVariants(const Item& item, int pass, const Lighting& lighting) {
    // A point light may come on in the middle of an action, and the words that the shader names as switched
    // may come or go, which is no time to compile for them. Nothing of these drawings reaches the picture.
    std::vector<std::string> variants{""};
    for (const std::string& words : item.material->GetShader()->Switched()) {
        std::string& turned = variants.emplace_back();
        for (const std::string_view word : Split(words, ' ')) {
            if (!word.empty()) turned += fmt::format("~{} ", word);
        }
    }
    // An empty scissor throws away all pixels, yet the draw calls still make the driver finish its
    // work on each program. It must be lifted again below, or the following items would vanish.
    Device::Get().SetScissor(Rect{});
    for (const std::string& words : variants) {
        // The variant without extra words is the one just drawn and is skipped. With two entries
        // of switched words this makes 3 * 2 - 1 = 5 drawings. A word marked with ~ is turned to
        // the opposite of its present state.
        for (const char* lights : {"", Lighting::kPointLightsDefine}) {
            if (words.empty() && !*lights) continue;
            DrawPass(item, pass, lighting, lighting.Defines() + lights + words).isCompiled = true;
        }
    }
    Device::Get().SetScissor(std::nullopt);
}

const Program& CameraFrame::DrawPass(const Item& item, int pass, const Lighting& lighting,
                                     std::string defines) {
    const Matrix4& toWorld = item.visible->geometry.toWorld;
    // A negative determinant means that the node mirrors the mesh, as a scale of (-1, 1, 1) does.
    // That turns the winding round, so the device must swap front and back faces.
    const float determinant = glm::determinant(glm::mat3(toWorld));
    Device& device = Device::Get();
    const Program& program =
        device.Use(*item.material, pass, {.defines = std::move(defines), .mirrored = determinant < 0.0f});
    SetViewUniforms(program);
    lighting.SetUniforms(program);
    program.Set("uToWorld", toWorld);
    // The inverse transpose keeps normals upright on unevenly scaled surfaces: a scale of (2, 1,
    // 1) turns them by (0.5, 1, 1). A flattened matrix has no inverse, so the plain one is used.
    program.Set("uNormalToWorld", determinant == 0.0f ? toWorld : glm::transpose(glm::inverse(toWorld)));
    device.Draw(*item.visible->geometry.mesh, item.part);
    return program;
}

// Names that a program does not use are ignored, so one set serves the sky and all meshes. The
// program must be the current one. The last component is 1 for a point and 0 for a direction.
void CameraFrame::SetViewUniforms(const Program& program) const {
    program.Set("uToClip", m_ToClip);
    program.Set("uEye", Vector4(m_Camera.Node()->Position(), 1.0f));
    program.Set("uAhead", Vector4(m_Camera.Node()->Forward(), 0.0f));
    program.Set("uAspect", Vector4(m_Camera.Aspect()));
    program.Set("uKeepGlow", Vector4(m_Post.KeepsGlowInAlpha()));
}

}  // namespace engine
