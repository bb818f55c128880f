#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CommandBuffer;
class RenderTexture;
enum class PassEvent;

enum class ClearMode { Sky = 1, SolidColor, DepthOnly, Nothing };
/// A base camera draws by itself. An overlay draws only in the stacks that list it, and never clears colour.
enum class CameraType { Base, Overlay };
/// How a physical camera's sensor meets a target of another shape. Overscan keeps all of the sensor in view.
enum class GateFit { Vertical, Horizontal, Fill, Overscan };

/// Looks along its node's +z. Base cameras draw in the order of their depth, those with a target texture
/// first.
class Camera final : public Component {
public:
    static void Reflect(Type<Camera>& type);

    /// The active and enabled ones, in the order in which they became so.
    static std::vector<Ref<Camera>> All();
    /// The first of those that is marked `main`, or null.
    static Ref<Camera> Main();

    /// Takes the world pose and all settings but the type, the stack and the mark.
    void CopyFrom(const Camera& other);

    bool IsMain() const { return m_Main; }
    bool IsOverlay() const { return m_CameraType == CameraType::Overlay; }
    /// The overlays of a base camera, drawn in list order. Destroyed and inactive ones are skipped.
    std::vector<Ref<Camera>>& Stack() { return m_Stack; }
    const std::vector<Ref<Camera>>& Stack() const { return m_Stack; }

    float Depth() const { return m_View.depth; }
    void SetDepth(float depth) { m_View.depth = depth; }
    ClearMode GetClearMode() const { return m_View.clearMode; }
    void SetClearMode(ClearMode mode) { m_View.clearMode = mode; }
    Color BackgroundColor() const { return m_View.backgroundColor; }
    void SetBackgroundColor(Color color) { m_View.backgroundColor = color; }
    /// One bit for each layer. Data gives a number or a list of layers.
    uint32_t CullingMask() const { return m_View.cullingMask; }
    void SetCullingMask(uint32_t mask) { m_View.cullingMask = mask; }
    /// Null for the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_View.targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_View.targetTexture = std::move(target); }
    /// The part of the target that is drawn, from 0 to 1.
    Rect Viewport() const { return m_View.viewport; }
    void SetViewport(Rect viewport) { m_View.viewport = viewport; }

    /// Vertical, in degrees.
    float FieldOfView() const { return m_View.fieldOfView; }
    void SetFieldOfView(float degrees) { m_View.fieldOfView = degrees; }
    float NearPlane() const { return m_View.nearPlane; }
    void SetNearPlane(float distance) { m_View.nearPlane = distance; }
    float FarPlane() const { return m_View.farPlane; }
    void SetFarPlane(float distance) { m_View.farPlane = distance; }
    bool IsOrthographic() const { return m_View.orthographic; }
    /// Width over height: that of the pixels drawn, unless it is set. 0 goes back to that.
    float Aspect() const;
    void SetAspect(float aspect) { m_View.aspect = aspect; }

    /// The field of view is then that of the sensor's height.
    bool IsPhysical() const { return m_View.physical; }
    void SetPhysical(bool physical) { m_View.physical = physical; }
    void SetSensorSize(Vector2 size) { m_View.sensorSize = size; }
    void SetGateFit(GateFit fit) { m_View.gateFit = fit; }

    /// Whether the volumes' effects apply.
    bool PostProcessing() const { return m_View.postProcessing; }
    void SetPostProcessing(bool enabled) { m_View.postProcessing = enabled; }
    /// Smooths the edges of what a base camera's renderers draw.
    bool Antialiasing() const { return m_View.antialiasing; }
    void SetAntialiasing(bool enabled) { m_View.antialiasing = enabled; }
    /// Whether bloom knows of colours brighter than white.
    bool HighDynamicRange() const { return m_View.highDynamicRange; }
    void SetHighDynamicRange(bool enabled) { m_View.highDynamicRange = enabled; }
    /// Whether renderers outside the view are left out before they reach GL.
    bool OcclusionCulling() const { return m_View.occlusionCulling; }
    void SetOcclusionCulling(bool enabled) { m_View.occlusionCulling = enabled; }

    /// The viewport in pixels of the target.
    Rect PixelRect() const;
    Vector2Int PixelSize() const { return Vector2Int(PixelRect().Size()); }
    /// The node's scale plays no part.
    Matrix4 WorldToView() const;
    Matrix4 Projection() const;
    /// The height of what is seen at that distance.
    float ViewHeightAt(float distance) const;
    /// x and y are pixels from the target's bottom left, and z is the distance in front of the camera.
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;

    /// The buffer runs at that event of every frame until it is removed.
    void AddCommandBuffer(PassEvent event, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(PassEvent event, const std::shared_ptr<CommandBuffer>& buffer);
    const auto& CommandBuffers() const { return m_CommandBuffers; }

private:
    struct View {
        float depth = 0.0f;
        ClearMode clearMode = ClearMode::Sky;
        Color backgroundColor = Color::Black();
        uint32_t cullingMask = ~0u;
        std::shared_ptr<RenderTexture> targetTexture;
        Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
        float fieldOfView = 60.0f;
        float nearPlane = 0.3f;
        float farPlane = 1000.0f;
        bool orthographic = false;
        float orthographicSize = 5.0f;
        float aspect = 0.0f;
        bool physical = false;
        Vector2 sensorSize{36.0f, 24.0f};
        GateFit gateFit = GateFit::Horizontal;
        bool postProcessing = false;
        bool antialiasing = true;
        bool highDynamicRange = true;
        bool occlusionCulling = true;
    };

    void OnEnable() override;
    void OnDisable() override;

    View m_View;
    bool m_Main = false;
    CameraType m_CameraType = CameraType::Base;
    std::vector<Ref<Camera>> m_Stack;
    std::vector<std::pair<PassEvent, std::shared_ptr<CommandBuffer>>> m_CommandBuffers;
};

/// A component beside a camera that is given its finished picture while it is enabled.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace engine
