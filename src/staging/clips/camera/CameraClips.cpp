/*
 * Drives a timeline's cameras from clips that place a camera and give it a controller, play one of
 * its animations by name, or shake it. A setting clip carries its own camera index, while
 * animation and shake clips have none and take it from the first setting track of their timeline.
 * That track in turn answers with the index of its first setting clip. The camera is looked up
 * anew for each action, and nothing happens when there is no TimelineMain or no such camera.
 * ClipOf and TrackOf build the clip and track types from the behaviours, and RegisterCameraClips
 * registers them.
 */
#include "staging/clips/camera/CameraClips.h"

#include "engine/animation/AnimatorController.h"
#include "staging/framework/ClipFamily.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/services/TimelineCamera.h"

using engine::ClipInstance;

namespace qel {

using CameraController = std::shared_ptr<engine::AnimatorController>;

// What a track can ask of a setting clip without knowing its behaviour type. CameraSettingClipOf
// implements it for both setting behaviours.
class ITimelineCameraSettingClip {
public:
    virtual ~ITimelineCameraSettingClip() = default;
    virtual CameraController GetRuntimeAnimatorController(bool is1p) const = 0;
    virtual int GetCameraIndex() const = 0;
};

/// The first such track of a timeline chooses the camera for its animation and shake clips.
class ITimelineCameraSettingTrack {
public:
    virtual ~ITimelineCameraSettingTrack() = default;
    virtual std::shared_ptr<engine::AnimationClip> GetAnimationClip(std::string_view stateName) const = 0;
    virtual int GetCameraIndex() const = 0;
};

/// Places a camera and gives it the controller of its moves. Both outlast the clip.
class CameraSettingBehaviourBase : public TimelineBehaviourBase {
public:
    // Subclasses take these four fields in through type.Base. The names are strings, so renaming a
    // member leaves them as they were.
    static void Reflect(engine::Type<CameraSettingBehaviourBase>& type) {
        type.Field("m_CameraPos", &CameraSettingBehaviourBase::m_CameraPos);
        type.Field("m_CameraRot", &CameraSettingBehaviourBase::m_CameraRot);
        type.Field("m_BasePosition", &CameraSettingBehaviourBase::m_BasePosition);
        type.Field("m_CameraIndex", &CameraSettingBehaviourBase::m_CameraIndex);
    }

    int CameraIndex() const { return m_CameraIndex; }
    // May return null; OnClipPlay then asks a second time with true.
    virtual CameraController Controller(bool is1p) const = 0;

private:
    void OnClipPlay(ClipInstance&) override {
        const TimelineMain* const main = _GetTimelineMain();
        TimelineCamera* const camera = main ? main->GetCamera(m_CameraIndex) : nullptr;
        if (!camera) return;

        // Any side but 1 counts as 1p: side 0 passes true, and side 1 passes false, which picks
        // the sub controller of a select clip.
        const CameraController chosen = Controller(main->GetPlayerSide() != 1);
        camera->SetWorldRot(m_CameraRot);
        // A select clip without a sub controller uses its main one for side 1 as well. If that is
        // unset too, null goes to SetAnimation.
        camera->SetAnimation(chosen ? chosen : Controller(true));
        camera->SetWorldPos(m_CameraPos, m_BasePosition);
    }

    engine::Vector3 m_CameraPos{0.0f};
    engine::Vector3 m_CameraRot{0.0f};
    TimelineCamera::BasePosition m_BasePosition = TimelineCamera::BasePosition::Enshutsu;
    int m_CameraIndex = 0;
};

class CameraSettingBehaviour final : public CameraSettingBehaviourBase {
public:
    static void Reflect(engine::Type<CameraSettingBehaviour>& type) {
        type.Base<CameraSettingBehaviourBase>();
        type.Field("m_CameraAnimation", &CameraSettingBehaviour::m_CameraAnimation);
    }

    // The side makes no difference here, so the second request in OnClipPlay yields the same
    // controller.
    CameraController Controller(bool) const override { return m_CameraAnimation; }

private:
    CameraController m_CameraAnimation;
};

/// Has a second controller, for player side 1.
class CameraSettingSelectBehaviour final : public CameraSettingBehaviourBase {
public:
    static void Reflect(engine::Type<CameraSettingSelectBehaviour>& type) {
        type.Base<CameraSettingBehaviourBase>();
        type.Field("m_CameraAnimationMain", &CameraSettingSelectBehaviour::m_CameraAnimationMain);
        type.Field("m_CameraAnimationSub", &CameraSettingSelectBehaviour::m_CameraAnimationSub);
    }

    CameraController Controller(bool is1p) const override {
        return is1p ? m_CameraAnimationMain : m_CameraAnimationSub;
    }

private:
    CameraController m_CameraAnimationMain;
    CameraController m_CameraAnimationSub;
};

/// Runs something on the timeline's camera for as long as the clip lasts.
class CameraControlBehaviourBase : public TimelineBehaviourBase {
protected:
    // Goes by track order and not by time: with a shake track, then a setting track for camera 2,
    // then one for camera 1, the result is 2. Without a timeline or a setting track it is 0.
    static int GetCameraIndex(const ClipInstance& instance) {
        if (!instance.Timeline()) return 0;
        for (const engine::Track* track : instance.Timeline()->ClipTracks()) {
            if (const auto* setting = dynamic_cast<const ITimelineCameraSettingTrack*>(track)) {
                return setting->GetCameraIndex();
            }
        }
        return 0;
    }

