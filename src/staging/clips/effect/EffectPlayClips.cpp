/*
 * Defines four ways of placing the copy that an EffectPlay clip makes: in the world, in the world
 * but under a parent, relative to a parent, or on the camera. Each overrides OnPreviewPlayBase,
 * which the base calls at the clip's start before it plays the particles. Only the local-position
 * family goes on placing the copy afterwards, from OnClipFrame and through a LateUpdater component
 * for copies that are not children of their target. Parents are found by group name and then, if
 * one is given, by node name.
 */
#include "staging/clips/effect/EffectPlayClips.h"

#include "engine/base/Log.h"
#include "staging/clips/effect/EffectPlayBase.h"
#include "staging/framework/TimelinePreviewEnv.h"
#include "staging/framework/TimelineUtil.h"
#include "staging/services/TimelineEffect.h"

using engine::ClipInstance;
using engine::Ref;
using engine::SceneNode;
using engine::Vector3;

namespace qel {
namespace {

using AttachMode = TimelineEffect::AttachMode;

/// A step of that length away from the camera. The target's angles, as a unit vector, bend its direction.
Vector3 CalcCloseToCameraPosDiff(const SceneNode& target, float distance) {
    // A distance of zero skips the camera lookup, and a missing camera gives no step at all.
    const Ref<SceneNode> camera = distance != 0.0f ? TimelinePreviewEnv::GetCameraTransformObject() : nullptr;
    if (!camera) return Vector3(0.0f);
    // With the camera at the origin, the target at (0, 0, 10) with angles (0, 90, 0) and a
    // distance of 2, the direction (0, -1, 10) is normalised and doubled to about (0, -0.2, 1.99).
    return engine::Normalized(target.Position() - camera->Position() - engine::Normalized(target.Euler())) *
           distance;
}

/// All attaching families store these settings; only that of the local position acts on them.
class EffectAttachBehaviourBase : public EffectPlayBehaviourBase {
public:
    static void Reflect(engine::Type<EffectAttachBehaviourBase>& type) {
        type.Base<EffectPlayBehaviourBase>();
        type.Field("m_AttachMode", &EffectAttachBehaviourBase::m_AttachMode);
        type.Field("m_AttachContinue", &EffectAttachBehaviourBase::m_AttachContinue);
    }

protected:
    AttachMode m_AttachMode = AttachMode::Pos_Rot;
    bool m_AttachContinue = true;
};

// Adds the search for a parent. A null result means that the group has no owner node, and the
// callers then start the copy without attaching it.
class EffectAttachToGroupBehaviourBase : public EffectAttachBehaviourBase {
public:
    static void Reflect(engine::Type<EffectAttachToGroupBehaviourBase>& type) {
        type.Base<EffectAttachBehaviourBase>();
        type.Field("m_ParentName", &EffectAttachToGroupBehaviourBase::m_ParentName);
        type.Field("m_ParentNodeName", &EffectAttachToGroupBehaviourBase::m_ParentNodeName);
    }

protected:
    /// The group's own node stands in for a node that it lacks.
    Ref<SceneNode> FindParent(const ClipInstance& instance) const {
        Ref<SceneNode> owner = TimelineUtil::GetTimelineGroupOwnerSceneNode(instance, m_ParentName);
        if (!owner || m_ParentNodeName.empty()) return owner;
        if (Ref<SceneNode> node = owner->Search(m_ParentNodeName)) return node;
        engine::Log::Error("アタッチ先ノード[{}]がありません。{}({})/アタッチ先:[{}]({})", m_ParentNodeName,
                           m_Name, ObjectName(), m_ParentName, owner->Name());
        return owner;
    }

private:
    std::string m_ParentName;  ///< A group's.
    std::string m_ParentNodeName;
};

}  // namespace

// Sets no parent, so the copy stays under the temporary objects' root, where OnClipCreate put it.
class EffectPlayWorldPosBehaviour final : public EffectPlayBehaviourBase {
public:
    static void Reflect(engine::Type<EffectPlayWorldPosBehaviour>& type) {
        type.Base<EffectPlayBehaviourBase>();
        type.Field("m_WorldPos", &EffectPlayWorldPosBehaviour::m_WorldPos);
        type.Field("m_WorldRot", &EffectPlayWorldPosBehaviour::m_WorldRot);
    }

private:
    void OnPreviewPlayBase(const ClipInstance&) override { ShowInWorld(m_WorldPos, m_WorldRot); }

