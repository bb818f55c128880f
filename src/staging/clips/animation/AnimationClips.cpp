/*
 * Animates the objects of a timeline group by motions. The shared base class collects the
 * animators when a clip is created, builds one pose graph for each when it starts, and sets the
 * pose time every frame. Derived behaviours supply the motion, speed, loop mode and target nodes
 * through virtual getters. An AliasAnimation on the group's object may swap the motion, which also
 * changes the length used for looping and holding. The clip and track types at the end are
 * assembled from these behaviours and registered together.
 */
#include "staging/clips/animation/AnimationClips.h"

#include "core/time/QelTimer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PoseGraph.h"
#include "engine/base/Log.h"
#include "presentation/character/EquipmentSetting.h"
#include "presentation/character/TolvanModel.h"
#include "staging/clips/animation/AliasAnimation.h"
#include "staging/framework/ObjectCreateBase.h"
#include "staging/framework/TimelinePreviewEnv.h"
#include "staging/framework/TimelineUtil.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/services/TimelineObject.h"
#include "util/scene/SceneNodeExtensions.h"

using engine::ClipInstance;
using engine::Log;
using engine::Ref;
using engine::SceneNode;

namespace qel {

using Motion = std::shared_ptr<engine::AnimationClip>;

/// What lies past a motion's end. AsClip leaves that to the motion's own loop flag.
enum class AnimationLoopMode { AsClip, Loop, Hold };

/// Poses each target through a graph of its own, at a time that it sets every frame. The graphs outlast the
/// clip, so the last pose stays until a later clip's graph covers it or the sequence ends.
class ObjectAnimationClipBehaviourBase : public ObjectControlBehaviourBase {
protected:
    // Null means that there is nothing to play, and OnClipPlay then builds no graphs.
    virtual Motion AnimationClip() const { return nullptr; }
    virtual float ClipInTime() const { return 0.0f; }
    virtual float SpeedMultiplier() const { return 1.0f; }
    virtual AnimationLoopMode LoopMode() const { return AnimationLoopMode::AsClip; }
    /// Whether it runs on the game's time, and so goes on while the sequence is slowed or held.
    virtual bool LoopContinue() const { return false; }
    /// Paths of the nodes to animate in place of the targets themselves.
    virtual std::span<const std::string> TargetNodeNames() const { return {}; }
    // Called at each start of the clip, once a motion is known to exist and before the graphs are
    // built.
    virtual void OnPlay() {}

    // Override this only with a call back to it, as it fills the target list. AnimationClip() must
    // already give its final answer by then, because FindAlias looks the replacement up by that
    // motion's name.
    void OnClipCreate(ClipInstance& instance) override {
        FindAlias(instance);
        for (const auto* owner :
             TimelineUtil::GetTimelineGroupOwnerClipAssets<ITimelineAnimationTarget>(instance, m_Name)) {
            for (const Ref<SceneNode>& target : owner->AnimationTargets()) {
                if (target) AddTarget(*target, instance);
            }
        }
    }

    // The object made by the first creating clip of this group, or null if the group has none.
    Ref<SceneNode> CreatedObject(const ClipInstance& instance) const {
        const auto owners =
            TimelineUtil::GetTimelineGroupOwnerClipAssets<ObjectCreateClipBase>(instance, m_Name);
        return owners.empty() ? nullptr : owners.front()->GetGroupOwnerClipSceneNode();
    }

private:
    // One animated node. Only the animator is set when the clip is created; the graph and its clip
    // node follow in OnClipPlay.
    struct TargetControl {
        Ref<engine::Animator> animator;
        engine::PoseGraph graph{};
        engine::PoseNode clipNode{};
    };

    void OnClipPlay(ClipInstance& instance) override {
        if (!AnimationClip()) {
            // A group whose object was not created has nothing to animate, so a missing motion is
            // an error only when the object is there.
            if (!CreatedObject(instance)) return;
            return Log::Error("AnimationClipが登録されていません:Group[{}] in {}", m_Name,
                              TimelineUtil::GetTimelineName(instance));
        }
        OnPlay();
        for (auto& [animator, graph, clipNode] : m_TargetControlList) {
            // A clip can start more than once, so the graph of the previous start is given up
            // before a new one takes its place.
            graph.Destroy();
            graph = engine::PoseGraph::Create();
            clipNode = graph.CreateClipNode(GetAnimClip());
            graph.SetOutput(animator, clipNode);
            graph.Play();
            // The node is paused so that the graph does not advance it by itself; OnClipFrame
            // alone decides its time.
            clipNode.Pause();
        }
        if (TimelinePreviewEnv::IsApplicationRunning()) m_MyTime = 0.0;
    }