    // The result is not kept between calls, so a clip's start and its pause each find the camera
    // for themselves. Callers must expect null.
    static TimelineCamera* FindCamera(const ClipInstance& instance) {
        const TimelineMain* const main = RunningTimelineMain();
        return main ? main->GetCamera(GetCameraIndex(instance)) : nullptr;
    }
};

class CameraAnimationBehaviour final : public CameraControlBehaviourBase {
public:
    static void Reflect(engine::Type<CameraAnimationBehaviour>& type) {
        type.Field("m_AnimName", &CameraAnimationBehaviour::m_AnimName);
        type.Field("m_ChangeDuration", &CameraAnimationBehaviour::m_ChangeDuration);
        type.Field("m_AdjustDuration", &CameraAnimationBehaviour::m_AdjustDuration);
    }

    std::string DisplayName() const { return m_AnimName; }

private:
    void OnClipPlay(ClipInstance& instance) override {
        if (TimelineCamera* camera = FindCamera(instance)) camera->PlayAnimationName(m_AnimName);
    }
    // Acts on whichever camera the index leads to at this moment, and does not check that the
    // animation running there is the one this clip began.
    void OnClipPause(ClipInstance& instance) override {
        if (TimelineCamera* camera = FindCamera(instance)) camera->StopAnimation();
    }

    std::string m_AnimName;
    bool m_ChangeDuration = false;  ///< These two are for authoring only.
    bool m_AdjustDuration = false;
};

class CameraShakeBehaviour final : public CameraControlBehaviourBase {
public:
    static void Reflect(engine::Type<CameraShakeBehaviour>& type) {
        type.Field("m_ShakeParamName", &CameraShakeBehaviour::m_ShakeParamName);
    }

private:
    void OnClipPlay(ClipInstance& instance) override {
        if (TimelineCamera* camera = FindCamera(instance)) camera->StartShake(m_ShakeParamName);
    }
    void OnClipPause(ClipInstance& instance) override {
        // Shakes are stopped without naming one, so this is not limited to the shake that
        // m_ShakeParamName started.
        if (TimelineCamera* camera = FindCamera(instance)) camera->StopShake(0.0f);
    }

    std::string m_ShakeParamName;
};

// Joins a setting behaviour to the interface that tracks search for. B must offer Controller(bool)
// and CameraIndex(), which CameraSettingBehaviourBase declares.
template <class B>
class CameraSettingClipOf final : public ClipOf<B>, public ITimelineCameraSettingClip {
public:
    CameraController GetRuntimeAnimatorController(bool is1p) const override {
        return this->Behaviour().Controller(is1p);
    }
    int GetCameraIndex() const override { return this->Behaviour().CameraIndex(); }
};

using CameraSettingClip = CameraSettingClipOf<CameraSettingBehaviour>;
using CameraSettingSelectClip = CameraSettingClipOf<CameraSettingSelectBehaviour>;
using CameraAnimationClip = ClipOf<CameraAnimationBehaviour, TimelineAutoDisplayNameClipBase>;
using CameraShakeClip = ClipOf<CameraShakeBehaviour>;

namespace CameraTrack {

class CameraSettingTrackBase : public TimelineTrackBase, public ITimelineCameraSettingTrack {
public:
    // A setting track offers only its camera index, so a caller gets null for whatever state name
    // it asks about.
    std::shared_ptr<engine::AnimationClip> GetAnimationClip(std::string_view) const override {
        return nullptr;
    }

    int GetCameraIndex() const override {
        // The first setting clip speaks for the whole track. With clips for cameras 1 and 3 the
        // answer is 1, although the second clip itself places camera 3 when it starts. An empty
        // track gives 0.
        for (const auto& clip : Clips()) {
            if (const auto* setting = clip->AssetAs<ITimelineCameraSettingClip>())
                return setting->GetCameraIndex();
        }
        return 0;
    }
};

using CameraSettingTrack = TrackOf<CameraSettingClip, CameraSettingTrackBase>;
using CameraSettingSelectTrack = TrackOf<CameraSettingSelectClip, CameraSettingTrackBase>;
using CameraAnimationTrack = TrackOf<CameraAnimationClip, TimelineAutoDisplayNameTrackBase>;
using CameraShakeTrack = TrackOf<CameraShakeClip>;

}  // namespace CameraTrack

void RegisterCameraClips() {
    using namespace CameraTrack;
    // Only tracks are listed, since each names its clip type through TrackOf, and the clip its
    // behaviour through ClipOf.
    RegisterFamilies<CameraSettingTrack, CameraSettingSelectTrack, CameraAnimationTrack, CameraShakeTrack>();
}

}  // namespace qel
