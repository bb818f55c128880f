/*
 * Gives a timeline group the node it works on, in one of three ways: a clone of a template, a
 * borrowed actor, or a registered copy of a source node. The first kind places its node itself
 * when the preview plays. The other two go through Register, which enters the node under m_Name
 * and then has the registry place it by that name. Their pause handlers hide the node by the same
 * name, so m_Name has to stay the same from play to pause.
 */
#include "staging/clips/object/ObjectCreateClips.h"

#include "engine/scene/Template.h"
#include "staging/framework/ObjectCreateBase.h"
#include "staging/framework/TimelinePreviewEnv.h"
#include "staging/framework/TimelineUtil.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/services/TimelineObject.h"

using engine::ClipInstance;
using engine::Ref;
using engine::SceneNode;
using engine::Vector3;

namespace qel {

/// Shows a clone of a template, at an absolute place. The clone is in no registry.
class ObjectCreateBehaviour final : public ObjectCreateBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectCreateBehaviour>& type) {
        type.Field("m_Object", &ObjectCreateBehaviour::m_Object);
        type.Field("m_Position", &ObjectCreateBehaviour::m_Position);
        type.Field("m_Rotation", &ObjectCreateBehaviour::m_Rotation);
    }

    // Null when the clip has no template, so a caller has to allow for a missing source.
    Ref<SceneNode> SrcObject() const override { return m_Object ? m_Object->Root() : nullptr; }

private:
    // Needs m_MySceneNode to be set already, since both calls go straight to it.
    void OnPreviewPlay() override {
        m_MySceneNode->SetPosition(m_Position);
        m_MySceneNode->SetEuler(m_Rotation);
    }

    std::shared_ptr<engine::Template> m_Object;
    Vector3 m_Position{0.0f};
    Vector3 m_Rotation{0.0f};
};

/// Enters its object in the sequencer's registry, placed from the stage base point.
class ObjectRegisterBehaviourBase : public ObjectOwnerBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectRegisterBehaviourBase>& type) {
        type.Field("m_Position", &ObjectRegisterBehaviourBase::m_Position);
        type.Field("m_Rotation", &ObjectRegisterBehaviourBase::m_Rotation);
    }

protected:
    // SetObject has to come first, because position and rotation are then set by name on the entry
    // it makes. The node returned is the registry's, which can differ from the one passed in;
    // ObjectLoadBehaviour keeps it, the actor clip doesn't need it.
    Ref<SceneNode> Register(TimelineObject& registry, SceneNode* object, bool isActor) const {
        Ref<SceneNode> model = registry.SetObject(m_Name, object, isActor);
        registry.SetWorldPos(m_Name, m_Position);
        registry.SetWorldRot(m_Name, m_Rotation);
        return model;
    }

private:
    Vector3 m_Position{0.0f};
    Vector3 m_Rotation{0.0f};
};

/// Borrows an actor. The clip's end hides it for the rest of the sequence.
class ObjectCreateActorBehaviour final : public ObjectRegisterBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectCreateActorBehaviour>& type) {
        type.Base<ObjectRegisterBehaviourBase>();
        type.Field("m_ActorType", &ObjectCreateActorBehaviour::m_ActorType);
    }

    // Depends on the actor type alone, so the clip has a label before an actor is fetched.
    std::string ObjectName() const { return TimelinePreviewEnv::GetPreviewActorNodeName(m_ActorType); }
    std::string DisplayName() const { return ObjectName(); }
    std::vector<Ref<SceneNode>> AnimationTargets() const override {
        return TimelineUtil::GetAnimationTargets(m_Object);
    }

