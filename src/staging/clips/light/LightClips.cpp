/*
 * Lets sequence clips set, reset, borrow and create lights. The directional-light behaviours look
 * their light up afresh for each read and write, take a backup in OnClipCreate and write it back
 * later, so creation must come before play. The point-light behaviours find or build one scene
 * node in OnClipCreate, hand it to their clip as the group's object, and switch it on when the
 * clip plays. Lights that exist already are found through TimelinePreviewEnv, which is given a
 * different place to search in preview than in the running application.
 */
#include "staging/clips/light/LightClips.h"

#include <fmt/core.h>

#include "engine/render/Light.h"
#include "staging/framework/ObjectCreateBase.h"
#include "staging/framework/TimelinePreviewEnv.h"
#include "staging/framework/TimelineUtil.h"
#include "staging/sequencer/TimelineMain.h"
#include "util/scene/Globals.h"
#include "util/values/ValueChangeParam.h"

using engine::ClipInstance;
using engine::Light;
using engine::Ref;
using engine::SceneNode;
using engine::Vector3;

namespace qel {
namespace {

class DirLightBehaviourBase : public TimelineBehaviourBase {
protected:
    // In preview the search goes through the preview stage, or the temporary objects' root when
    // there is no such stage. In the running application the stage comes from TimelineMain, and
    // without a TimelineMain the result is null. Callers must therefore test what they get.
    static Ref<Light> FindLight(DirectionalLightType type) {
        if (!TimelinePreviewEnv::IsApplicationRunning()) {
            const Ref<SceneNode> stage = TimelinePreviewEnv::GetPreviewActor(ActorType::Stage, false);
            return TimelinePreviewEnv::GetDirLight(
                type, stage ? stage : TimelinePreviewEnv::GetTemporaryObjectsRoot());
        }
        const TimelineMain* const main = _GetTimelineMain();
        return main ? TimelinePreviewEnv::GetDirLight(type, main->GetActor(ActorType::Stage)) : nullptr;
    }
};

/// Sets one value of a light during its clip. Then it puts back the value from when the graph was built,
/// unless the track's next clip takes over.
template <class Value>
class DirLightValueBehaviourBase : public DirLightBehaviourBase {
protected:
    // Gives the defaults of a new clip. The derived classes reflect both fields, so stored data
    // can replace them.
    DirLightValueBehaviourBase(DirectionalLightType type, Value value) : m_TargetType(type), m_Value(value) {}

    // Get and Set must deal with the same property, because what Get reads at creation is what Set
    // writes back at the end.
    virtual Value Get(const Light& light) const = 0;
    virtual void Set(Light& light, Value value) const = 0;

    DirectionalLightType m_TargetType;
    Value m_Value;

private:
    void OnClipCreate(ClipInstance&) override {
        // If no light is found here, m_Backup stays empty and nothing is put back later.
        if (const Ref<Light> light = FindLight(m_TargetType)) m_Backup = Get(*light);
    }
    void OnClipPlay(ClipInstance&) override { Apply(m_Value); }
    void OnClipPause(ClipInstance& instance) override {
        // Restoring while a sibling is current could overwrite the sibling's value, which is set
        // just once, in its OnClipPlay. Say the light has 1.0, clip A sets 2.0 and clip B sets
        // 3.0. When A ends with B current, nothing is written and B's 3.0 stands. When A ends
        // alone, 1.0 is put back. B took its own backup at creation, so it also returns to 1.0.
        if (!TimelineUtil::IsExistSiblingClipInCurrentTime(instance, instance.Clip())) OnGraphStop(instance);
    }
    void OnGraphStop(ClipInstance& instance) override {
        // Reached from OnClipPause as well as from the graph's stop. An instance that still
        // reports playing keeps its value. Passing here twice does no harm, since the same backup
        // is written again.
        if (m_Backup && !instance.IsPlaying()) Apply(*m_Backup);
    }

    void Apply(Value value) const {
        if (const Ref<Light> light = FindLight(m_TargetType)) Set(*light, value);
    }

