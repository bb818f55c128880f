#pragma once

#include <functional>
#include <map>

#include "core/agent/QelBaseAgent.h"
#include "engine/base/Event.h"
#include "engine/render/Renderer.h"
#include "util/collections/OrderedMap.h"

class ModelTimeLineHelper;

namespace engine {
class Animator;
}

/// Sits on the root of every model. On waking it gives the model its own copy of each material, and indexes
/// the materials, renderers and bones that are active then by name. An empty name means all of them.
class ModelRootNode : public QelEngineBase::QelBaseAgent {
public:
    enum class NULL_MODIFIRE_TYPE { NONE, POSITION_LOOKAT };
    using ON_DESTROY_EVENT = engine::Event<>;
    using Bones = OrderedMap<std::string, engine::Ref<engine::SceneNode>>;

    // Callbacks that fit MaterialExec, MaterialExecWithName and RendererExec, which also take any other
    // callable.
    using RENDERER_FUNC = std::function<void(engine::Renderer&)>;
    template <class T1>
    using RENDERER_FUNC_1 = std::function<void(engine::Renderer&, T1)>;
    template <class T1, class T2>
    using RENDERER_FUNC_2 = std::function<void(engine::Renderer&, T1, T2)>;
    template <class T1, class T2, class T3>
    using RENDERER_FUNC_3 = std::function<void(engine::Renderer&, T1, T2, T3)>;
    using MATERIAL_FUNC = std::function<void(engine::Material&)>;
    template <class T1>
    using MATERIAL_FUNC_1 = std::function<void(engine::Material&, T1)>;
    template <class T1, class T2>
    using MATERIAL_FUNC_2 = std::function<void(engine::Material&, T1, T2)>;
    template <class T1, class T2, class T3>
    using MATERIAL_FUNC_3 = std::function<void(engine::Material&, T1, T2, T3)>;
    using MATERIAL_FUNC_WITH_NAME = std::function<void(const std::string&, engine::Material&)>;
    template <class T1>
    using MATERIAL_FUNC_WITH_NAME_1 = std::function<void(const std::string&, engine::Material&, T1)>;
    template <class T1, class T2>
    using MATERIAL_FUNC_WITH_NAME_2 = std::function<void(const std::string&, engine::Material&, T1, T2)>;
    template <class T1, class T2, class T3>
    using MATERIAL_FUNC_WITH_NAME_3 = std::function<void(const std::string&, engine::Material&, T1, T2, T3)>;

    static constexpr std::string_view LOG_PREFIX = "[MODEL_ROOT] ";
    /// While it is false, only ManualTraverse walks a model.
    static inline bool GamePlayingMode = true;

    static void Reflect(engine::Type<ModelRootNode>& type);

    /// Does nothing once the model has been walked.
    void ManualTraverse() { ResourceTraverse(); }
    /// Binds to the parent's helper again, resets the materials, and allows another walk.
    void ResourceReset();
    /// Back to how the materials were right after the walk.
    void MaterialReset();
    engine::Routine EnableClassicalMotionBlurCoroutine();
    void GeneralModelSetting();

    // These call `func(material, values...)`, `func(name, material, values...)` and `func(renderer,
    // values...)`. An unknown name is logged.

    template <class Func, class... Values>
    void MaterialExec(std::string_view MaterialName, Func&& func, const Values&... values) {
        for (const auto& material : SelectMaterials(MaterialName)) func(*material, values...);
    }
    template <class Func, class... Values>
    void MaterialExecWithName(std::string_view MaterialName, Func&& func, const Values&... values) {
        for (const auto& material : SelectMaterials(MaterialName)) {
            func(IndexName(*material), *material, values...);
        }
    }
    template <class Func, class... Values>
    void RendererExec(std::string_view ModelName, Func&& func, const Values&... values) {
        for (const auto& renderer : SelectRenderers(ModelName)) {
            if (renderer) func(*renderer, values...);
        }
    }

    void Material_SetShaderPassEnabled(std::string_view MaterialName, std::string_view Keyword, bool Value);
    void Material_SetFloat(std::string_view MaterialName, std::string_view Keyword, float Value);
    void Material_SetTexture(std::string_view MaterialName, std::string_view Keyword,
                             const std::shared_ptr<engine::Texture>& Value);
    void Material_SetColor(std::string_view MaterialName, std::string_view Keyword, engine::Color Value);
    void Material_EnableKeyword(std::string_view MaterialName, std::string_view Keyword);
    void Material_DisableKeyword(std::string_view MaterialName, std::string_view Keyword);

