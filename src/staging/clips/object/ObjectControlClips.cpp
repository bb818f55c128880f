/*
 * Provides the timeline clips that attach, place, switch and equip the object of a track group.
 * Most behaviours do their work once, in OnClipPlay: they look up the group's node by m_Name,
 * directly or through FindTarget, and write one setting to it, or they pass the name to the object
 * service of TimelineMain. Only the two attaching clips undo anything on pause; the other changes
 * stay until something else overwrites them. The visibility and shadow clips differ in that they
 * look up their node in OnClipCreate and keep it. Each behaviour is wrapped in a clip and a track
 * type, which are registered at the end.
 */
#include "staging/clips/object/ObjectControlClips.h"

#include "engine/animation/SpringBoneManager.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "presentation/character/EquipmentSetting.h"
#include "staging/framework/ClipFamily.h"
#include "staging/framework/TimelinePreviewEnv.h"
#include "staging/framework/TimelineUtil.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/services/TimelineObject.h"
#include "util/scene/SceneNodeExtensions.h"

using engine::ClipInstance;
using engine::Ref;
using engine::SceneNode;
using engine::Vector3;
using TimelineUtil::GetTimelineGroupOwnerSceneNode;

namespace qel {
namespace {

// Short text for the DisplayName methods. It returns string literals, so the pointer stays valid
// and needs no owner.
const char* OnOff(bool on) {
    return on ? "ON" : "OFF";
}

/// A behaviour that acts on its group's node, or on one below that.
class ObjectNodeBehaviourBase : public ObjectControlBehaviourBase {
protected:
    using Report = void (*)(std::string_view);

    /// An empty name means the group's node itself.
    Ref<SceneNode> FindTarget(const ClipInstance& instance, const std::string& nodeName = {},
                              Report report = TimelinePreviewEnv::LogErrorOnPlaying) const {
        // The owner is kept apart from the node so that the report below can tell a missing object
        // from a missing child.
        const Ref<SceneNode> owner = GetTimelineGroupOwnerSceneNode(instance, m_Name);
        Ref<SceneNode> node = nodeName.empty() ? owner : ::SceneNodeExtensions::FindNode(owner, nodeName);
        if (node) return node;

        // The typeid of *this gives the class of the actual object, so the message names the
        // concrete behaviour and not this base.
        const std::string self = engine::ShortNameOf(typeid(*this));
        // The caller chooses where the message goes. Callers only have to test for null and need
        // not log again.
        report(owner ? fmt::format("{}: 「{}」に指定ノード「{}」はありません", self, m_Name, nodeName)
                     : fmt::format("{}: 対象オブジェクトがありません:{}", self, m_Name));
        return nullptr;
    }
};

}  // namespace

// Attaching

/// Hangs the object below another group's, with the same local placement, for as long as the clip lasts.
class ObjectAttachBehaviour final : public ObjectControlBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectAttachBehaviour>& type) {
        type.Field("m_ParentName", &ObjectAttachBehaviour::m_ParentName);
        type.Field("m_ParentNodeName", &ObjectAttachBehaviour::m_ParentNodeName);
    }

private:
    void OnClipPlay(ClipInstance& instance) override {
        // Both ends are found by group name when the clip starts, so both objects must exist by
        // then. If either is missing, nothing is moved.
        const Ref<SceneNode> parent = GetTimelineGroupOwnerSceneNode(instance, m_ParentName);
        const Ref<SceneNode> child = GetTimelineGroupOwnerSceneNode(instance, m_Name);
        if (!parent || !child) return;
        // A node name that is not found is not reported: the object then hangs below the parent
        // group's own node, just as with an empty name.
        const Ref<SceneNode> node = m_ParentNodeName.empty() ? nullptr : parent->Search(m_ParentNodeName);
        // Keeping the local values makes the object jump to the same offset from its new parent. A
        // local position of (0, 1, 0) now means one unit along the parent's y axis, wherever the
        // object stood before.
        child->SetParent(node ? node : parent, engine::Keep::Local);
    }

    void OnClipPause(ClipInstance& instance) override {
        if (const auto child = GetTimelineGroupOwnerSceneNode(instance, m_Name)) {
            // The world placement is kept this time, so the object stays where the parent had
            // carried it. It goes below the root for temporary objects; the parent that it had
            // before the clip is not remembered.
            child->SetParent(TimelinePreviewEnv::GetTemporaryObjectsRoot(), engine::Keep::World);
        }
    }

    std::string m_ParentName;
    std::string m_ParentNodeName;
};

