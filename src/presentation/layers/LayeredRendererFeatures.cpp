/*
 * Turns tags into render passes and hands them to the cameras that qualify. A concrete feature's
 * Create calls Build with its tags, queues, sorting flags, event and camera choice, and Build
 * stores one pass per tag. AddRenderPasses later asks DrawsFor about the context's camera and
 * enqueues the stored passes if the answer is yes. Create has to run first: until then the pass
 * list is empty and the camera choice is None.
 */
#include "presentation/layers/LayeredRendererFeatures.h"

#include "engine/render/Camera.h"

using namespace engine;

namespace {

constexpr uint32_t kByQueue = Sorting::kSortingLayer | Sorting::kRenderQueue;
constexpr uint32_t kByPriority = kByQueue | Sorting::kRendererPriority;
constexpr uint32_t kByState = kByQueue | Sorting::kStateChanges;

}  // namespace

void LayeredRendererFeature::Build(const char* name, std::initializer_list<const char*> tags,
                                   QueueRange queues, uint32_t sorting, PassEvent event, Cameras cameras) {
    // Without this, a second Create would append to the old passes and draw the layer twice.
    m_ScriptablePasses.clear();
    for (const char* tag : tags) {
        m_ScriptablePasses.emplace_back(name, std::vector<std::string>{tag}, sorting, event, queues);
    }
    m_Cameras = cameras;
    // The & 31 keeps the shift inside the 32 bits of the mask, since a larger shift is undefined
    // in C++. Layer 6, for example, gives 1u << 6 = 64.
    MODEL_OVERLAY = 1u << (LayerByName("ModelOverlay") & 31);
}

bool LayeredRendererFeature::DrawsFor(const Camera& camera) const {
    // Has to come before the base camera test, which would otherwise let a feature with None draw
    // for base cameras.
    if (m_Cameras == Cameras::None) return false;
    if (!camera.IsOverlay()) return true;
    // One shared bit is enough: an overlay that sees other layers besides ModelOverlay still
    // qualifies.
    return m_Cameras == Cameras::BaseAndModelOverlays && (camera.CullingMask() & MODEL_OVERLAY) != 0;
}

void LayeredRendererFeature::AddRenderPasses(RenderContext& context) {
    if (!DrawsFor(context.GetCamera())) return;
    for (QelCustomObjectRenderPass& pass : m_ScriptablePasses) context.Enqueue(pass);
}

void QelForwardBeffOpaqueRendererFeature::Create() {
    Build("QelForwardBeffOpaquePass", {"QelForwardBeff"}, kOpaqueQueues, kByPriority,
          PassEvent::AfterTransparents, Cameras::BaseAndModelOverlays);
}

void QelForwardBeffTransparentRendererFeature::Create() {
    Build("QelForwardBeffTransparentPass", {"QelForwardBeff"}, kTransparentQueues,
          kByPriority | Sorting::kBackToFront, PassEvent::AfterTransparents, Cameras::BaseAndModelOverlays);
}

void QelForwardCloseUpOpaqueRendererFeature::Create() {
    Build("QelForwardCloseUpOpaquePass", {"QelForwardCloseUp"}, kOpaqueQueues, kByState,
          PassEvent::BeforeOpaques, Cameras::BaseAndModelOverlays);
}

void QelForwardCloseUpTransparentRendererFeature::Create() {
    Build("QelForwardCloseUpTransparentPass", {"QelForwardCloseUp"}, kTransparentQueues,
          Sorting::kCommonTransparent, PassEvent::BeforeTransparents, Cameras::BaseAndModelOverlays);
}

void QelForwardDistantOpaqueRendererFeature::Create() {
    // Three tags make three passes with the same name, queues, sorting and event. They are
    // enqueued in the order of this list, so a new tag's place in it matters.
    Build("QelForwardDistantOpaquePass", {"QelForwardDistant", "QelPost1Distant", "QelPost2Distant"},
          kOpaqueQueues, kByState, PassEvent::BeforeOpaques, Cameras::Base);
}

void QelForwardDistantTransparentRendererFeature::Create() {
    Build("QelForwardDistantTransparentPass", {"QelForwardDistant"}, kTransparentQueues,
          Sorting::kCommonTransparent, PassEvent::BeforeTransparents, Cameras::Base);
}

void PositionPrintRendererFeature::Reflect(Type<PositionPrintRendererFeature>& type) {
    type.Base<RenderFeature>();
    type.Field("LayerMaskOnPass", &PositionPrintRendererFeature::LayerMaskOnPass);
    type.Field("DrawEnableBaseCamera", &PositionPrintRendererFeature::DrawEnableBaseCamera);
    type.Field("DrawEnableOverlayCamera", &PositionPrintRendererFeature::DrawEnableOverlayCamera);
}

void PositionPrintOverdrawRendererFeature::Create() {
    Build("PositionPrintOverdrawPass", {"OverdrawPass"}, kTransparentQueues, kByPriority,
          PassEvent::BeforeTransparents, Cameras::None);
}

void PositionPrintTransparentRendererFeature::Create() {
    Build("PositionPrintTransparentPass", {"PositionPrintForward"}, kTransparentQueues, kByPriority,
          PassEvent::BeforeTransparents, Cameras::None);
}
