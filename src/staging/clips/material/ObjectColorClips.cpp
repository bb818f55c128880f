/*
 * Runs the timeline clips that tint an object for the length of a clip. When the graph is built,
 * the OnClipCreate of the material behaviours collects the materials below the group's owner node
 * and gives each one a MaterialTarget with the values to move to. On each clip frame
 * TintBehaviourBase lets the subclass set the rates and then updates the targets, and on pause or
 * destroy it resets them unless the change is to be kept. The target list is shared by all copies
 * of a behaviour. The eye colour clip has no targets and goes through the object service of
 * TimelineMain instead.
 */
#include "staging/clips/material/ObjectColorClips.h"

#include "engine/base/Log.h"
#include "engine/render/Environment.h"
#include "staging/clips/material/MaterialChange.h"
#include "staging/framework/TimelinePreviewEnv.h"
#include "staging/framework/TimelineUtil.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/services/TimelineObject.h"
#include "util/scene/SceneNodeExtensions.h"
#include "util/values/ColorExtensions.h"

using engine::ClipInstance;
using engine::Color;
using engine::Material;
using engine::MaterialList;
using engine::Ref;
using engine::SceneNode;

namespace qel {
namespace {

/// The renderers' own materials.
MaterialList MaterialsBelow(const SceneNode* node) {
    // Materials are gathered renderer by renderer and duplicates stay in, so a material that two
    // renderers both return is listed twice and ends up with two targets.
    MaterialList materials;
    for (const auto& renderer : RenderersBelow(node))
        std::ranges::copy(renderer->Materials(), std::back_inserter(materials));
    // The callers dereference the entries without a check, so nulls have to be dropped here.
    std::erase(materials, nullptr);
    return materials;
}

/// Moves materials away from the values that they had when the graph was built, and brings those back.
class TintBehaviourBase : public ObjectControlBehaviourBase {
public:
    // Subclasses take this field in through type.Base, so the keep option is offered by each clip
    // that is built on this class.
    static void Reflect(engine::Type<TintBehaviourBase>& type) {
        type.Field("m_KeepChange", &TintBehaviourBase::m_KeepChange);
    }

protected:
    // Called on each clip frame just before the targets are updated. An override only passes on
    // how far the change has come; it does not touch the materials itself.
    virtual void SetAllRates(const ClipInstance& instance) = 0;

    void OnClipFrame(ClipInstance& instance) override {
        // The rates must be set before the loop, or Update would work with those of the previous
        // frame.
        SetAllRates(instance);
        for (const MaterialTarget& target : *m_Targets) target.Update();
    }
    void OnClipPause(ClipInstance& instance) override {
        // A pause that arrives while the instance still counts as playing leaves the tint in
        // place; only one that really ends the playing brings the values back.
        if (!instance.IsPlaying()) Restore();
    }
    void OnClipDestroy(ClipInstance&) override {
        // Restoring has to come before the clearing, because the targets are what knows the old
        // values. The list is shared, so clearing it empties it for the other copies as well.
        Restore();
        m_Targets->clear();
    }

    /// Shared with the template and so with every copy of it.
    std::shared_ptr<MaterialTargets> m_Targets = std::make_shared<MaterialTargets>();

private:
    void Restore() const {
        // Pause and destroy both come through here, so this one test is enough to make a change
        // permanent.
        if (m_KeepChange) return;
        for (const MaterialTarget& target : *m_Targets) target.Reset();
    }