// Hangs the object on the camera while the clip lasts. Attaching and detaching are both left to
// the object service, which is given only the group name; without a running TimelineMain neither
// happens.
class ObjectAttachCameraBehaviour final : public ObjectControlBehaviourBase {
    void OnClipPlay(ClipInstance&) override {
        if (const TimelineMain* main = RunningTimelineMain()) main->Object().AttachCamera(m_Name);
    }
    void OnClipPause(ClipInstance&) override {
        if (const TimelineMain* main = RunningTimelineMain()) main->Object().DetachParent(m_Name);
    }
};

// Makes the same service call that ends a camera attachment, but at the start of the clip. There
// is no pause handler, so the object stays detached afterwards.
class ObjectDetachBehaviour final : public ObjectControlBehaviourBase {
    void OnClipPlay(ClipInstance&) override {
        if (const TimelineMain* main = RunningTimelineMain()) main->Object().DetachParent(m_Name);
    }
};

// Placing. These and all that follow outlast their clips.

class ObjectLocalPosBehaviour final : public ObjectNodeBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectLocalPosBehaviour>& type) {
        type.Field("m_NodeName", &ObjectLocalPosBehaviour::m_NodeName);
        type.Field("m_LocalPos", &ObjectLocalPosBehaviour::m_LocalPos);
    }

private:
    void OnClipPlay(ClipInstance& instance) override {
        // The position is relative to the node's parent. With no node name it is the group's own
        // node that moves, so the result then depends on what the object is attached to at that
        // moment.
        if (const auto node = FindTarget(instance, m_NodeName)) node->SetLocalPosition(m_LocalPos);
    }

    std::string m_NodeName;
    Vector3 m_LocalPos{0.0f};
};

class ObjectLocalRotBehaviour final : public ObjectNodeBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectLocalRotBehaviour>& type) {
        type.Field("m_NodeName", &ObjectLocalRotBehaviour::m_NodeName);
        type.Field("m_LocalRot", &ObjectLocalRotBehaviour::m_LocalRot);
    }

private:
    void OnClipPlay(ClipInstance& instance) override {
        // Replaces the whole local rotation with the given Euler angles; it does not turn the node
        // further from where it is.
        if (const auto node = FindTarget(instance, m_NodeName)) node->SetLocalEuler(m_LocalRot);
    }

    std::string m_NodeName;
    Vector3 m_LocalRot{0.0f};
};

// Sets the scale of the group's own node; there is no choice of a child. The value replaces the
// old scale, so 2 on a node that has 3 gives 2 and not 6.
class ObjectScaleBehaviour final : public ObjectNodeBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectScaleBehaviour>& type) {
        type.Field("m_Scale", &ObjectScaleBehaviour::m_Scale);
    }

private:
    void OnClipPlay(ClipInstance& instance) override {
        if (const auto node = FindTarget(instance)) node->SetLocalScale(m_Scale);
    }

    Vector3 m_Scale{1.0f};
};

/// The position is absolute: the stage base point plays no part.
class ObjectWorldPosBehaviour final : public ObjectNodeBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectWorldPosBehaviour>& type) {
        type.Field("m_WorldPos", &ObjectWorldPosBehaviour::m_WorldPos);
    }

private:
    void OnClipPlay(ClipInstance& instance) override {
        // Written once, not on each frame. If the object has a parent that moves later, it is
        // carried along and leaves this position.
        if (const auto node = FindTarget(instance)) node->SetPosition(m_WorldPos);
    }

    Vector3 m_WorldPos{0.0f};
};

// The counterpart of ObjectWorldPosBehaviour for rotation: the angles are in world space, so the
// parent's rotation at the start does not add to them. They too are set only once.
class ObjectWorldRotBehaviour final : public ObjectNodeBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectWorldRotBehaviour>& type) {
        type.Field("m_WorldRot", &ObjectWorldRotBehaviour::m_WorldRot);
    }

private:
    void OnClipPlay(ClipInstance& instance) override {
        if (const auto node = FindTarget(instance)) node->SetEuler(m_WorldRot);
    }

    Vector3 m_WorldRot{0.0f};
};

// Switching

/// It finds its object when the graph is built, so the owner's track must stand before it.
class ObjectVisibleBehaviour final : public ObjectControlBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectVisibleBehaviour>& type) {
        type.Field("m_Visible", &ObjectVisibleBehaviour::m_Visible);
    }

    std::string DisplayName() const { return OnOff(m_Visible); }

