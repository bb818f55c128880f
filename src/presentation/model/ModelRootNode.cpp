/*
 * Gives a model its own copies of the materials on its renderers, and controls colours, shader
 * passes, keywords and visibility through them. ResourceTraverse gathers the nodes below the root,
 * swaps the copies in and clones them once more as a backup, from which MaterialReset restores
 * them. Visibility is kept as flags that ApplyVisibility combines and writes to the renderers.
 * Each update also follows a change of parent and turns the modifier nodes that GetNull has made.
 */
#include "presentation/model/ModelRootNode.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "presentation/model/ModelTimeLineHelper.h"

using engine::Color;
using engine::Log;
using engine::Material;
using engine::Ref;
using engine::SceneNode;

namespace {

constexpr std::string_view kAll;
constexpr std::string_view kCopySuffix = " (Instance)";
constexpr std::string_view kMotionBlurPass = "ClassicalMotionBlurPass";
constexpr std::string_view kBaseColor = "_BaseColor";

// Used for visibility. SelectMaterials and SelectRenderers take just the empty name as the whole
// model, not "MODEL_BASE".
bool NamesWholeModel(std::string_view name) {
    return name.empty() || name == "MODEL_BASE";
}

}  // namespace

void ModelRootNode::Reflect(engine::Type<ModelRootNode>& type) {
    type.Field("EnableClassicalMotionBlur", &ModelRootNode::EnableClassicalMotionBlur);
}

void ModelRootNode::OnWake() {
    if (GamePlayingMode) ResourceTraverse();
}

void ModelRootNode::OnUpdate() {
    // The parent can change while the model lives, so the ids are compared at each update and the
    // timeline helper is rebound when they differ.
    if (Node()->Parent().Id() != m_ParentObject.Id()) BindToParent();
    for (const auto& [name, modifier] : m_NullModifierCache) {
        // Repeated at each update because the target is a fixed world position, while the model
        // and its bones move.
        if (modifier) modifier->LookAt(m_NullModifierPosition);
    }
}

void ModelRootNode::OnDestroy() {
    // Comes before the lists are cleared, so listeners still find the materials in place.
    OnDestroyEvent.Invoke();
    m_MeshMaterials.clear();
    m_MeshMaterialsBak.clear();
    m_MeshMaterialIndex.clear();
}

void ModelRootNode::BindToParent() {
    // The old helper is released before m_ParentModelTimelineHelper is overwritten, as this is the
    // last point where it can be reached.
    if (m_ParentModelTimelineHelper) m_ParentModelTimelineHelper->OnDisableHelper();
    m_ParentObject = Node()->Parent();
    m_ParentModelTimelineHelper =
        m_ParentObject ? m_ParentObject->GetComponent<ModelTimeLineHelper>() : nullptr;
    if (m_ParentModelTimelineHelper) m_ParentModelTimelineHelper->OnEnableHelper(this);
}

void ModelRootNode::ResourceTraverse() {
    // Runs once until ResourceReset clears the flag. m_MeshMaterials and its index are not cleared
    // below, so a second run finds the copies of the first.
    if (std::exchange(m_Initialized, true)) return;
    m_Animator = GetComponent<engine::Animator>();
    if (m_Animator) m_Animator->SetApplyRootMotion(true);

    m_MeshBones.clear();
    m_MeshRenderers.clear();
    m_MeshShadow.clear();
    m_MeshRendererIndex.clear();
    m_RendererVisibility.clear();
    CollectBelow(*Node());

    for (const auto& renderer : m_MeshRenderers) {
        // The size before the push is this renderer's position in both m_MeshRenderers and
        // m_RendererVisibility, so one index serves the two lists. Of two renderers with the same
        // name, the later one takes the entry.
        m_MeshRendererIndex[renderer->Name()] = m_RendererVisibility.size();
        // Starting from the renderer's own state keeps a part that was disabled in the model
        // hidden when the whole model is shown.
        m_RendererVisibility.push_back(renderer->Enabled());
        engine::MaterialList materials = renderer->SharedMaterials();
        for (auto& material : materials) {
            // Null slots stay in the list, so the other materials keep their slot positions.
            if (material) material = OwnCopyOf(*material);
        }
        renderer->SetMaterials(std::move(materials));
    }
    // Must come before the backup is cloned, so that the backup holds these defaults too.
    GeneralModelSetting();

    m_MeshMaterialsBak.clear();
    // Entry i backs up m_MeshMaterials[i]; MaterialReset relies on the shared order.
    for (const auto& material : m_MeshMaterials) m_MeshMaterialsBak.push_back(material->Clone());
}

