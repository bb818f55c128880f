#pragma once

#include "engine/render/Camera.h"

namespace engine {
class Material;
}

namespace qel {

/// A streaked glow that only chosen objects give off. A second camera draws the layer "PartialGlow"; that
/// picture is reduced, smeared along a fan of directions and laid over the first camera's.
class PostEffectPartialGlow : public engine::Component, public engine::ImageEffect {
public:
    static constexpr std::string_view LayerName = "PartialGlow";
    static constexpr int ScreenW = 1920;
    static constexpr int ScreenH = 1080;

    /// Each name is also the shader's keyword for that blend.
    enum class CompositeType {
        _COMPOSITE_TYPE_ADDITIVE,
        _COMPOSITE_TYPE_SCREEN,
        _COMPOSITE_TYPE_COLORED_ADDITIVE,
        _COMPOSITE_TYPE_COLORED_SCREEN,
        _COMPOSITE_TYPE_DEBUG
    };

    struct Param {
        static void Reflect(engine::Type<Param>& type);

        float threshold = 1.0f;  ///< What is darker glows less than in proportion.
        float intensity = 7.0f;
        int divide = 12;    ///< How much smaller the work textures are.
        int iteration = 5;  ///< Blur passes of a streak; each doubles its reach.
        float attenuation = 0.5f;
        float angleOfStreak = 45.0f;  ///< Degrees by which the fan is turned.
        int numOfStreak = 4;
        CompositeType compositeType = CompositeType::_COMPOSITE_TYPE_ADDITIVE;
        engine::Color color = engine::Color::White();  ///< Of the two coloured blends.
    };

    static void Reflect(engine::Type<PostEffectPartialGlow>& type);

    /// Called on the component that holds the settings. Gives the camera's own glow, made from them if it has
    /// none.
    engine::Ref<PostEffectPartialGlow> AttachToCamera(engine::Camera* camera) const;
    /// Leaves the glow stopped.
    void Init(const PostEffectPartialGlow* orgPfb, engine::Camera* camera);

    /// Moves the object, or a copy that is kept until ReleaseCloneObjs, to the glow's layer.
    void SetLayer(engine::SceneNode* modelobj, bool clone);
    void SetParam(std::shared_ptr<Param> param) { m_Param = std::move(param); }
    void StartPostEffect() { SetRunning(true); }
    void StopPostEffect() { SetRunning(false); }

    void CreateRenderTexture();
    /// Does nothing without a source or a positive factor.
    void CreateWorkRenderTexture(const engine::RenderTexture* src, int devide);
    void CloneCamera(engine::Camera* cam);
    void CameraTransformCopy();

    void Release();
    void ReleaseRenderTexture() { m_RenderTexture = nullptr; }
    void ReleaseWorkRenderTexture() { m_Work = {}; }
    void ReleaseCloneCamera();
    void ReleaseCloneObjs();

    /// Null after ReleaseWorkRenderTexture.
    const engine::RenderTexture* WorkBlurredTex1() const { return m_Work.blurred1.get(); }
    const engine::RenderTexture* WorkBlurredTex2() const { return m_Work.blurred2.get(); }
    const engine::RenderTexture* WorkCompositeTex() const { return m_Work.composite.get(); }

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    std::shared_ptr<Param> m_Param = std::make_shared<Param>();  ///< Shared with the settings until replaced.

private:
    struct WorkTextures {
        std::shared_ptr<engine::RenderTexture> brightness, blurred1, blurred2, composite;
    };

    void OnLateUpdate() override { CameraTransformCopy(); }
    void OnDestroy() override { Release(); }

    void SetRunning(bool running);
    void OnRenderImage_IN(engine::RenderTexture& source, engine::RenderTexture& destination);
    WorkTextures WorkingSet() const;
    void AddStreak(const WorkTextures& work, float degrees) const;

    std::shared_ptr<engine::Material> m_Material;
    engine::Ref<engine::Camera> m_CameraOrg;
    engine::Ref<engine::Camera> m_CloneCamera;
    std::shared_ptr<engine::RenderTexture> m_RenderTexture;
    std::vector<engine::Ref<engine::SceneNode>> m_CloneObjs;
    WorkTextures m_Work;
    int m_WorkDivide = 12;  ///< The factor that m_Work was made with.
};

}  // namespace qel