private:
    void OnClipCreate(ClipInstance& instance) override {
        // Looked up only here. If the object does not exist yet, m_Target stays null and the clip
        // later does nothing, without a report.
        m_Target = GetTimelineGroupOwnerSceneNode(instance, m_Name);
    }
    void OnClipPlay(ClipInstance&) override {
        if (m_Target) m_Target->SetActive(m_Visible);
    }

    bool m_Visible = true;
    // Not listed in Reflect, because it is found anew for each instance and is not something that
    // an author sets.
    Ref<SceneNode> m_Target;
};

/// It too finds its object when the graph is built.
class ObjectShadowBehaviour final : public ObjectControlBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectShadowBehaviour>& type) {
        type.Field("m_CastShadow", &ObjectShadowBehaviour::m_CastShadow);
        type.Field("m_ReceiveShadow", &ObjectShadowBehaviour::m_ReceiveShadow);
    }

    // Casting comes first, then receiving: "ON/OFF" is an object that casts a shadow but receives
    // none.
    std::string DisplayName() const {
        return fmt::format("{}/{}", OnOff(m_CastShadow), OnOff(m_ReceiveShadow));
    }

private:
    void OnClipCreate(ClipInstance& instance) override {
        m_Target = GetTimelineGroupOwnerSceneNode(instance, m_Name);
    }
    void OnClipPlay(ClipInstance&) override {
        if (!m_Target) return;
        // Inactive nodes are included so that parts which are shown later already have the right
        // flags. Only skinned meshes are reached; other kinds of renderer keep their settings.
        for (const auto& mesh :
             m_Target->GetComponentsInChildren<engine::SkinnedMeshRenderer>(engine::Inactive::Include)) {
            mesh->SetReceiveShadows(m_ReceiveShadow);
            mesh->SetCastShadows(m_CastShadow);
        }
    }

    bool m_CastShadow = true;
    bool m_ReceiveShadow = true;
    Ref<SceneNode> m_Target;
};

// Shows or hides one named node below the group's node. Unlike the clips that keep m_Target, it
// searches when the clip starts, so the node may be created after the graph is built.
class ObjectNodeVisibleBehaviour final : public ObjectNodeBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectNodeVisibleBehaviour>& type) {
        type.Field("m_NodeName", &ObjectNodeVisibleBehaviour::m_NodeName);
        type.Field("m_Visible", &ObjectNodeVisibleBehaviour::m_Visible);
    }

    std::string DisplayName() const { return fmt::format("[{}]:{}", m_NodeName, OnOff(m_Visible)); }

private:
    void OnClipPlay(ClipInstance& instance) override {
        // FindTarget takes an empty name for the group's own node, so without this test a clip
        // with no name filled in would switch the whole object.
        if (m_NodeName.empty()) return;
        if (const auto node = FindTarget(instance, m_NodeName)) node->SetActive(m_Visible);
    }

    std::string m_NodeName;
    bool m_Visible = true;
};

/// It stops at the first node that is missing.
class ObjectNodeVisibleMultiBehaviour final : public ObjectNodeBehaviourBase {
public:
    struct Setting {
        static void Reflect(engine::Type<Setting>& type) {
            type.Field("m_NodeName", &Setting::m_NodeName);
            type.Field("m_Visible", &Setting::m_Visible);
        }

        std::string m_NodeName;
        bool m_Visible = true;
    };

    static void Reflect(engine::Type<ObjectNodeVisibleMultiBehaviour>& type) {
        type.Field("m_Settings", &ObjectNodeVisibleMultiBehaviour::m_Settings);
    }

    // Counts all entries, including those with an empty name that OnClipPlay skips.
    std::string DisplayName() const { return fmt::format("NodeVisibles:{}", m_Settings.size()); }

private:
    void OnClipPlay(ClipInstance& instance) override {
        // Looks for the object itself first, so a missing object is reported once and as such,
        // even if the list is empty. Both searches here report through Log::Error and not through
        // the default of FindTarget.
        if (!FindTarget(instance, {}, engine::Log::Error)) return;
        for (const Setting& setting : m_Settings) {
            // An empty name would mean the whole object here too. Such an entry is passed over and
            // does not end the loop.
            if (setting.m_NodeName.empty()) continue;
            const Ref<SceneNode> node = FindTarget(instance, setting.m_NodeName, engine::Log::Error);
            // Entries before the missing one have already been applied and are not taken back.
            // With A, B and C where B is missing, A is switched and C is not.
            if (!node) return;
            node->SetActive(setting.m_Visible);
        }
    }

    std::vector<Setting> m_Settings;
};

