/*
 * Swaps the materials of a group's renderers and animates shader properties while a clip lasts.
 * The searching is done in OnClipCreate, where Prepare backs up each renderer's materials, builds
 * the list to assign and adds a MaterialTarget for each slot that can be animated. OnClipPlay then
 * just assigns the lists and OnClipFrame moves the values. OnClipPause and OnClipDestroy go back
 * to the backups unless the change is to be kept. At a pause, a clip asks its current siblings
 * which renderers they hold and leaves those alone.
 */
#include "staging/clips/material/ObjectChangeMaterialClips.h"

#include "engine/base/Log.h"
#include "staging/clips/material/MaterialChange.h"
#include "staging/framework/TimelineUtil.h"
#include "util/scene/SceneNodeExtensions.h"

using engine::ClipInstance;
using engine::Color;
using engine::Log;
using engine::Material;
using engine::MaterialList;
using engine::Ref;
using engine::Renderer;
using engine::SceneNode;

namespace qel {

/// Swaps materials while its clip lasts, and animates their properties. All that it will need, the materials
/// and values to go back to as well, is taken when the graph is built.
class ObjectChangeMaterialBehaviour final : public ObjectControlBehaviourBase {
public:
    struct ValueParam : FloatParamBase {
        static void Reflect(engine::Type<ValueParam>& type) {
            type.Base<ValueParamBase>();
            type.Field("m_EndValue", &ValueParam::m_EndValue);
            type.Field("m_UseStartValue", &ValueParam::m_UseStartValue);
            type.Field("m_StartValue", &ValueParam::m_StartValue);
        }

        explicit ValueParam(std::string tag = {}) : FloatParamBase(std::move(tag)) {}

        // An unused parameter adds no entry, so it leaves the material's value alone. Without
        // m_UseStartValue, the empty optional makes the change set out from the value that the
        // material has now.
        void AddTo(MaterialTarget& target) const {
            if (m_IsChange)
                target.AddValue(m_Tag, m_EndValue,
                                m_UseStartValue ? std::optional(m_StartValue) : std::nullopt);
        }

        float m_EndValue = 1.0f;
        bool m_UseStartValue = false;
        float m_StartValue = 0.0f;
    };

    struct ColorParam : ColorParamBase {
        static void Reflect(engine::Type<ColorParam>& type) {
            type.Base<ValueParamBase>();
            type.Field("m_EndColor", &ColorParam::m_EndColor);
            type.Field("m_UseStartColor", &ColorParam::m_UseStartColor);
            type.Field("m_StartColor", &ColorParam::m_StartColor);
        }

        explicit ColorParam(std::string tag = {}) : ColorParamBase(std::move(tag)) {}

        void AddTo(MaterialTarget& target) const {
            if (m_IsChange)
                target.AddColor(m_Tag, m_EndColor,
                                m_UseStartColor ? std::optional(m_StartColor) : std::nullopt);
        }

        Color m_EndColor = Color::White();
        bool m_UseStartColor = false;
        Color m_StartColor = Color::White();
    };

    struct TargetNodeSetting {
        static void Reflect(engine::Type<TargetNodeSetting>& type) {
            type.Field("m_TargetNodeName", &TargetNodeSetting::m_TargetNodeName);
            type.Field("m_TargetMaterialName", &TargetNodeSetting::m_TargetMaterialName);
            type.Field("m_ChangeMaterial", &TargetNodeSetting::m_ChangeMaterial);
        }

        std::string m_TargetNodeName;      ///< Empty for the previous entry's node, or at first the group's.
        std::string m_TargetMaterialName;  ///< A part of a name. The slots after the first match count too.
        std::shared_ptr<Material>
            m_ChangeMaterial;  ///< Used as it is, not copied. Null keeps each slot's own.
    };

    // A renderer with its whole list of materials, one for each slot. It serves both for the lists
    // to assign and for the backups.
    struct Assignment {
        Ref<Renderer> renderer;
        MaterialList materials;
    };

    struct Setting {
        static void Reflect(engine::Type<Setting>& type) {
            type.Field("m_TargetNodeSettings", &Setting::m_TargetNodeSettings);
            type.Field("m_BaseColor", &Setting::m_BaseColor);
            type.Field("m_RimColor", &Setting::m_RimColor);
            type.Field("m_RimPower", &Setting::m_RimPower);
            type.Field("m_ShaderValues", &Setting::m_ShaderValues);
            type.Field("m_ShaderColors", &Setting::m_ShaderColors);
        }

        // Starts with one blank entry, which means all the slots below the group's node with their
        // own materials kept. That is enough to animate properties without a swap.
        std::vector<TargetNodeSetting> m_TargetNodeSettings = std::vector<TargetNodeSetting>(1);
        ColorParam m_BaseColor{"_BaseColor"};
        ColorParam m_RimColor{"_RimColor"};
        ValueParam m_RimPower{"_RimPower"};
        std::vector<ValueParam> m_ShaderValues;
        std::vector<ColorParam> m_ShaderColors;