    // Optional, so that "no light was found" differs from a real value. A plain zero would be
    // written to the light as if it had been read from it.
    std::optional<Value> m_Backup;
};

}  // namespace

class LightParamBehaviour final : public DirLightValueBehaviourBase<float> {
public:
    static void Reflect(engine::Type<LightParamBehaviour>& type) {
        type.Field("m_TargetType", &LightParamBehaviour::m_TargetType);
        type.Field("m_Intensity", &LightParamBehaviour::m_Value);
    }

    LightParamBehaviour() : DirLightValueBehaviourBase(DirectionalLightType::Main, 1.0f) {}

private:
    float Get(const Light& light) const override { return light.Intensity(); }
    void Set(Light& light, float intensity) const override { light.SetIntensity(intensity); }
};

class LightRotBehaviour final : public DirLightValueBehaviourBase<Vector3> {
public:
    static void Reflect(engine::Type<LightRotBehaviour>& type) {
        type.Field("m_TargetType", &LightRotBehaviour::m_TargetType);
        type.Field("m_Rot", &LightRotBehaviour::m_Value);
    }

    LightRotBehaviour() : DirLightValueBehaviourBase(DirectionalLightType::Sub, Vector3(0.0f)) {}

private:
    // Reading and writing both use the node's local angles, so m_Rot is relative to the light's
    // parent and not to the world.
    Vector3 Get(const Light& light) const override { return light.Node()->LocalEuler(); }
    void Set(Light& light, Vector3 euler) const override { light.Node()->SetLocalEuler(euler); }
};

/// Makes both lights as they were when the graph was built: at its start, and at the sequence's end.
class LightResetBehaviour final : public DirLightBehaviourBase {
public:
    // What to restore on one light, with the values to restore. Only the two flags are reflected;
    // the backups are filled in OnClipCreate.
    struct Setting {
        static void Reflect(engine::Type<Setting>& type) {
            type.Field("m_ResetRot", &Setting::m_ResetRot);
            type.Field("m_ResetIntensity", &Setting::m_ResetIntensity);
        }

        Vector3 BackupRot() const { return m_BackupRot; }
        float BackupIntensity() const { return m_BackupIntensity; }

        bool m_ResetRot = true;
        bool m_ResetIntensity = true;
        Vector3 m_BackupRot{0.0f};
        float m_BackupIntensity = 0.0f;
    };

    using Settings = std::array<Setting, static_cast<size_t>(DirectionalLightType::Num)>;

    static void Reflect(engine::Type<LightResetBehaviour>& type) {
        // The settings sit behind a shared pointer, so a copy goes out and new values are written
        // into the existing array. Replacing the pointer instead would part this behaviour from
        // the others that share the array.
        type.Property(
            "m_Settings", [](const LightResetBehaviour& self) { return *self.m_Settings; },
            [](LightResetBehaviour& self, Settings settings) { *self.m_Settings = settings; });
    }

private:
    void OnClipCreate(ClipInstance&) override {
        // Both values are saved whatever the flags say. The flags are applied in Restore.
        ForEachLight([](Light& light, Setting& setting) {
            setting.m_BackupRot = light.Node()->LocalEuler();
            setting.m_BackupIntensity = light.Intensity();
        });
    }
    void OnClipPlay(ClipInstance&) override { Restore(); }
    // Unlike the value clips above, this does not ask whether the instance is still playing or
    // whether a sibling is current.
    void OnGraphStop(ClipInstance&) override { Restore(); }

    void Restore() {
        ForEachLight([](Light& light, Setting& setting) {
            if (setting.m_ResetRot) light.Node()->SetLocalEuler(setting.m_BackupRot);
            if (setting.m_ResetIntensity) light.SetIntensity(setting.m_BackupIntensity);
        });
    }

    // The index doubles as the DirectionalLightType, so the values below Num must run from 0
    // without gaps. A light that is not found is skipped and its setting stays untouched. The
    // action is a plain function pointer, so a lambda passed here cannot capture anything.
    void ForEachLight(void (*action)(Light&, Setting&)) {
        for (size_t i = 0; i < m_Settings->size(); ++i) {
            if (const Ref<Light> light = FindLight(static_cast<DirectionalLightType>(i)))
                action(*light, (*m_Settings)[i]);
        }
    }