    void OnClipFrame(ClipInstance& instance) override {
        // The sequence's own step is zero while it is held and negative when it jumps back, and
        // the pose follows. A behaviour with LoopContinue takes the game's frame time instead.
        const double step = LoopContinue() ? QelEngineBase::QelTimer::GetDeltaTime()
                                           : instance.Time() - instance.PreviousTime();
        // Speed scales the step and not the total: a step of 0.1 seconds at speed 2 moves the
        // motion by 0.2. The clip-in time is added later, in PoseTime, and is not scaled.
        m_MyTime += step * SpeedMultiplier();
        const double time = PoseTime();
        for (const TargetControl& control : m_TargetControlList) control.clipNode.SetTime(time);
    }

    void OnClipDestroy(ClipInstance&) override {
        for (TargetControl& control : m_TargetControlList) control.graph.Destroy();
        m_TargetControlList.clear();
    }

    // The replacement comes first, so both the graph and the length in PoseTime use the motion
    // that is really shown.
    Motion GetAnimClip() const { return m_AliasAnim ? m_AliasAnim : AnimationClip(); }

    // Turns the running time into a time within the motion. Take a motion of 2 seconds and a
    // clip-in of 0: at 5 seconds, Loop gives 1, Hold gives 2, and AsClip passes 5 on for the
    // motion's own loop flag to deal with.
    double PoseTime() const {
        const Motion clip = GetAnimClip();
        const double length = clip ? clip->Length() : 0.0;
        // A missing or zero-length motion gives 0, since fmod by zero would yield NaN.
        const auto wrapped = [length](double time) { return length > 0.0 ? std::fmod(time, length) : 0.0; };
        const auto pastClipIn = [this](double time) {
            return time < ClipInTime() ? time + ClipInTime() : time;
        };

        const double time = m_MyTime + ClipInTime();
        switch (LoopMode()) {
            case AnimationLoopMode::AsClip: break;
            case AnimationLoopMode::Loop: return wrapped(pastClipIn(time >= length ? wrapped(time) : time));
            case AnimationLoopMode::Hold: return std::min(pastClipIn(time), length);
            // An unknown mode is logged and then treated like AsClip.
            default: Log::Error("Unsupported LoopMode:{}", static_cast<int>(LoopMode()));
        }
        return pastClipIn(time);
    }

    void FindAlias(const ClipInstance& instance) {
        const Motion authored = AnimationClip();
        const Ref<SceneNode> object = TimelineUtil::GetTimelineGroupOwnerSceneNode(instance, m_Name);
        // Checking the authored motion first matters, as Find logs an error when it is given null.
        // A behaviour without a motion thus stays quiet here.
        const Ref<AliasAnimation> aliases =
            authored && object ? object->GetComponent<AliasAnimation>() : nullptr;
        m_AliasAnim = aliases ? aliases->Find(authored) : nullptr;
        if (!m_AliasAnim) return;

        Log::Info("Found AliasAnimation:{}/{} => {}", object->Name(), authored->Name(), m_AliasAnim->Name());
        // A different length is allowed but worth a warning, because Loop then wraps and Hold then
        // stops at the replacement's length while the clip in the sequence keeps its own.
        if (authored->Length() != m_AliasAnim->Length()) {
            Log::Warning(
                "<color=yellow>AliasAnimationの長さが元のアニメと違います:{}/{}({}) => {}({})</color>",
                object->Name(), authored->Name(), authored->Length(), m_AliasAnim->Name(),
                m_AliasAnim->Length());
        }
    }

    void AddTarget(SceneNode& target, const ClipInstance& instance) {
        // Without names the target itself is animated. With names, each one is looked up for this
        // target, and a missing node is logged while the remaining names still go on.
        if (TargetNodeNames().empty()) return AddTargetControl(target);
        for (const std::string& name : TargetNodeNames()) {
            if (const auto node = ::SceneNodeExtensions::FindNodeWithHierarchy(SearchRoot(target), name)) {
                AddTargetControl(*node);
            } else {
                Log::Error("アニメーション適用先ノードがありません。[{}] in Group[{}][{}] in {}", name,
                           m_Name, target.Name(), TimelineUtil::GetTimelineName(instance));
            }
        }
    }