        // Working data, filled by Prepare and not reflected. These lists also hold on to their
        // materials, which the targets below do not.
        std::vector<Assignment> m_Changes;
        MaterialTargets m_Targets;
    };

    static void Reflect(engine::Type<ObjectChangeMaterialBehaviour>& type) {
        using Self = ObjectChangeMaterialBehaviour;
        type.Field("m_KeepChange", &Self::m_KeepChange);
        // The setter fills the existing vector and leaves the pointer as it is, so whoever shares
        // the settings sees the new ones too.
        type.Property(
            "m_Settings", [](const Self& self) { return *self.m_Settings; },
            [](Self& self, std::vector<Setting> settings) { *self.m_Settings = std::move(settings); });
    }

    // Reads what Prepare collected, so the result is empty before OnClipCreate and after
    // OnClipDestroy. A renderer that two settings hold is listed twice, which does not matter to a
    // caller that only looks it up.
    RendererList GetTargetRenderers() const {
        RendererList renderers;
        for (const Setting& setting : *m_Settings) {
            for (const Assignment& change : setting.m_Changes) renderers.push_back(change.renderer);
        }
        return renderers;
    }

private:
    void OnClipCreate(ClipInstance& instance) override {
        const Ref<SceneNode> owner = TimelineUtil::GetTimelineGroupOwnerSceneNode(instance, m_Name);
        if (!owner) return;
        const std::string where = InGroup(m_Name, *owner, instance);

        for (Setting& setting : *m_Settings) {
            // Carried over from entry to entry. With the names "Body", "" and "Head", the first
            // two entries work below Body and the third below Head. Each named search starts at
            // the owner again, not at the node found before.
            Ref<SceneNode> node = owner;
            for (const TargetNodeSetting& entry : setting.m_TargetNodeSettings) {
                if (!entry.m_TargetNodeName.empty()) {
                    const auto found =
                        ::SceneNodeExtensions::FindNodeWithHierarchy(owner, entry.m_TargetNodeName);
                    if (!found) {
                        Log::Error("マテリアル変更適用先ノードがありません。[{}] {}", entry.m_TargetNodeName,
                                   where);
                        // The node stays as it was, so an unnamed entry after this one applies to
                        // the last node that was found.
                        continue;
                    }
                    node = found;
                }
                for (const auto& renderer : RenderersBelow(node)) Prepare(setting, entry, *renderer, where);
            }
        }
    }

    void OnClipPlay(ClipInstance&) override {
        // Settings are assigned in their order. Where two of them hold the same renderer, the
        // later list replaces the earlier one as a whole.
        for (const Setting& setting : *m_Settings) Assign(setting.m_Changes);
    }

    void OnClipFrame(ClipInstance& instance) override {
        for (Setting& setting : *m_Settings) {
            // These three need no test of m_IsChange, because a tag without an entry is ignored.
            SetRates(setting.m_Targets, setting.m_BaseColor, instance);
            SetRates(setting.m_Targets, setting.m_RimColor, instance);
            SetRates(setting.m_Targets, setting.m_RimPower, instance);
            for (const ValueParam& param : setting.m_ShaderValues) {
                // Without this test, an unused parameter could overwrite the rate of a used one
                // that has the same tag.
                if (param.m_IsChange) SetRates(setting.m_Targets, param, instance);
            }
            for (const ColorParam& param : setting.m_ShaderColors) {
                if (param.m_IsChange) SetRates(setting.m_Targets, param, instance);
            }
            for (const MaterialTarget& target : setting.m_Targets) target.Update();
        }
    }

    void OnClipPause(ClipInstance& instance) override {
        // A pause during which the instance still reports playing does not count as the clip's
        // end, so the swap stays.
        if (m_KeepChange || instance.IsPlaying()) return;
        RendererList takenOver;
        // The siblings assign their materials once, in OnClipPlay. Putting the old ones back on a
        // renderer that they hold could undo their swap for the rest of their clip.
        for (const auto* next : TimelineUtil::GetSiblingClipsInCurrentTime<IObjectChangeMaterialClip>(
                 instance, instance.Clip(), true)) {
            std::ranges::copy(next->GetTargetRenderers(), std::back_inserter(takenOver));
        }
        Restore(takenOver);
    }

    void OnClipDestroy(ClipInstance&) override {
        // Must come before the clearing, since it reads the backups and targets that are emptied
        // below. No renderer is spared here, unlike at a pause.
        if (!m_KeepChange) Restore({});
        m_Backups->clear();
        for (Setting& setting : *m_Settings) {
            setting.m_Changes.clear();
            setting.m_Targets.clear();
        }
    }