private:
    // Publishes the actor through the clip at creation, so other clips can find the group's node
    // before this one plays. Without a TimelineMain, m_Object is still null and null is what gets
    // published.
    void OnClipCreate(ClipInstance&) override {
        if (!TimelinePreviewEnv::IsApplicationRunning()) return;
        if (const TimelineMain* main = _GetTimelineMain()) m_Object = main->GetActor(m_ActorType);
        if (m_Clip) m_Clip->SetGroupOwnerClipSceneNode(m_Object);
    }

    void OnClipPlay(ClipInstance& instance) override {
        const TimelineMain* const main = RunningTimelineMain();
        if (!main) return;
        // Asks again, because the actor may have been absent, or another one, when the clip was
        // created.
        m_Object = main->GetActor(m_ActorType);
        if (!m_Object) {
            return engine::Log::Error("Actorが設定されていません:{} in {}",
                                      TimelineUtil::GetActorTypeDisplayName(m_ActorType),
                                      TimelineUtil::GetTimelineName(instance));
        }
        // Without a group name, the actor's own name becomes the registry key. It is stored in
        // m_Name so that OnClipPause hides the same entry.
        if (m_Name.empty()) m_Name = m_Object->Name();
        KeepUpdatingWhenOffscreen(*m_Object);
        m_Object->SetActive(true);
        Register(main->Object(), m_Object, true);
    }

    void OnClipPause(ClipInstance&) override {
        if (const TimelineMain* main = _GetTimelineMain()) main->Object().SetActive(m_Name, false);
    }

    ActorType m_ActorType = ActorType::Player_1;
    Ref<SceneNode> m_Object;
};

/// Registers a clone of its source. Nothing loads the template that it names, so it only reports the lack.
class ObjectLoadBehaviour final : public ObjectRegisterBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectLoadBehaviour>& type) {
        type.Base<ObjectRegisterBehaviourBase>();
        type.Field("m_TemplatePath", &ObjectLoadBehaviour::m_TemplatePath);
    }

    std::string DisplayName() const { return ObjectName(); }
    // The last part of the path, in quotes: "props/room/Lamp" gives "Lamp". With no slash, rfind
    // gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    std::string ObjectName() const {
        if (m_TemplatePath.empty()) return "NoData";
        return '"' + m_TemplatePath.substr(m_TemplatePath.rfind('/') + 1) + '"';
    }
    std::vector<Ref<SceneNode>> AnimationTargets() const override {
        return TimelineUtil::GetAnimationTargets(m_MySceneNode);
    }

private:
    // A refused source ends the play here, with nothing registered and m_MySceneNode unchanged.
    void OnClipPlay(ClipInstance& instance) override {
        if (!AcceptSource(m_SrcObject, instance)) return;
        if (const TimelineMain* main = RunningTimelineMain())
            m_MySceneNode = Register(main->Object(), m_SrcObject, false);
    }

    void OnClipPause(ClipInstance&) override {
        if (const TimelineMain* main = RunningTimelineMain()) main->Object().SetActive(m_Name, false);
    }

    std::string m_TemplatePath;
    Ref<SceneNode> m_MySceneNode;
    Ref<SceneNode> m_SrcObject;
};

using ObjectCreateClip = ClipOf<ObjectCreateBehaviour, ObjectCreateClipBase>;
using ObjectCreateActorClip = ClipOf<ObjectCreateActorBehaviour, ObjectCreateClipBase>;
using ObjectLoadClip = ClipOf<ObjectLoadBehaviour, ObjectCreateClipBase>;

namespace ObjectCreateTrack {
using ObjectCreateTrack = TrackOf<ObjectCreateClip, UniqueNames<ObjectCreateTrackBase>>;
using ObjectCreateActorTrack = TrackOf<ObjectCreateActorClip, ObjectCreateTrackBase>;
using ObjectLoadTrack = TrackOf<ObjectLoadClip, UniqueNames<ObjectCreateTrackBase>>;
}  // namespace ObjectCreateTrack

void RegisterObjectCreateClips() {
    // The names stay qualified because the namespace and its first alias are both called
    // ObjectCreateTrack; with a using directive the bare name would be ambiguous.
    RegisterFamilies<ObjectCreateTrack::ObjectCreateTrack, ObjectCreateTrack::ObjectCreateActorTrack,
                     ObjectCreateTrack::ObjectLoadTrack>();
}

}  // namespace qel