    /// Shared with the template, as are the backups in them.
    std::shared_ptr<Settings> m_Settings = std::make_shared<Settings>();
};

/// A sequence may hold it, but it has no effect.
class TestStagePointLightBehaviour final : public TimelineBehaviourBase {
public:
    static void Reflect(engine::Type<TestStagePointLightBehaviour>& type) {
        type.Field("m_ActiveTargets", &TestStagePointLightBehaviour::m_ActiveTargets);
    }

private:
    std::vector<int> m_ActiveTargets;
};

/// Borrows one of the stage's point lights as its group's object, and leaves it hidden after the sequence.
class CharacterPointLightBehaviour final : public ObjectOwnerBehaviourBase {
public:
    static void Reflect(engine::Type<CharacterPointLightBehaviour>& type) {
        type.Field("m_TargetIndex", &CharacterPointLightBehaviour::m_TargetIndex);
        type.Field("m_Position", &CharacterPointLightBehaviour::m_Position);
        type.Field("m_Visible", &CharacterPointLightBehaviour::m_Visible);
    }

    std::string ObjectName() const {
        // Index 2 with m_Visible set gives "[2][ON]".
        return fmt::format("[{}][{}]", m_TargetIndex, m_Visible ? "ON" : "OFF");
    }
    std::string DisplayName() const { return ObjectName(); }
    std::vector<Ref<SceneNode>> AnimationTargets() const override {
        return TimelineUtil::GetAnimationTargets(m_Object);
    }

private:
    void OnClipCreate(ClipInstance&) override {
        if (const Ref<Light> light = FindLight()) m_Object = light->Node();
        // Called even when no light was found, so the node handed over may be null. OnClipPlay and
        // OnClipDestroy test for that before they use it.
        if (m_Clip) m_Clip->SetGroupOwnerClipSceneNode(m_Object);
    }

    // Visibility and position are written once, as the clip begins, and not for each frame, so
    // this class does not overwrite what moves the node during the clip. With m_Visible off, the
    // clip serves to hide the light.
    void OnClipPlay(ClipInstance&) override {
        if (!m_Object) return;
        m_Object->SetActive(m_Visible);
        m_Object->SetPosition(m_Position);
    }

    void OnClipDestroy(ClipInstance&) override {
        // The node was found and not created here, so it is only switched off. Its earlier
        // position and visibility are not kept.
        if (m_Object) m_Object->SetActive(false);
    }

    // Chooses by the same test as the directional lights do, but in preview it searches the
    // temporary objects at once, without trying a preview stage.
    Ref<Light> FindLight() const {
        if (!TimelinePreviewEnv::IsApplicationRunning()) {
            return TimelinePreviewEnv::GetCharacterPointLight(m_TargetIndex,
                                                              TimelinePreviewEnv::GetTemporaryObjectsRoot());
        }
        const TimelineMain* const main = _GetTimelineMain();
        return main ? TimelinePreviewEnv::GetCharacterPointLight(m_TargetIndex,
                                                                 main->GetActor(ActorType::Stage))
                    : nullptr;
    }

    int m_TargetIndex = 0;
    Vector3 m_Position{0.0f};  ///< In the world.
    bool m_Visible = true;
    Ref<SceneNode> m_Object;
};

/// A point light of its own, which shines during the clip and follows its curves.
class CreatePointLightBehaviour final : public ObjectCreateBehaviourBase {
public:
    static void Reflect(engine::Type<CreatePointLightBehaviour>& type) {
        type.Field("m_ToCharacter", &CreatePointLightBehaviour::m_ToCharacter);
        type.Field("m_ToStage", &CreatePointLightBehaviour::m_ToStage);
        type.Field("m_Position", &CreatePointLightBehaviour::m_Position);
        type.Field("m_Color", &CreatePointLightBehaviour::m_Color);
        type.Field("m_Range", &CreatePointLightBehaviour::m_Range);
        type.Field("m_Intensity", &CreatePointLightBehaviour::m_Intensity);
    }

