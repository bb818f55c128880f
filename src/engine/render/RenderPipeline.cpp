/*
 * Draws a frame: base cameras with their overlays, the painters' batches over them, and finally
 * the batch that belongs to no camera. Step runs in the Drawing stage and decides whether a frame
 * is due. DrawFrame orders the cameras, and DrawStack draws each stack. Painting comes before the
 * cameras are drawn, so that what an opaque batch will cover is known in time. m_ScreenIsStale
 * carries through the frame whether the previous screen still shows.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/render/Active.h"
#include "engine/render/Blit.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFrame.h"
#include "engine/render/Device.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

Batch PaintFor(const Camera* camera, Vector2Int size) {
    std::vector<Painter*> painters;
    for (Painter* painter : Active<Painter>::All()) {
        if (painter->PaintsFor(camera)) painters.push_back(painter);
    }
    // Painters of equal order keep the order in which they are listed.
    std::ranges::stable_sort(painters, {}, &Painter::PaintOrder);

    Batch batch(size);
    for (Painter* painter : painters) {
        // Keeps one painter's settings from reaching the next.
        batch.ResetState();
        Guarded("a painter", [&] { painter->Paint(batch, camera); });
    }
    return batch;
}

std::vector<Camera*> StackOf(Camera& base) {
    std::vector<Camera*> cameras{&base};
    for (Camera* overlay : base.Stack()) {
        // The base goes in unchecked, so the list is never empty and Render can draw an inactive
        // camera. Overlays must be active, and a base listed in its own stack is not drawn twice.
        if (overlay && overlay != &base && overlay->IsActiveAndEnabled()) cameras.push_back(overlay);
    }
    return cameras;
}

void DrawRect(RenderTexture& target, const Texture& texture, Rect place, Rect uv = {0.0f, 0.0f, 1.0f, 1.0f}) {
    Batch batch(target.Size());
    batch.SetBlend(BlendMode::Opaque);
    batch.AddRect(&texture, place, {255, 255, 255, 255}, uv);
    batch.Draw(target);
}

}  // namespace

void RenderFeature::Reflect(Type<RenderFeature>& type) {
    type.Field("active", &RenderFeature::m_Active);
}

void RendererSettings::Reflect(Type<RendererSettings>& type) {
    type.Field("features", &RendererSettings::features);
}

RenderPipeline& RenderPipeline::Get() {
    return Engine::Service<RenderPipeline>();
}

RenderPipeline::RenderPipeline() : m_ScreenSize(Screen::kDefaultSize) {
    Engine::Get().AddStep(FrameStage::Drawing, [this] { Step(); });
}

void RenderPipeline::AddFeature(std::shared_ptr<RenderFeature> feature) {
    if (!feature) return;
    // Create runs before the feature is stored, so one whose Create throws is not added.
    feature->Create();
    m_Features.push_back(std::move(feature));
}

void RenderPipeline::LoadSettings(std::string_view path) {
    const auto settings = AssetLibrary::Get().Load<RendererSettings>(path);
    // Leaves before the list is cleared, so a failed load keeps the present features.
    if (!settings)
        return Log::Notice(LogLevel::Error, fmt::format("There are no renderer settings in {}", path));
    m_Features.clear();
    for (const std::shared_ptr<RenderFeature>& feature : settings->features) AddFeature(feature);
}

RenderTexture& RenderPipeline::ScreenTarget() {
    // A new size replaces the target at its next use, so references to the old one must not be
    // kept.
    if (!m_ScreenTarget || m_ScreenTarget->Size() != m_ScreenSize) {
        m_ScreenTarget = std::make_shared<RenderTexture>(m_ScreenSize.x, m_ScreenSize.y, 24);
    }
    return *m_ScreenTarget;
}

void RenderPipeline::Step() {
    // m_DrewFrame is set further down, so the warm-up waits for the step after the first drawn
    // frame.
    if (m_WarmUpDue && m_DrewFrame) {
        m_WarmUpDue = false;
        WarmUp();
    }
    const bool needed =
        std::ranges::any_of(m_Features, [](auto& f) { return f->IsActive() && f->NeedsFrame(); });
    // The exchange stands first so that a request is always used up. Behind m_Drawing, it would be
    // skipped and cause a frame later on.
    m_ScreenIsCurrent =
        std::exchange(m_DrawRequested, false) || m_Drawing || needed || !m_Screenshots.empty();
    if (m_ScreenIsCurrent) DrawFrame();
    m_DrewFrame = m_DrewFrame || m_ScreenIsCurrent;
    for (const std::filesystem::path& file : std::exchange(m_Screenshots, {}))
        Screen::Capture().SavePng(file);
}

void RenderPipeline::DrawFrame() {
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::erase_if(cameras, [](Camera* camera) { return camera->IsOverlay(); });
    // False sorts before true, so cameras with a target texture come first, whatever their depth,
    // and screen cameras can show this frame's textures. Within each group, lower depths are drawn
    // first.
    std::ranges::stable_sort(cameras, {},
                             [](Camera* c) { return std::pair(!c->TargetTexture(), c->Depth()); });

    const Batch overAll = PaintFor(nullptr, m_ScreenSize);
    m_ScreenIsStale = !overAll.CoversTarget();
    for (Camera* camera : cameras) {
        // The reference is tested only now, as drawing an earlier stack may have ended this
        // camera.
        if (camera) DrawStack(*camera, overAll.CoversTarget() && !camera->TargetTexture());
    }
    ClearStaleScreen();
    overAll.Draw(ScreenTarget());
}

void RenderPipeline::Render(Camera& camera) {
    DrawStack(camera, false);
}

void RenderPipeline::ClearStaleScreen() {
    // The exchange limits this to one clear for a frame, and makes it do nothing once something
    // has replaced the whole screen.
    if (!std::exchange(m_ScreenIsStale, false)) return;
    Device::Get().SetTarget(ScreenTarget(), false);
    Device::Get().ClearColor(Color::Black());
}

void RenderPipeline::DrawStack(Camera& base, bool hidden) {
    const std::shared_ptr<RenderTexture> texture = base.TargetTexture();
    RenderTexture& whole = texture ? *texture : ScreenTarget();
    const Rect viewport = base.PixelRect();
    const bool isPart = base.PixelSize() != whole.Size();

    // All is painted first, to learn what is covered.
    const std::vector<Camera*> cameras = StackOf(base);
    std::vector<Batch> batches;
    std::optional<size_t> cover;
    for (const Camera* camera : cameras) {
        batches.push_back(PaintFor(camera, base.PixelSize()));
        // The last covering batch wins. If batches 0 and 1 of three cover, cover is 1: cameras 0
        // and 1 are drawn as hidden, batch 0 is dropped, and batch 1, camera 2 and batch 2 are
        // drawn.
        if (batches.back().CoversTarget()) cover = batches.size() - 1;
    }

    const bool replacesAll = cover || base.GetClearMode() <= ClearMode::SolidColor;
    // A viewport smaller than the screen leaves old pixels around it, so it does not count. The
    // clear has to come before the copy below, which reads the screen.
    if (!texture && replacesAll && !isPart) m_ScreenIsStale = false;
    if (!texture) ClearStaleScreen();

    // A viewport is drawn apart, so that passes and effects see it as a whole picture.
    const std::shared_ptr<RenderTexture> part =
        isPart ? RenderTexture::Temporary(base.PixelSize(), whole.DepthBits()) : nullptr;
    // A camera that keeps what is behind it needs those pixels in its part. For the right half of
    // a screen, the uv corners are (0.5, 0) and (1, 1).
    if (part && !replacesAll) {
        const Vector2 size = whole.Size();
        DrawRect(*part, whole, {0.0f, 0.0f, viewport.width, viewport.height},
                 Rect::FromCorners(viewport.Min() / size, viewport.Max() / size));
    }
    RenderTexture& target = part ? *part : whole;
    bool afterDepth = false;
    for (size_t i = 0; i < cameras.size(); ++i) {
        CameraFrame frame(*cameras[i], target, {i == 0, i + 1 == cameras.size(), afterDepth});
        frame.Draw(m_Features, hidden || (cover && i <= *cover));
        // Tells later cameras of the stack that depth has already been drawn.
        afterDepth = afterDepth || frame.HasDepth();
        if (!hidden && i >= cover.value_or(0)) batches[i].Draw(target);
    }
    if (part) DrawRect(whole, *part, viewport);
}

// A software renderer compiles a program when it first draws with it, once for each state that it meets, and
// whether a texture's sides are powers of two is such a state.
void RenderPipeline::WarmUp() {
    RenderTexture scratch(12, 12, 24);
    Clear(scratch, Color::Black());
    PostProcessor::WarmUp(scratch);

    // Screen effects are first drawn in the middle of an action, over an unfiltered copy of the picture.
    AssetLibrary& library = AssetLibrary::Get();
    const std::shared_ptr<RenderTexture> picture = RenderTexture::Temporary(scratch.Size());
    picture->SetFilter(TextureFilter::Point);
    for (const std::string& path : library.ResourcePaths(".shader")) {
        const std::shared_ptr<Shader> shader = library.Load<Shader>(path);
        // Only shaders whose passes all come without vertex code are drawn with Blit here. One
        // pass with its own rules out the whole shader.
        if (!shader || std::ranges::any_of(shader->Passes(), [](auto& pass) { return !pass.vertex.empty(); }))
            continue;
        const Material material(shader);
        for (int pass = 0; pass < std::ssize(shader->Passes()); ++pass)
            Blit(*picture, *picture, material, pass);
    }

    // Making mipmaps is drawing too, level by level, and about 70 ms the first time for each such state.
    const Texture odd(3, 3), even(4, 4);
    Texture oddMipmapped(3, 3), halfEvenMipmapped(6, 4);
    oddMipmapped.SetFilter(TextureFilter::Mipmaps);
    halfEvenMipmapped.SetFilter(TextureFilter::Mipmaps);
    const Texture* const textures[] = {nullptr, &odd, &even, &oddMipmapped, &halfEvenMipmapped};
    Batch batch(scratch.Size());
    for (const BlendMode blend : {BlendMode::Opaque, BlendMode::Alpha, BlendMode::Additive}) {
        batch.SetBlend(blend);
        for (const Texture* texture : textures) batch.AddRect(texture, {0.0f, 0.0f, 1.0f, 1.0f});
    }
    batch.Draw(scratch);

    Mesh quad;
    // All corners lie on one point, so the draws below are made for their state and not for
    // pixels.
    quad.AddQuad({}, {}, {}, {});
    Device& device = Device::Get();
    device.SetTarget(scratch, true);
    for (const char* path : {"Shaders/Additive.shader", "Shaders/Transparent.shader"}) {
        const Material material(AssetLibrary::Get().Load<Shader>(path));
        for (const Texture* texture : textures) {
            device.Use(material, 0, {.main = texture});
            device.Draw(quad, {0, 6});
        }
    }
}

}  // namespace engine