    bool m_KeepChange = false;  ///< For good: nothing restores the values later.
};

/// One whose author may narrow down the materials.
class SelectiveTintBehaviourBase : public TintBehaviourBase {
public:
    static void Reflect(engine::Type<SelectiveTintBehaviourBase>& type) {
        type.Base<TintBehaviourBase>();
        type.Field("m_TargetNodeName", &SelectiveTintBehaviourBase::m_TargetNodeName);
        type.Field("m_TargetMaterialName", &SelectiveTintBehaviourBase::m_TargetMaterialName);
    }

protected:
    /// Those that the names select and all `params` accept. `noNodeText` reports a wrong node name.
    MaterialList SelectMaterials(const ClipInstance& instance,
                                 std::initializer_list<const ValueParamBase*> params,
                                 const char* noNodeText) const {
        const Ref<SceneNode> owner = TimelineUtil::GetTimelineGroupOwnerSceneNode(instance, m_Name);
        // Without an owner the list is empty, no target is made, and the later frame and pause
        // calls simply loop over nothing.
        if (!owner) return {};
        const Ref<SceneNode> node =
            m_TargetNodeName.empty() ? owner
                                     : ::SceneNodeExtensions::FindNodeWithHierarchy(owner, m_TargetNodeName);
        if (!node)
            engine::Log::Error("{}[{}] {}", noNodeText, m_TargetNodeName, InGroup(m_Name, *owner, instance));

        MaterialList materials = MaterialsBelow(node);
        // A material has to pass both tests: its name contains the given text, and no param
        // rejects it. With the text "Skin", "Mat_Skin01" stays while "Mat_skin01" goes, since the
        // search respects case. One rejecting param is enough to drop the material for the other
        // params too.
        std::erase_if(materials, [&](const auto& material) {
            return material->Name().find(m_TargetMaterialName) == std::string::npos ||
                   !std::ranges::all_of(params,
                                        [&](const auto* param) { return param->HasProperty(*material); });
        });
        return materials;
    }

private:
    std::string m_TargetNodeName;      ///< A path; empty for the whole object.
    std::string m_TargetMaterialName;  ///< A part of the names; empty for all.
};

}  // namespace

// Moves up to three properties of each selected material to fixed values: two colours and one
// number. Each has its own param with its own switch, so an author can change one and leave the
// others alone.
class ObjectColorBehaviour final : public SelectiveTintBehaviourBase {
public:
    struct ColorParam : ColorParamBase {
        using ColorParamBase::ColorParamBase;
        static void Reflect(engine::Type<ColorParam>& type) {
            type.Base<ValueParamBase>();
            type.Field("m_Color", &ColorParam::m_Color);
        }

        Color m_Color = Color::White();
    };

    struct ValueParam : FloatParamBase {
        using FloatParamBase::FloatParamBase;
        static void Reflect(engine::Type<ValueParam>& type) {
            type.Base<ValueParamBase>();
            type.Field("m_Value", &ValueParam::m_Value);
        }

        float m_Value = 1.0f;
    };

    static void Reflect(engine::Type<ObjectColorBehaviour>& type) {
        type.Base<SelectiveTintBehaviourBase>();
        type.Field("m_BaseColor", &ObjectColorBehaviour::m_BaseColor);
        type.Field("m_RimColor", &ObjectColorBehaviour::m_RimColor);
        type.Field("m_RimPower", &ObjectColorBehaviour::m_RimPower);
    }

private:
    void OnClipCreate(ClipInstance& instance) override {
        for (const auto& material : SelectMaterials(instance, {&m_BaseColor, &m_RimColor, &m_RimPower},
                                                    "カラー設定適用先ノードがありません。")) {
            // The reference is valid only until the next emplace_back, which may move the vector's
            // elements, so it must not be kept beyond this pass of the loop. A target is added
            // even if no param is switched on; it then has nothing to change.
            MaterialTarget& target = m_Targets->emplace_back(material);
            if (m_BaseColor.m_IsChange) target.AddColor(m_BaseColor.m_Tag, m_BaseColor.m_Color);
            if (m_RimColor.m_IsChange) target.AddColor(m_RimColor.m_Tag, m_RimColor.m_Color);
            if (m_RimPower.m_IsChange) target.AddValue(m_RimPower.m_Tag, m_RimPower.m_Value);
        }
    }

    void SetAllRates(const ClipInstance& instance) override {
        SetRates(*m_Targets, m_BaseColor, instance);
        SetRates(*m_Targets, m_RimColor, instance);
        SetRates(*m_Targets, m_RimPower, instance);
    }

    void OnClipPause(ClipInstance& instance) override {
        // If a sibling clip covers the current time, the restore is skipped, so the original
        // colours do not show for a moment between two adjoining clips. OnClipDestroy is not
        // overridden and still restores.
        if (!TimelineUtil::IsExistSiblingClipInCurrentTime(instance, instance.Clip()))
            TintBehaviourBase::OnClipPause(instance);
    }