    // There is no source to copy from: OnClipCreate builds the node from nothing.
    Ref<SceneNode> SrcObject() const override { return nullptr; }
    std::string ObjectName() const { return "PointLight"; }
    std::string DisplayName() const { return ObjectName(); }

private:
    void OnClipCreate(ClipInstance&) override {
        m_MySceneNode = SceneNode::Create(ObjectName() + TimelinePreviewEnv::PreviewObjectSuffix);
        // Stays inactive until OnClipPlay, so that the light does not shine between the building
        // of the graph and the start of its clip.
        m_MySceneNode->SetActive(false);
        m_MySceneNode->MakePersistent();
        // OnClipFrame writes local positions, so m_Position is relative to this root.
        m_MySceneNode->SetParent(TimelinePreviewEnv::GetTemporaryObjectsRoot(), engine::Keep::Local);
        Globals::SetDefaultObjectLightLayer(m_MySceneNode);
        if (m_Clip) m_Clip->SetGroupOwnerClipSceneNode(m_MySceneNode);

        m_Light = m_MySceneNode->AddComponent<Light>();
        m_Light->SetLightType(engine::LightType::Point);
        // With both flags set, the light keeps the mask it was created with. Otherwise the mask is
        // built from one layer bit: the object layer for characters alone, or 1u << 0, which is 1,
        // for the stage alone. With neither flag the mask is 0, which leaves no layer to light.
        if (!m_ToCharacter || !m_ToStage) {
            constexpr int kStageLayer = 0;
            m_Light->SetCullingMask(m_ToCharacter ? 1u << Globals::ObjectLayerIndex
                                    : m_ToStage   ? 1u << kStageLayer
                                                  : 0u);
        }
    }

    void OnClipPlay(ClipInstance&) override {
        if (m_MySceneNode) m_MySceneNode->SetActive(true);
    }

    void OnClipFrame(ClipInstance& instance) override {
        // m_Light is added to m_MySceneNode in OnClipCreate, so this one test covers the node used
        // below as well.
        if (!m_Light) return;
        const auto time = static_cast<float>(instance.Time());
        // Each value is worked out from the clip's time alone and nothing is carried over from the
        // last frame, so a jump in the sequence gives the same light as playing up to that point.
        m_Light->SetRange(m_Range.GetValue(time));
        m_Light->SetIntensity(m_Intensity.GetValue(time));
        m_Light->SetColor(m_Color.GetValue(time));
        m_MySceneNode->SetLocalPosition(m_Position.GetValue(time));
    }

    bool m_ToCharacter = true;
    bool m_ToStage = true;
    Vector3ChangeParam m_Position{engine::kUp, engine::kUp};
    ColorChangeParam m_Color{engine::Color::White(), engine::Color::White()};
    FloatChangeParam m_Range{10.0f, 10.0f};
    FloatChangeParam m_Intensity{1.0f, 1.0f};
    Ref<Light> m_Light;
};

class LightClipBase : public engine::ClipAsset {};

using LightParamClip = ClipOf<LightParamBehaviour, LightClipBase>;
using LightRotClip = ClipOf<LightRotBehaviour, LightClipBase>;
using LightResetClip = ClipOf<LightResetBehaviour, LightClipBase>;
using TestStagePointLightClip = ClipOf<TestStagePointLightBehaviour, LightClipBase>;
using CharacterPointLightClip = ClipOf<CharacterPointLightBehaviour, ObjectCreateClipBase>;
using CreatePointLightClip = ClipOf<CreatePointLightBehaviour, ObjectCreateClipBase>;

namespace LightTrack {
// For the tracks whose clips bring no object into a group. The last two tracks below do bring one,
// and so build on other bases.
class LightTrackBase : public TimelineTrackBase {};

using LightParamTrack = TrackOf<LightParamClip, LightTrackBase>;
using LightRotTrack = TrackOf<LightRotClip, LightTrackBase>;
using LightResetTrack = TrackOf<LightResetClip, LightTrackBase>;
using TestStagePointLightTrack = TrackOf<TestStagePointLightClip, LightTrackBase>;
using CharacterPointLightTrack = TrackOf<CharacterPointLightClip, TimelineGroupNameDependedTrackBase>;
using CreatePointLightTrack =
    TrackOf<CreatePointLightClip, UniqueNames<ObjectCreateTrack::ObjectCreateTrackBase>>;
}  // namespace LightTrack

void RegisterLightClips() {
    using namespace LightTrack;
    RegisterFamilies<LightParamTrack, LightRotTrack, LightResetTrack, TestStagePointLightTrack,
                     CharacterPointLightTrack, CreatePointLightTrack>();
}

}  // namespace qel