    Vector3 m_WorldPos{0.0f};
    Vector3 m_WorldRot{0.0f};
};

/// Starts at a place in the world, and moves with its parent from there.
class EffectPlayAttachWorldPosBehaviour final : public EffectAttachToGroupBehaviourBase {
public:
    static void Reflect(engine::Type<EffectPlayAttachWorldPosBehaviour>& type) {
        type.Base<EffectAttachToGroupBehaviourBase>();
        type.Field("m_WorldPos", &EffectPlayAttachWorldPosBehaviour::m_WorldPos);
        type.Field("m_WorldRot", &EffectPlayAttachWorldPosBehaviour::m_WorldRot);
    }

private:
    void OnPreviewPlayBase(const ClipInstance& instance) override {
        // The parent has to be set first. ShowInWorld then fixes the world pose, so the copy
        // starts at m_WorldPos wherever its parent stands.
        if (const Ref<SceneNode> parent = FindParent(instance)) m_MySceneNode->SetParent(parent);
        ShowInWorld(m_WorldPos, m_WorldRot);
    }

    Vector3 m_WorldPos{0.0f};
    Vector3 m_WorldRot{0.0f};
};

class EffectPlayAttachLocalPosBehaviour final : public EffectAttachToGroupBehaviourBase {
public:
    /// Places an effect that is not its target's child, after the target has been animated.
    class LateUpdater final : public engine::Component {
    public:
        Ref<SceneNode> m_TargetNode;
        Vector3 m_LocalPos{0.0f};  ///< Along the world's axes.
        Vector3 m_LocalRot{0.0f};
        float m_CloseToCamera = 0.0f;
        // False places the copy in one late update and then leaves it alone; true repeats that
        // each frame.
        bool m_AttachContinue = false;
        // Means armed here, unlike the behaviour's field of the same name, which stands for being
        // a child.
        bool m_IsAttached = false;
        AttachMode m_AttachMode = AttachMode::Pos;

        /// For the frame of its creation, in which the engine does not update it yet. The target
        /// is not posed at this point, so a one-time attachment stays armed for the first late update.
        void UpdateIfUnstarted() {
            if (!m_HasStarted && m_IsAttached && m_TargetNode) Follow(*Node(), *m_TargetNode);
        }

    private:
        void OnStart() override { m_HasStarted = true; }
        void OnLateUpdate() override {
            if (!m_IsAttached) return;
            // A target that is gone moves nothing, but the next line still uses up a one-time
            // attachment.
            if (m_TargetNode) Follow(*Node(), *m_TargetNode);
            m_IsAttached = m_AttachContinue;
        }

        void Follow(SceneNode& node, const SceneNode& target) const {
            switch (m_AttachMode) {
                case AttachMode::Pos:
                    // The target's rotation does not turn the offset: a target at (1, 0, 0) and an
                    // offset of (0, 0, 2) give (1, 0, 2) whichever way it faces.
                    node.SetPosition(target.Position() + m_LocalPos);
                    node.SetEuler(m_LocalRot);
                    break;
                case AttachMode::Rot:
                    // In this mode the target lends only its rotation, and m_LocalPos is a
                    // position in the world.
                    node.SetPosition(m_LocalPos);
                    node.SetRotation(target.Rotation() * engine::FromEuler(m_LocalRot));
                    break;
                case AttachMode::Pos_Rot:
                    node.SetPosition(target.Position() + m_LocalPos);
                    node.SetRotation(target.Rotation() * engine::FromEuler(m_LocalRot));
                    break;
                default: engine::Log::Info("Invalid AttachMode:{}", engine::EnumName(m_AttachMode));
            }
            // Replaces the position set above, so the copy ends up at the given distance from the
            // target, in Rot mode too. The switch must come first, because the direction is worked
            // out from the position and angles it has just given the node.
            if (m_CloseToCamera != 0.0f)
                node.SetPosition(target.Position() + CalcCloseToCameraPosDiff(node, m_CloseToCamera));
        }

