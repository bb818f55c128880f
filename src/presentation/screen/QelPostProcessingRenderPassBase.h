#pragma once

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Volume.h"

namespace QelEngineBase {

enum class PostprocessTiming { AfterOpaque, BeforePostprocess, AfterPostprocess };

/// Throws std::out_of_range for a value outside the enumeration.
engine::PassEvent PassEventOf(PostprocessTiming postprocessTiming);

/// Redraws a picture through a material's first pass. The picture is read unfiltered, at a quarter of the
/// cost.
void ApplyScreenEffect(engine::RenderTexture& picture, const engine::Material& material);

/// A full-screen effect whose strength comes from the volumes. `T` is its volume effect, with an
/// `IsActive()`.
template <class T>
class QelPostProcessingRenderPassBase : public engine::RenderPass {
public:
    /// Without materials, or with a missing one, the pass is never valid.
    explicit QelPostProcessingRenderPassBase(const engine::MaterialList& PostProcessingMaterials) {
        if (std::ranges::count(PostProcessingMaterials, nullptr) > 0) {
            engine::Log::Error("Not Found Material");
            return;
        }
        m_PostProcessingMaterials = PostProcessingMaterials;
    }

    /// For each camera, before the pass is enqueued.
    virtual void Setup(engine::RenderTexture& cameraColorTarget, PostprocessTiming timing) {
        m_CameraColorTarget = &cameraColorTarget;
        SetEvent(PassEventOf(timing));
        m_Volume = engine::Volume::Blended<T>();
    }
    virtual const T& GetVolume() const { return m_Volume; }
    virtual engine::Material& GetMaterial(int No) const { return *m_PostProcessingMaterials.at(No); }
    virtual bool IsValidPostProcessing(const engine::RenderContext& context) const {
        return context.GetCamera().PostProcessing() && !m_PostProcessingMaterials.empty() &&
               m_Volume.IsActive();
    }
    /// What the effect reads, and writes back to.
    virtual engine::RenderTexture& GetScreenRenderTargetIdentifier() const { return *m_CameraColorTarget; }

private:
    engine::MaterialList m_PostProcessingMaterials;
    engine::Ref<engine::RenderTexture> m_CameraColorTarget;
    T m_Volume;
};

/// The settings of a feature that runs one such pass.
template <class Pass, PostprocessTiming kDefaultTiming>
class QelPostProcessingRenderFeature : public engine::RenderFeature {
public:
    static void Reflect(engine::Type<QelPostProcessingRenderFeature>& type) {
        using Self = QelPostProcessingRenderFeature;
        type.template Base<engine::RenderFeature>();
        type.Field("_PostProcessingMaterials", &Self::_PostProcessingMaterials);
        type.Field("_timing", &Self::_timing);
        type.Field("_skipOverlayCamera", &Self::_skipOverlayCamera);
    }

    void Create() override { m_Pass = std::make_unique<Pass>(_PostProcessingMaterials); }
    void AddRenderPasses(engine::RenderContext& context) override {
        if (_skipOverlayCamera && context.GetCamera().IsOverlay()) return;
        m_Pass->Setup(context.CameraColor(), _timing);
        context.Enqueue(*m_Pass);
    }

protected:
    engine::MaterialList _PostProcessingMaterials;
    PostprocessTiming _timing = kDefaultTiming;
    bool _skipOverlayCamera = true;
    std::unique_ptr<Pass> m_Pass;
};

}  // namespace QelEngineBase
