/*
 * Turns the start of a clip into one change to a named entry of the effect registry: its position,
 * rotation, scale or speed, or a stop. The shared base handles the start, finds the running
 * TimelineMain and passes its registry to Apply, so a subclass adds only its value and the call
 * that sends it. The entry is chosen by m_Name, which arrives through SetName and is not among the
 * reflected fields. No class here reacts to the end of its clip, so nothing is set back at that
 * point.
 */
#include "staging/clips/effect/EffectControlClips.h"

#include "engine/render/particles/ParticleSystem.h"
#include "staging/framework/ClipFamily.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/services/TimelineEffect.h"

using engine::Vector3;

namespace qel {

// Adds nothing to its base, but gives the nine control clips a common type of their own.
class EffectControlClipBase : public TimelineGroupNameDependedClipBase {};

namespace EffectControlTrack {
// The counterpart of EffectControlClipBase for the tracks.
class EffectControlTrackBase : public TimelineGroupNameDependedTrackBase {};
}  // namespace EffectControlTrack

/// Makes one call of the registry, each time its clip starts.
class EffectControlBehaviourBase : public TimelineBehaviourBase {
public:
    // Has to run before the clip starts, because Apply reads the name at that moment. Until then
    // the name is empty.
    void SetName(const std::string& name) { m_Name = name; }

protected:
    // Const, because it changes the registry and not the behaviour: a clip that starts again sends
    // the same name and value again.
    virtual void Apply(TimelineEffect& effects) const = 0;

    std::string m_Name;

private:
    void OnClipPlay(engine::ClipInstance&) override {
        // Without a running TimelineMain this start is lost; it is not made up for later in the
        // clip.
        if (const TimelineMain* main = RunningTimelineMain()) Apply(main->Effect());
    }
};

// A clip whose value was never edited still makes its call, and sends zero on each axis. The same
// holds for the other position and rotation behaviours.
class EffectLocalPosBehaviour final : public EffectControlBehaviourBase {
public:
    static void Reflect(engine::Type<EffectLocalPosBehaviour>& type) {
        type.Field("m_LocalPos", &EffectLocalPosBehaviour::m_LocalPos);
    }

private:
    void Apply(TimelineEffect& effects) const override { effects.SetLocalPos(m_Name, m_LocalPos); }

    Vector3 m_LocalPos{0.0f};
};

// The rotation is held and handed over as three numbers in a Vector3, not as a quaternion, as in
// the offset and world variants.
class EffectLocalRotBehaviour final : public EffectControlBehaviourBase {
public:
    static void Reflect(engine::Type<EffectLocalRotBehaviour>& type) {
        type.Field("m_LocalRot", &EffectLocalRotBehaviour::m_LocalRot);
    }

private:
    void Apply(TimelineEffect& effects) const override { effects.SetLocalRot(m_Name, m_LocalRot); }

    Vector3 m_LocalRot{0.0f};
};

// Offsets have registry calls of their own, so this clip does not go through SetLocalPos even when
// both kinds name the same effect.
class EffectOffsetPosBehaviour final : public EffectControlBehaviourBase {
public:
    static void Reflect(engine::Type<EffectOffsetPosBehaviour>& type) {
        type.Field("m_OffsetPos", &EffectOffsetPosBehaviour::m_OffsetPos);
    }

private:
    void Apply(TimelineEffect& effects) const override { effects.SetOffsetPos(m_Name, m_OffsetPos); }

    Vector3 m_OffsetPos{0.0f};
};

class EffectOffsetRotBehaviour final : public EffectControlBehaviourBase {
public:
    static void Reflect(engine::Type<EffectOffsetRotBehaviour>& type) {
        type.Field("m_OffsetRot", &EffectOffsetRotBehaviour::m_OffsetRot);
    }

private:
    void Apply(TimelineEffect& effects) const override { effects.SetOffsetRot(m_Name, m_OffsetRot); }

    Vector3 m_OffsetRot{0.0f};
};

// The value is sent once, at the start. Nothing here sends it again during the clip to hold the
// effect in place.
class EffectWorldPosBehaviour final : public EffectControlBehaviourBase {
public:
    static void Reflect(engine::Type<EffectWorldPosBehaviour>& type) {
        type.Field("m_WorldPos", &EffectWorldPosBehaviour::m_WorldPos);
    }

private:
    void Apply(TimelineEffect& effects) const override { effects.SetWorldPos(m_Name, m_WorldPos); }