    // The look of the whole model

    void SetNegaPosi(bool enable, engine::Vector2 center, float range);
    void SetPlayerAuraEnable(bool Flag);
    void SetStageScrollElapsedTime(float time);
    void SetDiffuseColor(engine::Color col);
    void ResetDiffuseColor() { SetDiffuseColor(engine::Color::White()); }
    /// Black switches the emission off.
    void SetEmissionColor(engine::Color col);
    void ResetEmissionColor() { SetEmissionColor(engine::Color::Black()); }

    // All three set the base colour of the materials whose name contains `MaterialName`; of none if it is
    // empty.

    void ResetMaterialColor(int skeletonIdx, std::string_view PartsName, std::string_view MaterialName);
    void SetEmissiveColor(float red, float green, float blue, int skeletonIdx, std::string_view PartsName,
                          std::string_view MaterialName);
    void SetDiffuseColor(float red, float green, float blue, float alpha, int skeletonIdx,
                         std::string_view PartsName, std::string_view MaterialName);

    // Visibility. An empty name or "MODEL_BASE" is the whole model, whose flag is apart from each renderer's.

    void SetVisible(std::string_view RendererName, bool Flag);
    bool IsVisible(std::string_view RendererName) const;
    void SetShadowVisible(bool flag);
    bool IsShadowVisible() const { return m_ShadowVisibility; }
    std::map<std::string, bool> GetRendererVisibility() const;
    void SetNodeVisible(bool visible, std::string_view nodeName);
    /// Every node without a renderer, in walk order.
    const Bones& GetMeshBones() const { return m_MeshBones; }

    /// From now on GetNull gives nodes that turn towards that place.
    void SetPositionLookAtNullModifier(engine::Vector3 WorldPosition);
    /// `NullName` is a path from the root.
    engine::Ref<engine::SceneNode> GetNull(std::string_view NullName);
    /// Removes the turning nodes. What was attached to them stays where it is.
    void ResetNullModifier();

    // Accepted for the sake of content that calls them; they have no effect.
    void SetCircleShadowScale(float /*scale*/) {}
    void SetupModifier(std::string_view /*nodeName*/) {}
    void SetModifierMatrix(int /*type*/, const engine::Matrix4& /*mat*/, std::string_view /*nodeName*/) {}

    bool IsChangeGradientMapOutSide() const { return m_IsChangeGradientMapOutSide; }
    void SetIsChangeGradientMapOutSide(bool value) { m_IsChangeGradientMapOutSide = value; }

    ON_DESTROY_EVENT OnDestroyEvent;
    bool EnableClassicalMotionBlur = false;

private:
    using Renderers = std::vector<engine::Ref<engine::Renderer>>;

    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static std::string IndexName(const engine::Material& material);
    std::span<const std::shared_ptr<engine::Material>> SelectMaterials(std::string_view name) const;
    std::span<const engine::Ref<engine::Renderer>> SelectRenderers(std::string_view name) const;
    std::optional<size_t> FindRendererOrLog(std::string_view name) const;

    void ResourceTraverse();
    void CollectBelow(const engine::SceneNode& parent);
    std::shared_ptr<engine::Material> OwnCopyOf(const engine::Material& material);
    void ApplyVisibility();
    void BindToParent();

    engine::Ref<engine::Animator> m_Animator;  ///< On the root, if there is one.
    Renderers m_MeshRenderers;
    Bones m_MeshBones;
    std::map<std::string, size_t, std::less<>> m_MeshRendererIndex;
    Renderers m_MeshShadow;
    engine::MaterialList m_MeshMaterials;  ///< In the order in which they were indexed.
    engine::MaterialList m_MeshMaterialsBak;
    std::map<std::string, size_t, std::less<>> m_MeshMaterialIndex;

    NULL_MODIFIRE_TYPE m_NullModifierType = NULL_MODIFIRE_TYPE::NONE;
    std::map<std::string, engine::Ref<engine::SceneNode>, std::less<>> m_NullModifierCache;
    engine::Vector3 m_NullModifierPosition{0.0f};

    engine::Ref<engine::SceneNode> m_ParentObject;
    engine::Ref<ModelTimeLineHelper> m_ParentModelTimelineHelper;

    bool m_IsChangeGradientMapOutSide = false;
    bool m_Initialized = false;
    bool m_Visibility = true;
    std::vector<bool> m_RendererVisibility;  ///< As requested, for each of m_MeshRenderers.
    bool m_ShadowVisibility = true;
    bool m_AuraVisibility = true;
};