void ModelRootNode::CollectBelow(const SceneNode& parent) {
    for (const Ref<SceneNode>& node : parent.Children()) {
        // Skips the subtree as well, so parts that are inactive now get neither a material copy
        // nor an entry by name.
        if (!node->ActiveSelf()) continue;
        // A node with a renderer is not recorded as a bone, so SetNodeVisible cannot find it.
        // "ShadowMdl" renderers are kept apart: they keep their shared materials and follow the
        // shadow flag.
        if (const auto renderer = node->GetComponent<engine::Renderer>()) {
            (node->Name() == "ShadowMdl" ? m_MeshShadow : m_MeshRenderers).push_back(renderer);
        } else {
            // Of several nodes with the same name, the one visited last is kept.
            m_MeshBones.insert_or_assign(node->Name(), node);
        }
        CollectBelow(*node);
    }
}

// Strips each copy suffix, so a material and its copies share one key: "body", "body (Instance)"
// and "body (Instance) (Instance)" all give "body".
std::string ModelRootNode::IndexName(const Material& material) {
    std::string name = material.Name();
    for (size_t at; (at = name.find(kCopySuffix)) != std::string::npos;) name.erase(at, kCopySuffix.size());
    return name;
}

std::shared_ptr<Material> ModelRootNode::OwnCopyOf(const Material& material) {
    // The first material of a name is cloned, and later ones with the same key share that clone.
    // With two copies present, a new "body" gets index 2 and is appended there as "body
    // (Instance)". When a second traverse meets "body (Instance)", the key is "body" again and the
    // same copy comes back.
    const auto [entry, isNew] = m_MeshMaterialIndex.emplace(IndexName(material), m_MeshMaterials.size());
    if (isNew)
        m_MeshMaterials.emplace_back(material.Clone())->SetName(entry->first + std::string(kCopySuffix));
    return m_MeshMaterials[entry->second];
}

void ModelRootNode::ResourceReset() {
    BindToParent();
    // The materials are restored before a new traverse is allowed, because that traverse takes its
    // backup from their current state.
    MaterialReset();
    m_Initialized = false;
}

void ModelRootNode::MaterialReset() {
    for (size_t i = 0; i < m_MeshMaterialsBak.size(); ++i) {
        // Copies into the existing objects instead of replacing them, so the renderers that hold
        // them need no update.
        m_MeshMaterials[i]->CopyPropertiesFrom(*m_MeshMaterialsBak[i]);
    }
    // GeneralModelSetting switched this pass off during the traverse, so a model that wants it
    // must have it switched on again.
    if (EnableClassicalMotionBlur) Material_SetShaderPassEnabled(kAll, kMotionBlurPass, true);
}

engine::Routine ModelRootNode::EnableClassicalMotionBlurCoroutine() {
    // The pass is enabled one frame after the routine starts.
    co_yield engine::NextFrame{};
    Material_SetShaderPassEnabled(kAll, kMotionBlurPass, true);
}

void ModelRootNode::GeneralModelSetting() {
    Material_SetShaderPassEnabled(kAll, kMotionBlurPass, false);
    SetNegaPosi(false, {0.0f, 0.0f}, 0.0f);
}

// Names are given without the copy suffix, as in IndexName. A name at index 2 yields a span of one
// element starting there; an unknown one is logged and yields an empty span. The span points into
// m_MeshMaterials, so it must not be kept while that list can grow.
std::span<const std::shared_ptr<Material>> ModelRootNode::SelectMaterials(std::string_view name) const {
    if (name.empty()) return m_MeshMaterials;
    const auto found = m_MeshMaterialIndex.find(name);
    if (found != m_MeshMaterialIndex.end()) return std::span(m_MeshMaterials).subspan(found->second, 1);
    Log::Error("{}存在しないマテリアルが指定されました[{}]", LOG_PREFIX, name);
    return {};
}

// Works like SelectMaterials, by renderer name. Shadow renderers are not among the results.
std::span<const Ref<engine::Renderer>> ModelRootNode::SelectRenderers(std::string_view name) const {
    if (name.empty()) return m_MeshRenderers;
    const auto found = m_MeshRendererIndex.find(name);
    if (found != m_MeshRendererIndex.end()) return std::span(m_MeshRenderers).subspan(found->second, 1);
    Log::Error("{}存在しないモデルが指定されました[{}]", LOG_PREFIX, name);
    return {};
}

