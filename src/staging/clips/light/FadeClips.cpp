/*
 * Plays fades from sequence clips by handing each request to the fade service of the TimelineMain.
 * The fade-out and fade-in clips share one base, which passes on their colour, layer, time and
 * curve when the clip begins and clears the layer when it ends. The clear clip does a single
 * thing, as it begins. The aliases further down tie each behaviour to a clip and a track, and
 * registration goes by track.
 */
#include "staging/clips/light/FadeClips.h"

#include "staging/framework/ClipFamily.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/services/TimelineFade.h"

using engine::ClipInstance;

namespace qel {

/// Unless it is to continue, a fade that is still moving at the clip's end is lifted.
class FadeBehaviourBase : public TimelineBehaviourBase {
public:
    static void Reflect(engine::Type<FadeBehaviourBase>& type) {
        type.Field("m_FadeColor", &FadeBehaviourBase::m_FadeColor);
        type.Field("m_Layer", &FadeBehaviourBase::m_Layer);
        type.Field("m_FadeTime", &FadeBehaviourBase::m_FadeTime);
        type.Field("m_AnimationCurve", &FadeBehaviourBase::m_AnimationCurve);
        type.Field("m_FadeContinue", &FadeBehaviourBase::m_FadeContinue);
    }

protected:
    // The member pointer chooses between FadeOut and FadeIn, so both send the same arguments. Its
    // type is taken from FadeOut, so the two must keep the same signature. Without a running
    // TimelineMain nothing happens.
    void Start(decltype(&TimelineFade::FadeOut) fade) const {
        if (const TimelineMain* main = RunningTimelineMain())
            (main->Fade().*fade)(m_FadeTime, m_FadeColor, m_AnimationCurve, m_Layer, m_FadeContinue);
    }

private:
    void OnClipPause(ClipInstance&) override {
        const TimelineMain* const main = RunningTimelineMain();
        // Must name the same layer as Start did, or the fade begun by this clip would not be the
        // one that is cleared.
        if (main && !m_FadeContinue) main->Fade().FadeClear(false, m_Layer);
    }

    engine::Color m_FadeColor = engine::Color::Black();
    FadeMgr::PRIO m_Layer = FadeMgr::PRIO::_BG_BOTTOM;
    float m_FadeTime = 0.5f;
    TimelineFade::Curve m_AnimationCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool m_FadeContinue = false;
};

class FadeOutBehaviour final : public FadeBehaviourBase {
    void OnClipPlay(ClipInstance&) override { Start(&TimelineFade::FadeOut); }
};

class FadeInBehaviour final : public FadeBehaviourBase {
    void OnClipPlay(ClipInstance&) override { Start(&TimelineFade::FadeIn); }
};

class FadeClearBehaviour final : public TimelineBehaviourBase {
public:
    static void Reflect(engine::Type<FadeClearBehaviour>& type) {
        type.Field("m_Layer", &FadeClearBehaviour::m_Layer);
    }

private:
    void OnClipPlay(ClipInstance&) override {
        if (const TimelineMain* main = _GetTimelineMain()) main->Fade().FadeClear(true, m_Layer);
    }

    FadeMgr::PRIO m_Layer = FadeMgr::PRIO::_BG_BOTTOM;
};

class FadeClipBase : public engine::ClipAsset {};

using FadeOutClip = ClipOf<FadeOutBehaviour, FadeClipBase>;
using FadeInClip = ClipOf<FadeInBehaviour, FadeClipBase>;
using FadeClearClip = ClipOf<FadeClearBehaviour, FadeClipBase>;

namespace FadeTrack {
class FadeTrackBase : public TimelineTrackBase {};

using FadeOutTrack = TrackOf<FadeOutClip, FadeTrackBase>;
using FadeInTrack = TrackOf<FadeInClip, FadeTrackBase>;
using FadeClearTrack = TrackOf<FadeClearClip, FadeTrackBase>;
}  // namespace FadeTrack

void RegisterFadeClips() {
    using namespace FadeTrack;
    // A new kind of fade needs its behaviour, clip alias and track alias above, and its track in
    // this list.
    RegisterFamilies<FadeOutTrack, FadeInTrack, FadeClearTrack>();
}

}  // namespace qel