    /// A character's target is one of several models below its root, and a name may mean any of them.
    static SceneNode* SearchRoot(SceneNode& target) {
        SceneNode* const parent = target.Parent();
        if (!parent) return &target;
        // While the application runs, the parent is recognised by its name: below a parent called
        // "pfb_cha_x", the search starts at that parent. In the preview any parent counts, except
        // the root that holds the temporary objects.
        const bool fromParent = TimelinePreviewEnv::IsApplicationRunning()
                                    ? parent->Name().find("pfb_cha") != std::string::npos
                                    : parent != TimelinePreviewEnv::GetTemporaryObjectsRoot();
        return fromParent ? parent : &target;
    }

    void AddTargetControl(SceneNode& node) {
        // Inactive children are searched too, so a hidden model's animator is found and no second
        // one is added above it.
        Ref<engine::Animator> animator =
            node.GetComponentInChildren<engine::Animator>(engine::Inactive::Include);
        if (!animator) animator = node.AddComponent<engine::Animator>();
        // Poses must advance even when the object is off screen, or it would come into view in an
        // outdated one.
        animator->SetCullingMode(engine::AnimatorCullingMode::AlwaysAnimate);
        m_TargetControlList.push_back({animator});
    }

    double m_MyTime = 0.0;  ///< Seconds of the motion since the clip started.
    // Null when the authored motion is played. It is looked up again each time the clip is
    // created.
    Motion m_AliasAnim;
    // Filled when the clip is created and emptied when it is destroyed. Starting the clip again
    // keeps the entries and renews only their graphs.
    std::vector<TargetControl> m_TargetControlList;
};

// Plays a motion chosen by the author. The reflected fields feed the base class through the
// getters below and are not changed here.
class ObjectAnimationBehaviour : public ObjectAnimationClipBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectAnimationBehaviour>& type) {
        type.Field("m_AnimationClip", &ObjectAnimationBehaviour::m_AnimationClip);
        type.Field("m_ChangeDuration", &ObjectAnimationBehaviour::m_ChangeDuration);
        type.Field("m_AdjustDuration", &ObjectAnimationBehaviour::m_AdjustDuration);
        type.Field("m_ClipInTime", &ObjectAnimationBehaviour::m_ClipInTime);
        type.Field("m_SpeedMultiplier", &ObjectAnimationBehaviour::m_SpeedMultiplier);
        type.Field("m_LoopMode", &ObjectAnimationBehaviour::m_LoopMode);
        type.Field("m_TargetNodeNames", &ObjectAnimationBehaviour::m_TargetNodeNames);
    }

    // The placeholder stands in when no motion is assigned, so the label is not blank.
    std::string AnimationClipName() const { return m_AnimationClip ? m_AnimationClip->Name() : "NoData"; }
    std::string DisplayName() const { return AnimationClipName(); }

private:
    Motion AnimationClip() const override { return m_AnimationClip; }
    float ClipInTime() const override { return m_ClipInTime; }
    float SpeedMultiplier() const override { return m_SpeedMultiplier; }
    AnimationLoopMode LoopMode() const override { return m_LoopMode; }
    std::span<const std::string> TargetNodeNames() const override { return m_TargetNodeNames; }

    Motion m_AnimationClip;
    bool m_ChangeDuration = false;  ///< These two are for authoring only.
    bool m_AdjustDuration = false;
    float m_ClipInTime = 0.0f;
    float m_SpeedMultiplier = 1.0f;
    AnimationLoopMode m_LoopMode = AnimationLoopMode::AsClip;
    std::vector<std::string> m_TargetNodeNames;
};

// Adds nothing to its base. Being a type of its own, it gets a clip and a track of its own, kept
// under PostEffectTrack.
class PostEffectVolumeAnimationBehaviour final : public ObjectAnimationBehaviour {};