// Turns the spring bone managers below a node on or off. Only the components are switched; the
// nodes themselves stay active.
class ObjectSpringBoneBehaviour final : public ObjectNodeBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectSpringBoneBehaviour>& type) {
        type.Field("m_NodeName", &ObjectSpringBoneBehaviour::m_NodeName);
        type.Field("m_Enable", &ObjectSpringBoneBehaviour::m_Enable);
    }

    std::string DisplayName() const { return fmt::format("SpringBone[{}]:{}", m_NodeName, OnOff(m_Enable)); }

private:
    void OnClipPlay(ClipInstance& instance) override {
        // Here an empty name is allowed and means the managers of the whole object, unlike in the
        // node visibility clips.
        const Ref<SceneNode> node = FindTarget(instance, m_NodeName);
        if (!node) return;
        // The search does not ask for inactive nodes, as the shadow and equipment clips do.
        for (const auto& manager : node->GetComponentsInChildren<engine::SpringBoneManager>())
            manager->SetEnabled(m_Enable);
    }

    std::string m_NodeName;
    bool m_Enable = true;
};

// Selects one of the equipment states that the object's EquipmentSetting offers. Its track is the
// only one here that derives from TimelineGroupNameDependedTrackBase.
class ObjectChangeEquipmentBehaviour final : public ObjectControlBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectChangeEquipmentBehaviour>& type) {
        type.Field("m_EquipIndex", &ObjectChangeEquipmentBehaviour::m_EquipIndex);
    }

    std::string DisplayName() const { return fmt::format("Equip:{}", m_EquipIndex); }

private:
    void OnClipPlay(ClipInstance&) override {
        const TimelineMain* const main = RunningTimelineMain();
        // The object comes from the service by name, not from the group's owner node as in the
        // placing clips. With no running TimelineMain or no such object, the clip ends without a
        // message.
        const Ref<SceneNode> node = main ? main->Object().GetObject(m_Name) : nullptr;
        if (!node) return;

        // The component may sit on a node that is switched off at the moment, so inactive ones are
        // searched as well.
        const auto setting = node->GetComponentInChildren<EquipmentSetting>(engine::Inactive::Include);
        if (!setting) {
            engine::Log::Error("装備設定がありません：{}", m_Name);
        } else if (m_EquipIndex < setting->GetIndexCount()) {
            setting->SetIndex(m_EquipIndex);
        } else {
            // The second number is the highest valid index and not the count. With three states,
            // index 3 is refused and shown as "3/2".
            engine::Log::Error("装備インデクスが不正：{}/{}：{}({})", m_EquipIndex,
                               setting->GetIndexCount() - 1, node->Name(), m_Name);
        }
    }

    // Only the upper limit is tested in OnClipPlay, which is what lets -1 through to SetIndex.
    int m_EquipIndex = 0;  ///< -1 shows all states.
};

// Passes the flag on to the object service under the group's name. As nothing happens on pause, a
// second clip with the opposite flag is needed to undo it.
class ObjectEquipWeponBehaviour final : public ObjectControlBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectEquipWeponBehaviour>& type) {
        type.Field("m_IsEquip", &ObjectEquipWeponBehaviour::m_IsEquip);
    }

private:
    void OnClipPlay(ClipInstance&) override {
        if (const TimelineMain* main = _GetTimelineMain()) main->Object().EquipWepon(m_Name, m_IsEquip);
    }

    bool m_IsEquip = false;
};

// Sets the light values of the object in one step at the start of the clip, with no blending and
// no return to the old ones.
class ObjectLightParamBehaviour final : public ObjectControlBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectLightParamBehaviour>& type) {
        type.Field("m_Intensity", &ObjectLightParamBehaviour::m_Intensity);
        type.Field("m_ChangeColor", &ObjectLightParamBehaviour::m_ChangeColor);
        type.Field("m_Color", &ObjectLightParamBehaviour::m_Color);
    }

private:
    void OnClipPlay(ClipInstance&) override {
        if (const TimelineMain* main = RunningTimelineMain())
            main->Object().SetLightParam(m_Name, m_Intensity, m_ChangeColor, m_Color);
    }

    float m_Intensity = 1.0f;
    // OnClipPlay passes m_Color along even when this is false, so it is the service that has to
    // heed the flag.
    bool m_ChangeColor = false;
    engine::Color m_Color = engine::Color::White();
};

/// A sequence may hold it, but it has no effect.
class ObjectPartialGlowBehaviour final : public ObjectControlBehaviourBase {};

