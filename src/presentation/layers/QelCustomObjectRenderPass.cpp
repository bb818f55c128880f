/*
 * Packs the tags, queues, layers, sorting and stencil into one settings object at construction, so
 * that Execute can pass the same settings to the context whenever the pass runs.
 */
#include "presentation/layers/QelCustomObjectRenderPass.h"

QelCustomObjectRenderPass::QelCustomObjectRenderPass(std::string profilerTag,
                                                     std::vector<std::string> shaderTags, uint32_t sort,
                                                     engine::PassEvent evt,
                                                     engine::QueueRange renderQueueRange,
                                                     engine::LayerMask layerMask,
                                                     engine::StencilState stencilState, int stencilReference)
    : m_ProfilerTag(std::move(profilerTag)),
      m_DrawSettings{.tags = std::move(shaderTags),
                     .queues = renderQueueRange,
                     .layers = layerMask,
                     .sorting = sort,
                     .stencil = stencilState,
                     .stencilReference = stencilReference} {
    // The event is kept by the base class, so it is set here and not in the initializer list.
    SetEvent(evt);
}
