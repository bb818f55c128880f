#pragma once

#include "engine/render/RenderPass.h"

/// Draws those of a camera's renderers whose shaders have a pass with one of the tags.
class QelCustomObjectRenderPass final : public engine::RenderPass {
public:
    /// `sort` is a set of engine::Sorting flags.
    QelCustomObjectRenderPass(std::string profilerTag, std::vector<std::string> shaderTags, uint32_t sort,
                              engine::PassEvent evt, engine::QueueRange renderQueueRange,
                              engine::LayerMask layerMask = {}, engine::StencilState stencilState = {},
                              int stencilReference = 0);

    const std::string& ProfilerTag() const { return m_ProfilerTag; }

    void Execute(engine::RenderContext& context) override { context.DrawRenderers(m_DrawSettings); }

private:
    std::string m_ProfilerTag;
    engine::DrawSettings m_DrawSettings;
};