    ColorParam m_BaseColor{"_BaseColor", true};
    ColorParam m_RimColor{"_RimColor"};
    ValueParam m_RimPower{"_RimPower"};
};

// Keeps the colour of a material and replaces only its intensity. The value to reach therefore
// depends on the material and is worked out for each one when the graph is built, unlike the fixed
// colours of ObjectColorBehaviour.
class ObjectColorIntensityBehaviour final : public SelectiveTintBehaviourBase {
public:
    struct ColorIntensityParam : ColorParamBase {
        using ColorParamBase::ColorParamBase;
        static void Reflect(engine::Type<ColorIntensityParam>& type) {
            type.Base<ValueParamBase>();
            type.Field("m_Value", &ColorIntensityParam::m_Value);
        }

        void AddTo(MaterialTarget& target, const Material& material) const {
            if (!m_IsChange) return;
            // Only the plain colour is taken from the pair. The intensity that the material
            // already had is dropped, so m_Value replaces it and does not add to it.
            const engine::Color32 plain = ColorExtensions::DecomposeHdrColor2(material.GetColor(m_Tag)).first;
            target.AddColor(m_Tag, ColorExtensions::ToHDRColor(Color::From(plain), m_Value));
        }

        float m_Value = 1.0f;  ///< Stops of exposure, in place of any that the colour has.
    };

    static void Reflect(engine::Type<ObjectColorIntensityBehaviour>& type) {
        type.Base<SelectiveTintBehaviourBase>();
        type.Field("m_BaseIntensity", &ObjectColorIntensityBehaviour::m_BaseIntensity);
        type.Field("m_RimIntensity", &ObjectColorIntensityBehaviour::m_RimIntensity);
    }

private:
    void OnClipCreate(ClipInstance& instance) override {
        for (const auto& material : SelectMaterials(instance, {&m_BaseIntensity, &m_RimIntensity},
                                                    "色の強さ設定適用先ノードがありません。")) {
            MaterialTarget& target = m_Targets->emplace_back(material);
            // AddTo tests the param's switch itself, so no check is needed here.
            m_BaseIntensity.AddTo(target, *material);
            m_RimIntensity.AddTo(target, *material);
        }
    }

    void SetAllRates(const ClipInstance& instance) override {
        SetRates(*m_Targets, m_BaseIntensity, instance);
        SetRates(*m_Targets, m_RimIntensity, instance);
    }

    ColorIntensityParam m_BaseIntensity{"_BaseColor", true};
    ColorIntensityParam m_RimIntensity{"_RimColor"};
};

/// Darkens or brightens the whole object together with the sky.
class ObjectStageFadeBehaviour final : public TintBehaviourBase {
public:
    struct FadeParam : ClipProgress {
        static void Reflect(engine::Type<FadeParam>& type) {
            type.Base<ClipProgress>();
            type.Field("m_Brightness", &FadeParam::m_Brightness);
        }

        // The straight line from (0, 0) to (1, 1) gives back its input, 0.25 for 0.25, so by
        // default the curve does not bend the progress.
        FadeParam() : ClipProgress{0.5f, false, engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f)} {}
        float Brightness() const { return m_Brightness; }

        // A factor on the start colour: 0 ends in black, 1 changes nothing, and a value above 1
        // brightens.
        float m_Brightness = 0.5f;  ///< At the end, as a ratio.
    };

    static void Reflect(engine::Type<ObjectStageFadeBehaviour>& type) {
        type.Base<TintBehaviourBase>();
        type.Field("m_FadeParam", &ObjectStageFadeBehaviour::m_FadeParam);
        type.Field("m_ObjectColorTags", &ObjectStageFadeBehaviour::m_ObjectColorTags);
        type.Field("m_SkyboxColorTags", &ObjectStageFadeBehaviour::m_SkyboxColorTags);
    }

private:
    void OnClipCreate(ClipInstance& instance) override {
        // There is no choice by name here: all materials below the owner get a target, even those
        // that have none of the tags.
        for (const auto& material :
             MaterialsBelow(TimelineUtil::GetTimelineGroupOwnerSceneNode(instance, m_Name))) {
            AddTarget(material, m_ObjectColorTags);
        }
        const std::shared_ptr<Material>& sky = engine::Environment::Current().sky;
        // The sky belongs to the environment and not to the object, so it is only touched while
        // the application runs. It joins the same list and is restored together with the object's
        // materials.
        if (sky && TimelinePreviewEnv::IsApplicationRunning()) AddTarget(sky, m_SkyboxColorTags);
    }