void ModelRootNode::Material_SetShaderPassEnabled(std::string_view MaterialName, std::string_view Keyword,
                                                  bool Value) {
    MaterialExec(MaterialName, std::mem_fn(&Material::SetPassEnabled), Keyword, Value);
}

void ModelRootNode::Material_SetFloat(std::string_view MaterialName, std::string_view Keyword, float Value) {
    MaterialExec(MaterialName, std::mem_fn(&Material::SetFloat), Keyword, Value);
}

void ModelRootNode::Material_SetTexture(std::string_view MaterialName, std::string_view Keyword,
                                        const std::shared_ptr<engine::Texture>& Value) {
    MaterialExec(MaterialName, std::mem_fn(&Material::SetTexture), Keyword, Value);
}

void ModelRootNode::Material_SetColor(std::string_view MaterialName, std::string_view Keyword, Color Value) {
    MaterialExec(MaterialName, std::mem_fn(&Material::SetColor), Keyword, Value);
}

void ModelRootNode::Material_EnableKeyword(std::string_view MaterialName, std::string_view Keyword) {
    MaterialExec(MaterialName, std::mem_fn(&Material::SetKeyword), Keyword, true);
}

void ModelRootNode::Material_DisableKeyword(std::string_view MaterialName, std::string_view Keyword) {
    MaterialExec(MaterialName, std::mem_fn(&Material::SetKeyword), Keyword, false);
}

void ModelRootNode::SetNegaPosi(bool enable, engine::Vector2 center, float range) {
    Material_SetShaderPassEnabled(kAll, "NegaposiDraw", enable);
    Material_SetFloat(kAll, "_NegaCenterX", center.x);
    Material_SetFloat(kAll, "_NegaCenterY", center.y);
    Material_SetFloat(kAll, "_NegaRange", range);
}

void ModelRootNode::SetPlayerAuraEnable(bool Flag) {
    // The passes are touched only when the flag differs from the remembered one.
    if (std::exchange(m_AuraVisibility, Flag) != Flag) Material_SetShaderPassEnabled(kAll, "AuraDraw", Flag);
}

void ModelRootNode::SetStageScrollElapsedTime(float time) {
    Material_SetFloat(kAll, "_ElapsedTime", time);
}

void ModelRootNode::SetDiffuseColor(Color col) {
    Material_SetColor(kAll, kBaseColor, col);
}

void ModelRootNode::SetEmissionColor(Color col) {
    // Alpha has no say: (0, 0, 0, 1) switches the keyword off, and (0.1, 0, 0, 0) switches it on.
    const bool emits = col.r != 0.0f || col.g != 0.0f || col.b != 0.0f;
    MaterialExec(kAll, std::mem_fn(&Material::SetKeyword), "_EMISSION", emits);
    Material_SetColor(kAll, "_EmissionColor", col);
}

void ModelRootNode::ResetMaterialColor(int skeletonIdx, std::string_view PartsName,
                                       std::string_view MaterialName) {
    SetDiffuseColor(1.0f, 1.0f, 1.0f, 1.0f, skeletonIdx, PartsName, MaterialName);
}

// Ends in the base colour with alpha 1, through SetDiffuseColor; "_EmissionColor" is written by
// SetEmissionColor.
void ModelRootNode::SetEmissiveColor(float red, float green, float blue, int skeletonIdx,
                                     std::string_view PartsName, std::string_view MaterialName) {
    SetDiffuseColor(red, green, blue, 1.0f, skeletonIdx, PartsName, MaterialName);
}

void ModelRootNode::SetDiffuseColor(float red, float green, float blue, float alpha, int /*skeletonIdx*/,
                                    std::string_view /*PartsName*/, std::string_view MaterialName) {
    // An empty name would be found in any material name. Here it selects none, unlike in
    // SelectMaterials.
    if (MaterialName.empty()) return;
    for (const auto& material : m_MeshMaterials) {
        // A partial match is enough: "body" colours both "body (Instance)" and "body_arm
        // (Instance)".
        if (material->Name().find(MaterialName) == std::string::npos) continue;
        material->SetColor(kBaseColor, {red, green, blue, alpha});
    }
}