/// Plays the model's own motion, of the equipment that it has when the graph is built, and arms it.
class ObjectNormalMotionBehaviour final : public ObjectAnimationClipBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectNormalMotionBehaviour>& type) {
        type.Field("m_MotionType", &ObjectNormalMotionBehaviour::m_MotionType);
        type.Field("m_AnimationClip", &ObjectNormalMotionBehaviour::m_AnimationClip);
    }

    std::string DisplayName() const { return engine::EnumName(m_MotionType); }

private:
    Motion AnimationClip() const override { return m_AnimationClip; }
    // Idle runs on the game's time; the other motion types follow the sequence.
    bool LoopContinue() const override { return m_MotionType == TolvanModel::MotionType::Idle; }

    void OnClipCreate(ClipInstance& instance) override {
        constexpr int kCurrentEquipment = -1;
        if (const Ref<SceneNode> object = CreatedObject(instance)) {
            const int motion = static_cast<int>(m_MotionType);
            // TolvanModel is asked first, and EquipmentSetting only when the object has no such
            // model. With neither, or without an object, m_AnimationClip keeps the value it had.
            if (const auto model = object->GetComponent<TolvanModel>()) {
                m_AnimationClip = model->GetNormalMotionClip(motion, kCurrentEquipment);
            } else if (const auto setting = object->GetComponent<EquipmentSetting>()) {
                m_AnimationClip = setting->GetNormalMotionClip(motion, kCurrentEquipment);
            }
        }
        // This comes last because the base looks for a replacement by the name of the motion
        // chosen above.
        ObjectAnimationClipBehaviourBase::OnClipCreate(instance);
    }

    void OnPlay() override {
        // The weapon is equipped for the whole group by its name, at each start of the clip.
        // Without a running TimelineMain this step is skipped and the motion still plays.
        if (const TimelineMain* main = RunningTimelineMain()) main->Object().EquipWepon(m_Name, true);
    }

    TolvanModel::MotionType m_MotionType = TolvanModel::MotionType::Idle;
    Motion m_AnimationClip;
};

/// A note for the author, without any effect.
class ObjectAnimationNameBehaviour final : public ObjectControlBehaviourBase {
public:
    static void Reflect(engine::Type<ObjectAnimationNameBehaviour>& type) {
        type.Field("m_AnimName", &ObjectAnimationNameBehaviour::m_AnimName);
        type.Field("m_FadeTime", &ObjectAnimationNameBehaviour::m_FadeTime);
    }

    // An empty name is shown as "NoData"; the stored text itself is not altered.
    std::string AnimationName() const { return m_AnimName.empty() ? "NoData" : m_AnimName; }
    std::string DisplayName() const { return AnimationName(); }

private:
    std::string m_AnimName;
    float m_FadeTime = 0.0f;
};

using ObjectAnimationClip = ClipOf<ObjectAnimationBehaviour, ObjectControlClipBase>;
using ObjectNormalMotionClip = ClipOf<ObjectNormalMotionBehaviour, ObjectControlClipBase>;
using ObjectAnimationNameClip = ClipOf<ObjectAnimationNameBehaviour, ObjectControlClipBase>;
using PostEffectVolumeAnimationClip = ClipOf<PostEffectVolumeAnimationBehaviour, ObjectControlClipBase>;

namespace ObjectControlTrack {
using ObjectAnimationTrack = TrackOf<ObjectAnimationClip, ObjectControlTrackBase>;
using ObjectNormalMotionTrack = TrackOf<ObjectNormalMotionClip, ObjectControlTrackBase>;
using ObjectAnimationNameTrack = TrackOf<ObjectAnimationNameClip, ObjectControlTrackBase>;
}  // namespace ObjectControlTrack

namespace PostEffectTrack {
using PostEffectVolumeAnimationTrack =
    TrackOf<PostEffectVolumeAnimationClip, ObjectControlTrack::ObjectControlTrackBase>;
}

// Tracks are listed here by hand, so a track type declared above has to be added to this list as
// well. The post-effect track is written with its namespace because only ObjectControlTrack is
// opened in this function.
void RegisterAnimationClips() {
    using namespace ObjectControlTrack;
    RegisterFamilies<ObjectAnimationTrack, ObjectNormalMotionTrack, ObjectAnimationNameTrack,
                     PostEffectTrack::PostEffectVolumeAnimationTrack>();
}

}  // namespace qel
