#pragma once

#include "engine/render/PostProcessor.h"
#include "engine/render/Renderer.h"

namespace engine {

class Lighting;
struct Program;

/// The drawing of one camera in one frame: its renderers, sky, passes and post-processing.
class CameraFrame final : public RenderContext {
public:
    struct PlaceInStack {
        bool isBase;
        bool isLast;
        bool afterDepth;  ///< Whether an earlier camera of the stack has drawn depth.
    };

    /// Finds what the camera sees.
    CameraFrame(Camera& camera, RenderTexture& target, PlaceInStack place);

    bool SeesRenderers() const { return !m_Visible.empty(); }
    /// `hidden` says that nothing of the picture will be seen, which spares the clearing of an empty one.
    void Draw(const std::vector<std::shared_ptr<RenderFeature>>& features, bool hidden);

    Camera& GetCamera() const override { return m_Camera; }
    RenderTexture& CameraColor() const override { return m_Target; }
    bool IsLastInStack() const override { return m_Place.isLast; }
    bool HasDepth() const override { return m_HasDepth; }
    void Enqueue(RenderPass& pass) override { m_Passes.push_back(&pass); }
    void DrawRenderers(const DrawSettings& settings, RenderTexture* target = nullptr) override;

private:
    struct Visible {
        const Renderer* renderer;
        Renderer::Geometry geometry;
        Bounds bounds;
        float distance;
    };
    struct Item {
        const Visible* visible;
        const Material* material;
        Mesh::Part part;
    };

    void Cull();
    const Material* Sky() const;
    void ClearTarget(bool hidden);
    void DrawSky(const Material& sky);
    void RunPasses(PassEvent event);
    void RunImageEffects();
    std::vector<Item> Select(const DrawSettings& settings) const;
    void DrawItem(const Item& item, const std::vector<std::string>& tags);
    void DrawVariants(const Item& item, int pass, const Lighting& lighting);
    const Program& DrawPass(const Item& item, int pass, const Lighting& lighting, std::string defines);
    void SetViewUniforms(const Program& program) const;

    Camera& m_Camera;
    RenderTexture& m_Target;
    PlaceInStack m_Place;
    bool m_HasDepth = false;
    bool m_DrewSolids = false;
    bool m_Covered = false;  ///< Nobody sees the picture.
    Matrix4 m_ToClip;
    PostProcessor m_Post;
    std::vector<Visible> m_Visible;
    std::vector<RenderPass*> m_Passes;
};

}  // namespace engine