    Vector3 m_WorldPos{0.0f};
};

class EffectWorldRotBehaviour final : public EffectControlBehaviourBase {
public:
    static void Reflect(engine::Type<EffectWorldRotBehaviour>& type) {
        type.Field("m_WorldRot", &EffectWorldRotBehaviour::m_WorldRot);
    }

private:
    void Apply(TimelineEffect& effects) const override { effects.SetWorldRot(m_Name, m_WorldRot); }

    Vector3 m_WorldRot{0.0f};
};

class EffectScaleBehaviour final : public EffectControlBehaviourBase {
public:
    static void Reflect(engine::Type<EffectScaleBehaviour>& type) {
        type.Field("m_Scale", &EffectScaleBehaviour::m_Scale);
    }

private:
    void Apply(TimelineEffect& effects) const override { effects.SetScale(m_Name, m_Scale); }

    // One and not zero like the vectors above, so an unedited clip asks for a scale of 1 on each
    // axis and not for an effect shrunk to nothing.
    Vector3 m_Scale{1.0f};
};

class EffectSpeedBehaviour final : public EffectControlBehaviourBase {
public:
    static void Reflect(engine::Type<EffectSpeedBehaviour>& type) {
        type.Field("m_Speed", &EffectSpeedBehaviour::m_Speed);
    }

private:
    void Apply(TimelineEffect& effects) const override { effects.SetSpeed(m_Name, m_Speed); }

    // Passed on as it is, without a range check, so zero and negative speeds reach the registry
    // too.
    float m_Speed = 1.0f;
};

class EffectStopBehaviour final : public EffectControlBehaviourBase {
public:
    static void Reflect(engine::Type<EffectStopBehaviour>& type) {
        type.Field("m_AllUpperTrack", &EffectStopBehaviour::m_AllUpperTrack);
    }

private:
    void Apply(TimelineEffect& effects) const override {
        // Uses the same kind of stop that EffectPlayBehaviourBase gives its new copies in
        // OnClipCreate.
        effects.Stop(m_Name, engine::ParticleStop::StopEmitting);
    }

    bool m_AllUpperTrack = false;  ///< For authoring only.
};

using EffectLocalPosClip = ClipOf<EffectLocalPosBehaviour, EffectControlClipBase>;
using EffectLocalRotClip = ClipOf<EffectLocalRotBehaviour, EffectControlClipBase>;
using EffectOffsetPosClip = ClipOf<EffectOffsetPosBehaviour, EffectControlClipBase>;
using EffectOffsetRotClip = ClipOf<EffectOffsetRotBehaviour, EffectControlClipBase>;
using EffectWorldPosClip = ClipOf<EffectWorldPosBehaviour, EffectControlClipBase>;
using EffectWorldRotClip = ClipOf<EffectWorldRotBehaviour, EffectControlClipBase>;
using EffectScaleClip = ClipOf<EffectScaleBehaviour, EffectControlClipBase>;
using EffectSpeedClip = ClipOf<EffectSpeedBehaviour, EffectControlClipBase>;
using EffectStopClip = ClipOf<EffectStopBehaviour, EffectControlClipBase>;

namespace EffectControlTrack {
using EffectLocalPosTrack = TrackOf<EffectLocalPosClip, EffectControlTrackBase>;
using EffectLocalRotTrack = TrackOf<EffectLocalRotClip, EffectControlTrackBase>;
using EffectOffsetPosTrack = TrackOf<EffectOffsetPosClip, EffectControlTrackBase>;
using EffectOffsetRotTrack = TrackOf<EffectOffsetRotClip, EffectControlTrackBase>;
using EffectWorldPosTrack = TrackOf<EffectWorldPosClip, EffectControlTrackBase>;
using EffectWorldRotTrack = TrackOf<EffectWorldRotClip, EffectControlTrackBase>;
using EffectScaleTrack = TrackOf<EffectScaleClip, EffectControlTrackBase>;
using EffectSpeedTrack = TrackOf<EffectSpeedClip, EffectControlTrackBase>;
using EffectStopTrack = TrackOf<EffectStopClip, EffectControlTrackBase>;
}  // namespace EffectControlTrack

void RegisterEffectControlClips() {
    using namespace EffectControlTrack;
    // A further kind of control takes a behaviour with an Apply, a clip alias, a track alias and
    // an entry in this list.
    RegisterFamilies<EffectLocalPosTrack, EffectLocalRotTrack, EffectOffsetPosTrack, EffectOffsetRotTrack,
                     EffectWorldPosTrack, EffectWorldRotTrack, EffectScaleTrack, EffectSpeedTrack,
                     EffectStopTrack>();
}

}  // namespace qel
