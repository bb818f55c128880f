#pragma once

#include <functional>

#include "engine/render/Blit.h"
#include "engine/render/LayerMask.h"

namespace engine {

class Camera;
class RenderContext;

/// The points in a camera's drawing at which passes run.
enum class PassEvent {
    BeforeOpaques = 250,
    AfterSky = 400,
    BeforeTransparents = 450,
    AfterTransparents = 500,
    BeforePostProcessing = 550,
    AfterPostProcessing = 600,
    AfterRendering = 1000
};

/// What draws are ordered by. The flags are compared in the order layer, queue, priority, distance, state.
namespace Sorting {
inline constexpr uint32_t kSortingLayer = 1;  ///< Renderer::SortingOrder.
inline constexpr uint32_t kRenderQueue = 2;
inline constexpr uint32_t kBackToFront = 4;
inline constexpr uint32_t kFrontToBack = 8;
inline constexpr uint32_t kStateChanges = 16;  ///< Keeps draws of one material together.
inline constexpr uint32_t kRendererPriority = 64;
inline constexpr uint32_t kCommonOpaque = kSortingLayer | kRenderQueue | kFrontToBack | kStateChanges;
inline constexpr uint32_t kCommonTransparent = kSortingLayer | kRenderQueue | kBackToFront | kStateChanges;
}  // namespace Sorting

/// Both ends belong to it.
struct QueueRange {
    int lowest = 0;
    int highest = 5000;
};
inline constexpr QueueRange kOpaqueQueues{0, 2500};
inline constexpr QueueRange kTransparentQueues{2501, 5000};

struct StencilState {
    enum class Test { Always, Equal, NotEqual };

    bool enabled = false;
    Test test = Test::Always;  ///< Of the buffer against the reference.
    bool write = false;        ///< Whether pixels that are drawn store the reference.
};

/// Which of a camera's renderers to draw, and how.
struct DrawSettings {
    std::vector<std::string> tags;  ///< The shader passes to draw.
    QueueRange queues;
    LayerMask layers;
    uint32_t renderingLayers = ~0u;
    uint32_t sorting = Sorting::kCommonOpaque;
    StencilState stencil;
    int stencilReference = 0;
};

class RenderPass {
public:
    virtual ~RenderPass() = default;

    PassEvent GetEvent() const { return m_Event; }
    void SetEvent(PassEvent event) { m_Event = event; }

    virtual void Execute(RenderContext& context) = 0;

private:
    PassEvent m_Event = PassEvent::AfterSky;
};

/// Adds passes to the drawing of cameras. A derived class's Reflect starts with `type.Base<RenderFeature>()`.
class RenderFeature : public Asset {
public:
    static void Reflect(Type<RenderFeature>& type);

    bool IsActive() const { return m_Active; }
    void SetActive(bool active) { m_Active = active; }

    /// Called once, when the pipeline takes the feature.
    virtual void Create() {}
    /// Called for every camera of every drawn frame while the feature is active.
    virtual void AddRenderPasses(RenderContext& /*context*/) {}
    /// True has this frame drawn although drawing is off: for a feature whose results the game reads.
    virtual bool NeedsFrame() const { return false; }

private:
    bool m_Active = true;
};

/// Steps that are recorded once and run later; see Camera::AddCommandBuffer.
class CommandBuffer {
public:
    using Command = std::function<void(RenderContext&)>;

    void Add(Command command) { m_Commands.push_back(std::move(command)); }
    void Clear() { m_Commands.clear(); }
    void Execute(RenderContext& context) const {
        for (const Command& command : m_Commands) command(context);
    }

private:
    std::vector<Command> m_Commands;
};

/// One camera while it is drawn. What a pass asks for happens at once, so passes need no command buffer:
/// they call DrawRenderers, Blit and RenderTexture::Temporary.
class RenderContext {
public:
    virtual Camera& GetCamera() const = 0;
    /// The camera's picture so far. From AfterPostProcessing on, a base camera's is finished but for its
    /// overlays.
    virtual RenderTexture& CameraColor() const = 0;
    Vector2Int Size() const { return CameraColor().Size(); }
    /// Whether no overlay follows this camera.
    virtual bool IsLastInStack() const = 0;
    /// Whether the camera has drawn depth into its picture.
    virtual bool HasDepth() const = 0;

    /// From AddRenderPasses. Passes of one event run in the order in which they were enqueued.
    virtual void Enqueue(RenderPass& pass) = 0;
    /// Draws into the camera's picture, or into `target`.
    virtual void DrawRenderers(const DrawSettings& settings, RenderTexture* target = nullptr) = 0;

protected:
    ~RenderContext() = default;
};

}  // namespace engine