std::optional<size_t> ModelRootNode::FindRendererOrLog(std::string_view name) const {
    const auto found = m_MeshRendererIndex.find(name);
    if (found != m_MeshRendererIndex.end()) return found->second;
    Log::Error("Rendererが見つかりません:{}", name);
    return std::nullopt;
}

// The flag of the whole model and those of single renderers are stored separately. Hiding and
// showing the model therefore brings back the earlier mix, and a part that is switched on while
// the model is hidden appears once the model is shown.
void ModelRootNode::SetVisible(std::string_view RendererName, bool Flag) {
    if (NamesWholeModel(RendererName)) {
        if (std::exchange(m_Visibility, Flag) == Flag) return;
    } else {
        const auto index = FindRendererOrLog(RendererName);
        if (!index || m_RendererVisibility[*index] == Flag) return;
        m_RendererVisibility[*index] = Flag;
    }
    ApplyVisibility();
}

// Reports the stored flag, not what is on screen: a part can be true here while the whole model is
// hidden. An unknown name is logged and gives false.
bool ModelRootNode::IsVisible(std::string_view RendererName) const {
    if (NamesWholeModel(RendererName)) return m_Visibility;
    const auto index = FindRendererOrLog(RendererName);
    return index && m_RendererVisibility[*index];
}

void ModelRootNode::SetShadowVisible(bool flag) {
    if (std::exchange(m_ShadowVisibility, flag) != flag) ApplyVisibility();
}

std::map<std::string, bool> ModelRootNode::GetRendererVisibility() const {
    std::map<std::string, bool> flags;
    for (const auto& [name, index] : m_MeshRendererIndex) flags[name] = m_RendererVisibility[index];
    return flags;
}

void ModelRootNode::ApplyVisibility() {
    for (const auto& [name, index] : m_MeshRendererIndex) {
        if (const auto& renderer = m_MeshRenderers[index]) {
            // A renderer needs both flags: with the model at true and the part at false, it is
            // off. Shadows combine the model's flag with m_ShadowVisibility in the same way.
            renderer->SetEnabled(m_Visibility && m_RendererVisibility[index]);
        }
    }
    for (const auto& shadow : m_MeshShadow) {
        if (shadow) shadow->SetEnabled(m_Visibility && m_ShadowVisibility);
    }
}

// Reaches the nodes without a renderer that the traverse recorded; other names are ignored without
// a log.
void ModelRootNode::SetNodeVisible(bool visible, std::string_view nodeName) {
    const auto bone = m_MeshBones.find(std::string(nodeName));
    if (bone != m_MeshBones.end() && bone->second) bone->second->SetActive(visible);
}

// Takes effect in two places: GetNull hands out modifier nodes from now on, and OnUpdate turns the
// existing ones to the new position.
void ModelRootNode::SetPositionLookAtNullModifier(engine::Vector3 WorldPosition) {
    m_NullModifierPosition = WorldPosition;
    m_NullModifierType = NULL_MODIFIRE_TYPE::POSITION_LOOKAT;
}

Ref<SceneNode> ModelRootNode::GetNull(std::string_view NullName) {
    const auto cached = m_NullModifierCache.find(NullName);
    if (cached != m_NullModifierCache.end()) return cached->second;

    Ref<SceneNode> node = Node()->Find(NullName);
    if (!node) Log::Error("{}存在しないNULLが指定されました[{}]", LOG_PREFIX, NullName);
    // Plain nodes are not cached, so the same name can still get a modifier after
    // SetPositionLookAtNullModifier.
    if (!node || m_NullModifierType == NULL_MODIFIRE_TYPE::NONE) return node;
    // The modifier sits below the null, so turning it moves what is attached to it and leaves the
    // model's own node alone.
    return m_NullModifierCache[std::string(NullName)] = SceneNode::Create("MODIFIER", node);
}

void ModelRootNode::ResetNullModifier() {
    for (const auto& [name, modifier] : m_NullModifierCache) {
        if (!modifier) continue;
        // Attached objects move up to the null first; otherwise they would be destroyed along with
        // the modifier.
        for (const Ref<SceneNode>& child : modifier->Children()) child->SetParent(modifier->Parent());
        modifier->DestroyNow();
    }
    m_NullModifierCache.clear();
    // From here GetNull returns the plain nodes again, until another look-at position is set.
    m_NullModifierType = NULL_MODIFIRE_TYPE::NONE;
}
