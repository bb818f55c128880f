#pragma once

#include "engine/render/RenderPass.h"

/// Enqueues nothing by itself. Its pass is for a developer who wants to watch a camera's picture elsewhere.
class QelDebugCameraMonitorRendererFeature final : public engine::RenderFeature {
public:
    static constexpr std::string_view k_RenderTag = "DebugCameraCopyPass";

    class DebugCameraCopyPass final : public engine::RenderPass {
    public:
        DebugCameraCopyPass(std::string profilerTag, engine::PassEvent evt)
            : m_ProfilerTag(std::move(profilerTag)) {
            SetEvent(evt);
        }

        const std::string& ProfilerTag() const { return m_ProfilerTag; }

        void Setup(engine::Texture& srcTarget, engine::RenderTexture& dstTarget) {
            m_SrcTarget = &srcTarget;
            m_DstTarget = &dstTarget;
        }
        void Execute(engine::RenderContext& /*context*/) override {
            if (m_SrcTarget && m_DstTarget) engine::Blit(*m_SrcTarget, *m_DstTarget);
        }

    private:
        std::string m_ProfilerTag;
        engine::Ref<engine::Texture> m_SrcTarget;
        engine::Ref<engine::RenderTexture> m_DstTarget;
    };

private:
    std::unique_ptr<DebugCameraCopyPass> m_ScriptablePass;  ///< Made by whoever wants one.
};