using ObjectAttachClip = ClipOf<ObjectAttachBehaviour, ObjectControlClipBase>;
using ObjectAttachCameraClip = ClipOf<ObjectAttachCameraBehaviour, ObjectControlClipBase>;
using ObjectDetachClip = ClipOf<ObjectDetachBehaviour, ObjectControlClipBase>;
using ObjectLocalPosClip = ClipOf<ObjectLocalPosBehaviour, ObjectControlClipBase>;
using ObjectLocalRotClip = ClipOf<ObjectLocalRotBehaviour, ObjectControlClipBase>;
using ObjectScaleClip = ClipOf<ObjectScaleBehaviour, ObjectControlClipBase>;
using ObjectWorldPosClip = ClipOf<ObjectWorldPosBehaviour, ObjectControlClipBase>;
using ObjectWorldRotClip = ClipOf<ObjectWorldRotBehaviour, ObjectControlClipBase>;
using ObjectVisibleClip = ClipOf<ObjectVisibleBehaviour, ObjectControlClipBase>;
using ObjectShadowClip = ClipOf<ObjectShadowBehaviour, ObjectControlClipBase>;
using ObjectNodeVisibleClip = ClipOf<ObjectNodeVisibleBehaviour, ObjectControlClipBase>;
using ObjectNodeVisibleMultiClip = ClipOf<ObjectNodeVisibleMultiBehaviour, ObjectControlClipBase>;
using ObjectSpringBoneClip = ClipOf<ObjectSpringBoneBehaviour, ObjectControlClipBase>;
using ObjectChangeEquipmentClip = ClipOf<ObjectChangeEquipmentBehaviour, ObjectControlClipBase>;
using ObjectEquipWeponClip = ClipOf<ObjectEquipWeponBehaviour, ObjectControlClipBase>;
using ObjectLightParamClip = ClipOf<ObjectLightParamBehaviour, ObjectControlClipBase>;
using ObjectPartialGlowClip = ClipOf<ObjectPartialGlowBehaviour, ObjectControlClipBase>;

namespace ObjectControlTrack {
using ObjectAttachTrack = TrackOf<ObjectAttachClip, ObjectControlTrackBase>;
using ObjectAttachCameraTrack = TrackOf<ObjectAttachCameraClip, ObjectControlTrackBase>;
using ObjectDetachTrack = TrackOf<ObjectDetachClip, ObjectControlTrackBase>;
using ObjectLocalPosTrack = TrackOf<ObjectLocalPosClip, ObjectControlTrackBase>;
using ObjectLocalRotTrack = TrackOf<ObjectLocalRotClip, ObjectControlTrackBase>;
using ObjectScaleTrack = TrackOf<ObjectScaleClip, ObjectControlTrackBase>;
using ObjectWorldPosTrack = TrackOf<ObjectWorldPosClip, ObjectControlTrackBase>;
using ObjectWorldRotTrack = TrackOf<ObjectWorldRotClip, ObjectControlTrackBase>;
using ObjectVisibleTrack = TrackOf<ObjectVisibleClip, ObjectControlTrackBase>;
using ObjectShadowTrack = TrackOf<ObjectShadowClip, ObjectControlTrackBase>;
using ObjectNodeVisibleTrack = TrackOf<ObjectNodeVisibleClip, ObjectControlTrackBase>;
using ObjectNodeVisibleMultiTrack = TrackOf<ObjectNodeVisibleMultiClip, ObjectControlTrackBase>;
using ObjectSpringBoneTrack = TrackOf<ObjectSpringBoneClip, ObjectControlTrackBase>;
using ObjectChangeEquipmentTrack = TrackOf<ObjectChangeEquipmentClip, TimelineGroupNameDependedTrackBase>;
using ObjectEquipWeponTrack = TrackOf<ObjectEquipWeponClip, ObjectControlTrackBase>;
using ObjectLightParamTrack = TrackOf<ObjectLightParamClip, ObjectControlTrackBase>;
using ObjectPartialGlowTrack = TrackOf<ObjectPartialGlowClip, ObjectControlTrackBase>;
}  // namespace ObjectControlTrack

// The list must name each track that a sequence may use. ObjectPartialGlowTrack belongs in it
// although its behaviour does nothing, since it is registered like the rest.
void RegisterObjectControlClips() {
    using namespace ObjectControlTrack;
    RegisterFamilies<ObjectAttachTrack, ObjectAttachCameraTrack, ObjectDetachTrack, ObjectLocalPosTrack,
                     ObjectLocalRotTrack, ObjectScaleTrack, ObjectWorldPosTrack, ObjectWorldRotTrack,
                     ObjectVisibleTrack, ObjectShadowTrack, ObjectNodeVisibleTrack,
                     ObjectNodeVisibleMultiTrack, ObjectSpringBoneTrack, ObjectChangeEquipmentTrack,
                     ObjectEquipWeponTrack, ObjectLightParamTrack, ObjectPartialGlowTrack>();
}

}  // namespace qel
