#pragma once

#include "engine/animation/Animatable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// Something that cameras draw while it is active and enabled. Material N draws part N of its mesh.
/// A derived class that overrides OnEnable or OnDisable calls these.
class Renderer : public Component, public Animatable {
public:
    struct Geometry {
        const Mesh* mesh = nullptr;  ///< Null draws nothing. It must stay as it is until the next Prepare.
        Matrix4 toWorld{1.0f};
    };

    static void Reflect(Type<Renderer>& type);

    /// The list as it stands; other renderers may use the same materials.
    const MaterialList& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(MaterialList materials);
    std::shared_ptr<Material> SharedMaterial() const {
        return m_Materials.empty() ? nullptr : m_Materials[0];
    }

    /// Replaces shared materials by copies of the same names, once, and gives those.
    const MaterialList& Materials();
    /// Stores these very objects, and counts them as the renderer's own.
    void SetMaterials(MaterialList materials);
    /// The same for the first of the list.
    std::shared_ptr<Material> GetMaterial() { return Materials().empty() ? nullptr : m_Materials[0]; }
    void SetMaterial(std::shared_ptr<Material> material);

    /// A light shines on it when their masks share a bit. This is apart from the node's layer.
    uint32_t RenderingLayerMask() const { return m_RenderingLayerMask; }
    void SetRenderingLayerMask(uint32_t mask) { m_RenderingLayerMask = mask; }
    /// Higher values are drawn later, before queues are compared.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    /// Higher values are drawn later within a queue.
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }

    /// Into Environment::lightMaps; -1 for none.
    int LightMapIndex() const { return m_LightMapIndex; }
    void SetLightMapIndex(int index) { m_LightMapIndex = index; }
    Vector4 LightMapScaleOffset() const { return m_LightMapScaleOffset; }
    void SetLightMapScaleOffset(Vector4 scaleOffset) { m_LightMapScaleOffset = scaleOffset; }

    /// Kept for content to read and write: lights cast no shadows, and characters bring a blob of their own.
    bool CastShadows() const { return m_CastShadows; }
    void SetCastShadows(bool cast) { m_CastShadows = cast; }
    bool ReceiveShadows() const { return m_ReceiveShadows; }
    void SetReceiveShadows(bool receive) { m_ReceiveShadows = receive; }

    /// "material._BaseColor": a property of all the renderer's own materials.
    std::optional<AnimatedValue> FindAnimatedValue(std::string_view name) override;

    /// Called once for each camera that sees the node's layer, and only in frames that are drawn.
    virtual Geometry Prepare(const Camera& camera) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MaterialList m_Materials;
    MaterialList m_Own;  ///< Those of m_Materials that need no copying.
    uint32_t m_RenderingLayerMask = 1;
    int m_SortingOrder = 0;
    int m_Priority = 0;
    int m_LightMapIndex = -1;
    Vector4 m_LightMapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    bool m_CastShadows = true;
    bool m_ReceiveShadows = true;
};

class MeshRenderer : public Renderer {
public:
    static void Reflect(Type<MeshRenderer>& type);

    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = {std::move(mesh)}; }

    Geometry Prepare(const Camera& camera) override;

private:
    /// A mesh that data names but that cannot be loaded becomes a cube, so that its loss is seen.
    struct StoredMesh : std::shared_ptr<Mesh> {
        void ReadData(const Data& data, LoadContext& context);
    };

    StoredMesh m_Mesh;
};

/// A mesh that follows its bones, wherever its own node is.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static void Reflect(Type<SkinnedMeshRenderer>& type);

    const std::vector<Ref<SceneNode>>& Bones() const { return m_Bones; }
    /// Kept for content to read and write: the bounds always follow the pose.
    void SetUpdateWhenOffscreen(bool update) { m_UpdateWhenOffscreen = update; }

    Geometry Prepare(const Camera& camera) override;

private:
    std::vector<Ref<SceneNode>> m_Bones;
    bool m_UpdateWhenOffscreen = false;
    Mesh m_Posed;  ///< In world space.
};

}  // namespace engine
