#pragma once

#include "presentation/layers/QelCustomObjectRenderPass.h"

/// Draws the materials of one tag at a fixed point of the frame: the distant and close-up layers before the
/// ordinary objects, and the Beff layer over them.
class LayeredRendererFeature : public engine::RenderFeature {
public:
    void AddRenderPasses(engine::RenderContext& context) override;

protected:
    enum class Cameras {
        None,
        Base,
        BaseAndModelOverlays  ///< An overlay counts if it sees the layer "ModelOverlay".
    };

    /// For Create: one pass for each tag, in that order.
    void Build(const char* name, std::initializer_list<const char*> tags, engine::QueueRange queues,
               uint32_t sorting, engine::PassEvent event, Cameras cameras);

private:
    bool DrawsFor(const engine::Camera& camera) const;

    std::vector<QelCustomObjectRenderPass> m_ScriptablePasses;
    Cameras m_Cameras = Cameras::None;
    uint32_t MODEL_OVERLAY = 0;
};

class QelForwardBeffOpaqueRendererFeature final : public LayeredRendererFeature {
    void Create() override;
};

class QelForwardBeffTransparentRendererFeature final : public LayeredRendererFeature {
    void Create() override;
};

class QelForwardCloseUpOpaqueRendererFeature final : public LayeredRendererFeature {
    void Create() override;
};

class QelForwardCloseUpTransparentRendererFeature final : public LayeredRendererFeature {
    void Create() override;
};

class QelForwardDistantOpaqueRendererFeature final : public LayeredRendererFeature {
    void Create() override;
};

class QelForwardDistantTransparentRendererFeature final : public LayeredRendererFeature {
    void Create() override;
};

/// Builds its pass, but gives it to no camera.
class PositionPrintRendererFeature : public LayeredRendererFeature {
public:
    static void Reflect(engine::Type<PositionPrintRendererFeature>& type);

    engine::LayerMask LayerMaskOnPass{1u << 5};
    bool DrawEnableBaseCamera = false;
    bool DrawEnableOverlayCamera = true;
};

class PositionPrintOverdrawRendererFeature final : public PositionPrintRendererFeature {
    void Create() override;
};

class PositionPrintTransparentRendererFeature final : public PositionPrintRendererFeature {
    void Create() override;
};