    void Prepare(Setting& setting, const TargetNodeSetting& entry, Renderer& renderer,
                 const std::string& where) {
        MaterialList materials = renderer.Materials();
        // The copy is taken before the list is altered below. Several entries or settings may
        // reach the same renderer, but one backup is enough, because nothing is assigned while the
        // clip is being created.
        if (!Holds(*m_Backups, renderer)) m_Backups->push_back({&renderer, materials});

        bool matched = entry.m_TargetMaterialName.empty();
        for (std::shared_ptr<Material>& material : materials) {
            // Once true it stays true for the remaining slots. With slots "skin", "hair" and "eye"
            // and the name "hair", the first is left alone and the other two are changed. An empty
            // slot cannot be the first match, but after a match it receives m_ChangeMaterial if
            // there is one.
            matched = matched ||
                      (material && material->Name().find(entry.m_TargetMaterialName) != std::string::npos);
            if (!matched) continue;
            if (entry.m_ChangeMaterial) material = entry.m_ChangeMaterial;
            // Comes after the swap, so it is the new material that gets checked and animated. If
            // the check fails, only the animation is dropped; the swap stays in the list.
            if (material && CanAnimate(setting, *material, entry.m_TargetNodeName, where))
                AddTarget(setting, material);
        }

        // Within one setting a renderer has one list. The first is kept and a second is reported
        // and dropped, as assigning both would let the second replace the first entirely.
        if (Holds(setting.m_Changes, renderer)) {
            Log::Error("変更適用先マテリアルが重複しています。[{}][{}] {}", entry.m_TargetNodeName,
                       entry.m_TargetMaterialName, where);
        } else {
            setting.m_Changes.push_back({&renderer, std::move(materials)});
        }
    }

    /// Of the properties that the material lacks, only one that the author has named is reported.
    static bool CanAnimate(const Setting& setting, const Material& material, const std::string& nodeName,
                           const std::string& where) {
        // All or nothing: a single used parameter that the material lacks keeps the whole material
        // from being animated.
        const auto lacking = [&](const ValueParamBase& param) { return !param.HasProperty(material); };
        if (lacking(setting.m_BaseColor) || lacking(setting.m_RimColor) || lacking(setting.m_RimPower))
            return false;

        if (const auto value = std::ranges::find_if(setting.m_ShaderValues, lacking);
            value != setting.m_ShaderValues.end()) {
            Log::Error("指定の名前のシェーダパラメータがありません。[{}] at [{}] {}", value->m_Tag, nodeName,
                       where);
            return false;
        }
        if (const auto color = std::ranges::find_if(setting.m_ShaderColors, lacking);
            color != setting.m_ShaderColors.end()) {
            Log::Error("指定の名前のシェーダカラーがありません。[{}] at [{}] {}", color->m_Tag, nodeName,
                       where);
            return false;
        }
        return true;
    }

    // The order decides between equal tags: the first entry counts, so the three fixed parameters
    // win over one from the lists. The initial values are read here as well, before this clip has
    // written to the material in its frames.
    static void AddTarget(Setting& setting, const std::shared_ptr<Material>& material) {
        MaterialTarget& target = setting.m_Targets.emplace_back(material);
        setting.m_BaseColor.AddTo(target);
        setting.m_RimColor.AddTo(target);
        setting.m_RimPower.AddTo(target);
        for (const ValueParam& param : setting.m_ShaderValues) param.AddTo(target);
        for (const ColorParam& param : setting.m_ShaderColors) param.AddTo(target);
    }

    // The exceptions concern the swap alone. The values are reset on all the targets, since they
    // belong to the materials and not to the renderers.
    void Restore(const RendererList& except) const {
        Assign(*m_Backups, except);
        for (const Setting& setting : *m_Settings) {
            for (const MaterialTarget& target : setting.m_Targets) target.Reset();
        }
    }

    static void Assign(const std::vector<Assignment>& assignments, const RendererList& except = {}) {
        for (const auto& [renderer, materials] : assignments) {
            // Compares the renderers by address. A null one is passed over.
            if (renderer && std::ranges::count(except, renderer.Get(), &Ref<Renderer>::Get) == 0)
                renderer->SetMaterials(materials);
        }
    }

    static bool Holds(const std::vector<Assignment>& assignments, const Renderer& renderer) {
        return std::ranges::any_of(assignments,
                                   [&](const Assignment& each) { return each.renderer.Get() == &renderer; });
    }

    bool m_KeepChange = false;  ///< For good: nothing restores the materials later.
    // Shared with the template, which answers for the renderers that this copy has collected.
    std::shared_ptr<std::vector<Setting>> m_Settings = std::make_shared<std::vector<Setting>>(1);
    std::shared_ptr<std::vector<Assignment>> m_Backups = std::make_shared<std::vector<Assignment>>();
};

class ObjectChangeMaterialClip final : public ClipOf<ObjectChangeMaterialBehaviour, ObjectControlClipBase>,
                                       public IObjectChangeMaterialClip {
public:
    // Behaviour() shares its settings with the copy that plays, so the renderers collected by that
    // copy can be read here.
    RendererList GetTargetRenderers() const override { return Behaviour().GetTargetRenderers(); }
};

namespace ObjectControlTrack {
using ObjectChangeMaterialTrack = TrackOf<ObjectChangeMaterialClip, ObjectControlTrackBase>;
}

void RegisterObjectChangeMaterialClips() {
    RegisterFamilies<ObjectControlTrack::ObjectChangeMaterialTrack>();
}

}  // namespace qel