    void AddTarget(const std::shared_ptr<Material>& material, const std::vector<std::string>& tags) {
        MaterialTarget& target = m_Targets->emplace_back(material);
        for (const std::string& tag : tags) {
            if (!material->HasProperty(tag)) continue;
            const Color color = material->GetColor(tag);
            // The factor applies to red, green and blue, while alpha is put back to its old value
            // so that transparency does not change. At 0.5, (0.8, 0.6, 0.4, 1) becomes (0.4, 0.3,
            // 0.2, 1).
            target.AddColor(tag, (color * m_FadeParam.Brightness()).WithAlpha(color.a));
        }
    }

    void SetAllRates(const ClipInstance& instance) override {
        const float rate = m_FadeParam.GetRate(instance);
        // The list does not tell the sky from the object's materials, so each target is given the
        // rate for both sets of tags, including tags that AddTarget did not add to it.
        for (MaterialTarget& target : *m_Targets) {
            for (const std::string& tag : m_ObjectColorTags) target.SetRate(tag, rate);
            for (const std::string& tag : m_SkyboxColorTags) target.SetRate(tag, rate);
        }
    }

    FadeParam m_FadeParam;
    std::vector<std::string> m_ObjectColorTags{"_BaseColor"};
    std::vector<std::string> m_SkyboxColorTags{"_Tint"};
};

/// The registry keeps the eyes' own colour, and brings it back after the sequence at the latest.
class ObjectEyeEmissionColorBehaviour final : public ObjectControlBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectEyeEmissionColorBehaviour>& type) {
        type.Field("m_Color", &ObjectEyeEmissionColorBehaviour::m_Color);
        type.Field("m_IsEndReset", &ObjectEyeEmissionColorBehaviour::m_IsEndReset);
    }

private:
    void OnClipPlay(ClipInstance&) override {
        // The colour is set once at the start and not blended in. Without a TimelineMain the clip
        // does nothing.
        if (const TimelineMain* main = _GetTimelineMain())
            main->Object().SetEyeEmissionColor(m_Name, m_Color);
    }
    void OnClipPause(ClipInstance&) override {
        const TimelineMain* const main = _GetTimelineMain();
        if (main && m_IsEndReset) main->Object().ResetEyeEmissionColor(m_Name);
    }

    Color m_Color = Color::White();
    // If false, the colour stays after the clip until something else resets it.
    bool m_IsEndReset = true;
};

/// It swaps nothing, so it never takes a renderer over from a material clip.
class ObjectColorClip final : public ClipOf<ObjectColorBehaviour, ObjectControlClipBase>,
                              public IObjectChangeMaterialClip {
public:
    RendererList GetTargetRenderers() const override { return {}; }
};

using ObjectColorIntensityClip = ClipOf<ObjectColorIntensityBehaviour, ObjectControlClipBase>;
using ObjectStageFadeClip = ClipOf<ObjectStageFadeBehaviour, ObjectControlClipBase>;
using ObjectEyeEmissionColorClip = ClipOf<ObjectEyeEmissionColorBehaviour, ObjectControlClipBase>;

namespace ObjectControlTrack {
using ObjectColorTrack = TrackOf<ObjectColorClip, ObjectControlTrackBase>;
using ObjectColorIntensityTrack = TrackOf<ObjectColorIntensityClip, ObjectControlTrackBase>;
using ObjectStageFadeTrack = TrackOf<ObjectStageFadeClip, ObjectControlTrackBase>;
using ObjectEyeEmissionColorTrack = TrackOf<ObjectEyeEmissionColorClip, ObjectControlTrackBase>;
}  // namespace ObjectControlTrack

// A new track type has to be added to this list as well; declaring its aliases above does not
// register it.
void RegisterObjectColorClips() {
    using namespace ObjectControlTrack;
    RegisterFamilies<ObjectColorTrack, ObjectColorIntensityTrack, ObjectStageFadeTrack,
                     ObjectEyeEmissionColorTrack>();
}

}  // namespace qel