        bool m_HasStarted = false;
    };

    static void Reflect(engine::Type<EffectPlayAttachLocalPosBehaviour>& type) {
        type.Base<EffectAttachToGroupBehaviourBase>();
        type.Field("m_LocalPos", &EffectPlayAttachLocalPosBehaviour::m_LocalPos);
        type.Field("m_LocalRot", &EffectPlayAttachLocalPosBehaviour::m_LocalRot);
        type.Field("m_CloseToCamera", &EffectPlayAttachLocalPosBehaviour::m_CloseToCamera);
    }

private:
    void OnClipCreate(ClipInstance& instance) override {
        // The base call makes the node that the component is added to, so it has to come first.
        // Without a template there is neither.
        EffectPlayBehaviourBase::OnClipCreate(instance);
        if (m_MySceneNode) m_Updater = m_MySceneNode->AddComponent<LateUpdater>();
    }

    void OnPreviewPlayBase(const ClipInstance& instance) override {
        if (const Ref<SceneNode> parent = FindParent(instance)) {
            // Only a lasting Pos_Rot attachment makes the copy a child, which then inherits both
            // position and rotation. Lasting Pos or Rot attachments leave it without a parent and
            // let the updater follow each frame; a one-time attachment keeps its present parent
            // and is placed by the updater once.
            m_IsAttached = m_AttachContinue && m_AttachMode == AttachMode::Pos_Rot;
            if (m_AttachContinue) m_MySceneNode->SetParent(m_IsAttached ? parent : nullptr);
            // The updater exists at this point, because the base calls this method only when there
            // is a copy, and OnClipCreate gives each copy one.
            if (!m_IsAttached) ArmUpdater(parent);
        }
        m_MySceneNode->SetLocalEuler(m_LocalRot);
        PreviewUpdatePos();
        Show();
    }

    void OnClipFrame(ClipInstance& instance) override {
        // The order matters: a copy that follows its target gets its local position here, and the
        // updater then overrides it with the followed pose. The base comes last, so a preview
        // simulates particles at the final place.
        PreviewUpdatePos();
        if (m_Updater) m_Updater->UpdateIfUnstarted();
        EffectPlayBehaviourBase::OnClipFrame(instance);
    }

    // Copies the settings at each start, which also arms a one-time attachment again when the clip
    // is replayed. Later changes to the behaviour's fields do not reach the updater before the
    // next start.
    void ArmUpdater(SceneNode* target) const {
        m_Updater->m_TargetNode = target;
        m_Updater->m_LocalPos = m_LocalPos;
        m_Updater->m_LocalRot = m_LocalRot;
        m_Updater->m_CloseToCamera = m_CloseToCamera;
        m_Updater->m_AttachContinue = m_AttachContinue;
        m_Updater->m_IsAttached = true;
        m_Updater->m_AttachMode = m_AttachMode;
    }

    void PreviewUpdatePos() const {
        // A one-time attachment is left out, because writing the local position each frame would
        // undo the place that the updater gave it.
        if (!m_MySceneNode || !(m_AttachContinue || m_IsAttached)) return;
        m_MySceneNode->SetLocalPosition(m_LocalPos +
                                        CalcCloseToCameraPosDiff(*m_MySceneNode, m_CloseToCamera));
    }

    Vector3 m_LocalPos{0.0f};
    Vector3 m_LocalRot{0.0f};
    float m_CloseToCamera = 0.0f;  ///< Metres; a negative value is towards the camera.
    bool m_IsAttached = false;     ///< The effect is its parent's child.
    Ref<LateUpdater> m_Updater;
};

class EffectPlayAttachCameraBehaviour final : public EffectAttachBehaviourBase {
public:
    static void Reflect(engine::Type<EffectPlayAttachCameraBehaviour>& type) {
        type.Base<EffectAttachBehaviourBase>();
        type.Field("m_LocalPos", &EffectPlayAttachCameraBehaviour::m_LocalPos);
        type.Field("m_LocalRot", &EffectPlayAttachCameraBehaviour::m_LocalRot);
        type.Field("m_IsRelativeCameraAxis", &EffectPlayAttachCameraBehaviour::m_IsRelativeCameraAxis);
    }

private:
    void OnClipPlay(ClipInstance& instance) override {
        // Compared with a squared length, so it catches a world scale vector shorter than 0.00001.
        constexpr float kNoScaleSquared = 1e-10f;
        if (const Ref<SceneNode> source = Source();
            source && glm::dot(source->LossyScale(), source->LossyScale()) < kNoScaleSquared) {
            // Only a report about the template; the clip plays on regardless.
            engine::Log::Error("スケールがゼロのエフェクト:{}", source->Name());
        }
        EffectPlayBehaviourBase::OnClipPlay(instance);
    }

    void OnPreviewPlayBase(const ClipInstance&) override {
        const Ref<SceneNode> mount = TimelinePreviewEnv::GetCameraTransformObject();
        const Ref<SceneNode> camera = TimelinePreviewEnv::GetCameraObject();
        // Both objects must exist, though only the mount is used below. Otherwise the copy is
        // neither attached nor scaled.
        if (!mount || !camera) return;

        m_MySceneNode->SetParent(mount);
        // The product is taken axis by axis and is not a rotation: a forward of (0, 0, 1) and a
        // position of (1, 2, 3) give (0, 0, -3).
        m_MySceneNode->SetLocalPosition(
            m_IsRelativeCameraAxis ? mount->Forward() * m_LocalPos * Vector3(1.0f, 1.0f, -1.0f) : m_LocalPos);
        m_MySceneNode->SetLocalEuler(m_LocalRot);
        Show();
    }

    Vector3 m_LocalPos{0.0f};
    Vector3 m_LocalRot{0.0f};
    bool m_IsRelativeCameraAxis = true;  ///< Multiplies the position by the camera's direction, z negated.
};

using EffectPlayWorldPosClip = ClipOf<EffectPlayWorldPosBehaviour, EffectPlayClipBase>;
using EffectPlayAttachWorldPosClip = ClipOf<EffectPlayAttachWorldPosBehaviour, EffectPlayClipBase>;
using EffectPlayAttachLocalPosClip = ClipOf<EffectPlayAttachLocalPosBehaviour, EffectPlayClipBase>;
using EffectPlayAttachCameraClip = ClipOf<EffectPlayAttachCameraBehaviour, EffectPlayClipBase>;

namespace EffectPlayTrack {
using EffectPlayWorldPosTrack = TrackOf<EffectPlayWorldPosClip, EffectPlayTrackBase>;
using EffectPlayAttachWorldPosTrack = TrackOf<EffectPlayAttachWorldPosClip, EffectPlayTrackBase>;
using EffectPlayAttachLocalPosTrack = TrackOf<EffectPlayAttachLocalPosClip, EffectPlayTrackBase>;
using EffectPlayAttachCameraTrack = TrackOf<EffectPlayAttachCameraClip, EffectPlayTrackBase>;
}  // namespace EffectPlayTrack

void RegisterEffectPlayClips() {
    using namespace EffectPlayTrack;
    // These tracks share EffectPlayTrackBase, and through it the UniqueNames layer that the effect
    // control tracks do not have.
    RegisterFamilies<EffectPlayWorldPosTrack, EffectPlayAttachWorldPosTrack, EffectPlayAttachLocalPosTrack,
                     EffectPlayAttachCameraTrack>();
}

}  // namespace qel
