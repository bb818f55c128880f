/*
 * Turns timeline clips into calls on the sound service. Clips that name a sound share a base that
 * first applies the rule for a repeated name, then has the subclass start the sound, and keeps the
 * handle in m_Hdl for a later stop. Clips that carry an engine::AudioClip follow a simpler form of
 * the same path, with the stop tied to the clip's pause. Character lines go to the object service
 * instead, after their track has filled in the speaker. The remaining clips act by name or on the
 * music as a whole, and hold no handle.
 */
#include "staging/clips/sound/SoundClips.h"

#include "engine/base/Log.h"
#include "engine/media/AudioClip.h"
#include "presentation/character/TolvanModel.h"
#include "staging/framework/ClipFamily.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/services/TimelineObject.h"
#include "staging/services/TimelineSound.h"

using engine::ClipInstance;

namespace qel {
namespace {

// The play code tests for a handle below 0, so 0 counts as a valid handle and any negative answer
// as none.
constexpr int kNoHandle = -1;

}  // namespace

// Sounds of the catalogue, by name

class SoundIDPlayBehaviourBase : public TimelineBehaviourBase {
public:
    // None lets the sound run on past the clip and the timeline, because StopIf is only ever
    // called with the other two values.
    enum class STOP_TIMING { None, OnEndTimeline, OnEndClip };
    /// Keep plays nothing if the sound service has a handle for the name, whether or not that is playing.
    enum class ID_CONTROL { None, Restart, Keep };

    static void Reflect(engine::Type<SoundIDPlayBehaviourBase>& type) {
        type.Field("m_SoundID", &SoundIDPlayBehaviourBase::m_SoundID);
        type.Field("m_StopTiming", &SoundIDPlayBehaviourBase::m_StopTiming);
        type.Field("m_SameIDControl", &SoundIDPlayBehaviourBase::m_SameIDControl);
    }

    const std::string& SoundID() const { return m_SoundID; }
    void Set(std::string soundID) { m_SoundID = std::move(soundID); }
    // Puts a placeholder in the name that the base would show and look up. The character voice
    // track uses it, as its clips are told apart by speaker and voice type.
    void DisableBaseSoundID() { Set("---"); }
    std::string DisplayName() const { return m_SoundID; }

protected:
    /// Gives the handle.
    virtual int OnPlay(const TimelineMain&) { return kNoHandle; }
    // A subclass that doesn't override this stops nothing, whatever its m_StopTiming says.
    virtual void OnStop(const TimelineMain&) {}

    // Set on play and read by the subclass's OnStop; it is kNoHandle until a play has given
    // something else.
    int m_Hdl = kNoHandle;

private:
    // Either takes over a sound or starts one. With Keep and an answer of 7, m_Hdl becomes 7 and
    // OnPlay is skipped; with an answer of -1, OnPlay runs and its handle is stored. With Restart,
    // m_Hdl is still -1 after the stop, so OnPlay runs. An empty name skips both rules but still
    // reaches OnPlay.
    void OnClipPlay(ClipInstance&) override {
        const TimelineMain* const main = RunningTimelineMain();
        if (!main) return;
        // Drops the handle of an earlier play. If it stayed, the test at the end would take it for
        // a current one and start nothing.
        m_Hdl = kNoHandle;
        if (!m_SoundID.empty()) {
            // A handle taken over here is treated as the clip's own, so its stop timing can end a
            // sound that another clip started.
            if (m_SameIDControl == ID_CONTROL::Keep) m_Hdl = main->Sound().GetPlayingHandle(m_SoundID);
            // The second argument is the fade time; 0 asks for the old sound to go without a fade
            // before the new one starts.
            if (m_SameIDControl == ID_CONTROL::Restart) main->Sound().Stop(m_SoundID, 0.0f);
        }
        if (m_Hdl < 0) m_Hdl = OnPlay(*main);
    }
    // Pause stands for the end of the clip and destruction for the end of the timeline. A clip has
    // one timing, so it reacts to at most one of the two.
    void OnClipPause(ClipInstance&) override { StopIf(STOP_TIMING::OnEndClip); }
    void OnClipDestroy(ClipInstance&) override { StopIf(STOP_TIMING::OnEndTimeline); }

    // Doesn't ask whether the application is running, unlike the play, so a sound can still be
    // stopped while it shuts down. If the TimelineMain has already gone, nothing is called.
    void StopIf(STOP_TIMING timing) {
        const TimelineMain* const main = _GetTimelineMain();
        if (main && m_StopTiming == timing) OnStop(*main);
    }

    std::string m_SoundID;
    STOP_TIMING m_StopTiming = STOP_TIMING::None;
    ID_CONTROL m_SameIDControl = ID_CONTROL::None;
};

// Play and stop have to remain a pair of the same kind, since the handle from SE_Play is what
// SE_Stop is given. The voice and music versions below keep to the same rule.
class SoundSeIDPlayBehaviour final : public SoundIDPlayBehaviourBase {
    int OnPlay(const TimelineMain& main) override { return main.Sound().SE_Play(SoundID()); }
    void OnStop(const TimelineMain& main) override { main.Sound().SE_Stop(m_Hdl); }
};

class SoundVoiceIDPlayBehaviour final : public SoundIDPlayBehaviourBase {
    int OnPlay(const TimelineMain& main) override { return main.Sound().VOICE_Play(SoundID()); }
    void OnStop(const TimelineMain& main) override { main.Sound().VOICE_Stop(m_Hdl); }
};

class SoundBgmIDPlayBehaviour final : public SoundIDPlayBehaviourBase {
    int OnPlay(const TimelineMain& main) override { return main.Sound().BGM_Play(SoundID()); }
    void OnStop(const TimelineMain& main) override { main.Sound().BGM_Stop(m_Hdl); }
};

/// Lets a borrowed character say one of its lines, which nothing stops.
class SoundCharacterVoicePlayBehaviour final : public SoundIDPlayBehaviourBase {
public:
    static void Reflect(engine::Type<SoundCharacterVoicePlayBehaviour>& type) {
        // Brings in the base's keys too, so a sound name in the data is accepted, though the
        // track's OnCreateTrackMixer then replaces it.
        type.Base<SoundIDPlayBehaviourBase>();
        type.Field("m_TargetGroupTrackName", &SoundCharacterVoicePlayBehaviour::m_TargetGroupTrackName);
        type.Field("m_CommonVoiceType", &SoundCharacterVoicePlayBehaviour::m_CommonVoiceType);
    }

    const std::string& TargetGroupTrackName() const { return m_TargetGroupTrackName; }
    void SetTargetGroupTrackName(std::string name) { m_TargetGroupTrackName = std::move(name); }
    const TolvanModel::ESCommonVoiceType& ESCommonVoiceType() const { return m_CommonVoiceType; }

private:
    // The object service does the speaking and gives no handle back, so kNoHandle is returned and
    // the base has nothing to hold on to.
    int OnPlay(const TimelineMain& main) override {
        main.Object().PlayCharacterVoice(m_TargetGroupTrackName, static_cast<int>(m_CommonVoiceType.Value()));
        return kNoHandle;
    }

    std::string m_TargetGroupTrackName;
    TolvanModel::ESCommonVoiceType m_CommonVoiceType;
};

/// Stops a sound effect at once; never the music.
class SoundIDStopBehaviour final : public TimelineBehaviourBase {
public:
    static void Reflect(engine::Type<SoundIDStopBehaviour>& type) {
        type.Field("m_SoundID", &SoundIDStopBehaviour::m_SoundID);
        type.Field("m_FadeTime", &SoundIDStopBehaviour::m_FadeTime);
    }

    std::string DisplayName() const { return m_SoundID; }

private:
    // Works by name and needs no handle, so it can reach a sound that another clip started. An
    // empty name does nothing.
    void OnClipPlay(ClipInstance&) override {
        const TimelineMain* const main = _GetTimelineMain();
        if (main && !m_SoundID.empty()) main->Sound().Stop(m_SoundID, m_FadeTime);
    }

    std::string m_SoundID;
    float m_FadeTime = 0.0f;
};

// Audio clips. The sound service plays none of these; only the music clip's end is heard.

class SoundAudioClipPlayBehaviourBase : public TimelineBehaviourBase {
public:
    static void Reflect(engine::Type<SoundAudioClipPlayBehaviourBase>& type) {
        type.Field("m_AudioClip", &SoundAudioClipPlayBehaviourBase::m_AudioClip);
        type.Field("m_Loop", &SoundAudioClipPlayBehaviourBase::m_Loop);
        type.Field("m_Volume", &SoundAudioClipPlayBehaviourBase::m_Volume);
    }

    // Gives a label even when no audio clip is set, so the gap shows on the timeline.
    std::string AudioClipName() const { return m_AudioClip ? m_AudioClip->Name() : "NoAudioClip"; }
    std::string DisplayName() const { return AudioClipName(); }

protected:
    virtual int OnPlay(TimelineSound&) { return kNoHandle; }
    virtual void OnStop(TimelineSound&) {}

    std::shared_ptr<engine::AudioClip> m_AudioClip;
    bool m_Loop = false;
    float m_Volume = 1.0f;
    int m_Hdl = kNoHandle;

private:
    // Has no rule for repeated sounds: each play in a running application asks for a new handle
    // and overwrites the last.
    void OnClipPlay(ClipInstance&) override {
        if (const TimelineMain* main = RunningTimelineMain()) m_Hdl = OnPlay(main->Sound());
    }
    // Doesn't ask whether the application is running, so OnStop can be reached with m_Hdl still at
    // kNoHandle.
    void OnClipPause(ClipInstance&) override {
        if (const TimelineMain* main = _GetTimelineMain()) OnStop(main->Sound());
    }
};

// Leaves OnStop empty, so its pause makes no call to the service, unlike that of the voice and
// music versions.
class SoundSePlayBehaviour final : public SoundAudioClipPlayBehaviourBase {
    int OnPlay(TimelineSound& sound) override { return sound.SE_Play(m_AudioClip, m_Loop, m_Volume); }
};

class SoundVoicePlayBehaviour final : public SoundAudioClipPlayBehaviourBase {
    int OnPlay(TimelineSound& sound) override { return sound.VOICE_Play(m_AudioClip, m_Loop, m_Volume); }
    void OnStop(TimelineSound& sound) override { sound.VOICE_Stop(m_Hdl); }
};

class SoundBgmPlayBehaviour final : public SoundAudioClipPlayBehaviourBase {
    int OnPlay(TimelineSound& sound) override { return sound.BGM_Play(m_AudioClip, m_Loop, m_Volume); }
    void OnStop(TimelineSound& sound) override { sound.BGM_Stop(m_Hdl); }
};

// The music as a whole

class SoundBgmAllStopBehaviour final : public TimelineBehaviourBase {
public:
    static void Reflect(engine::Type<SoundBgmAllStopBehaviour>& type) {
        type.Field("m_VolumeFadeTime", &SoundBgmAllStopBehaviour::m_VolumeFadeTime);
    }

private:
    // Acts on play only. With no pause handler, the end of the clip doesn't bring the music back.
    void OnClipPlay(ClipInstance&) override {
        if (const TimelineMain* main = _GetTimelineMain()) main->Sound().BGM_AllStop(m_VolumeFadeTime);
    }

    float m_VolumeFadeTime = 0.0f;
};

/// A sequence may hold this and the next, but they have no effect.
class SoundBgmVolumeBehaviour final : public TimelineBehaviourBase {
public:
    // The fields are declared so that a sequence holding this clip can still be read; no handler
    // here uses them.
    static void Reflect(engine::Type<SoundBgmVolumeBehaviour>& type) {
        type.Field("m_Volume", &SoundBgmVolumeBehaviour::m_Volume);
        type.Field("m_FadeTime", &SoundBgmVolumeBehaviour::m_FadeTime);
    }

private:
    float m_Volume = 0.0f;
    float m_FadeTime = 0.5f;
};

class SoundBgmPlayReturnBehaviour final : public TimelineBehaviourBase {
public:
    static void Reflect(engine::Type<SoundBgmPlayReturnBehaviour>& type) {
        type.Field("m_SoundID", &SoundBgmPlayReturnBehaviour::m_SoundID);
        type.Field("m_VolumeFadeTime", &SoundBgmPlayReturnBehaviour::m_VolumeFadeTime);
        type.Field("m_VolumeFadeVal", &SoundBgmPlayReturnBehaviour::m_VolumeFadeVal);
    }

private:
    std::string m_SoundID;
    float m_VolumeFadeTime = 0.0f;
    float m_VolumeFadeVal = 0.0f;
};

// Adds nothing to its base, but gives the three audio clip kinds a common type of their own.
class SoundAudioClipPlayClipBase : public TimelineAutoDisplayNameClipBase {};

using SoundSeIDPlayClip = ClipOf<SoundSeIDPlayBehaviour, TimelineAutoDisplayNameClipBase>;
using SoundVoiceIDPlayClip = ClipOf<SoundVoiceIDPlayBehaviour, TimelineAutoDisplayNameClipBase>;
using SoundBgmIDPlayClip = ClipOf<SoundBgmIDPlayBehaviour, TimelineAutoDisplayNameClipBase>;
using SoundIDStopClip = ClipOf<SoundIDStopBehaviour, TimelineAutoDisplayNameClipBase>;
using SoundSePlayClip = ClipOf<SoundSePlayBehaviour, SoundAudioClipPlayClipBase>;
using SoundVoicePlayClip = ClipOf<SoundVoicePlayBehaviour, SoundAudioClipPlayClipBase>;
using SoundBgmPlayClip = ClipOf<SoundBgmPlayBehaviour, SoundAudioClipPlayClipBase>;
using SoundCharacterVoicePlayClip = ClipOf<SoundCharacterVoicePlayBehaviour>;
using SoundBgmAllStopClip = ClipOf<SoundBgmAllStopBehaviour>;
using SoundBgmVolumeClip = ClipOf<SoundBgmVolumeBehaviour>;
using SoundBgmPlayReturnClip = ClipOf<SoundBgmPlayReturnBehaviour>;

namespace SoundIDPlayTrack {

using SoundSeIDPlayTrack = TrackOf<SoundSeIDPlayClip, TimelineAutoDisplayNameTrackBase>;
using SoundVoiceIDPlayTrack = TrackOf<SoundVoiceIDPlayClip, TimelineAutoDisplayNameTrackBase>;
using SoundBgmIDPlayTrack = TrackOf<SoundBgmIDPlayClip, TimelineAutoDisplayNameTrackBase>;
using SoundBgmPlayReturnTrack = TrackOf<SoundBgmPlayReturnClip>;

/// A clip that names no speaker gets the track's default, or else the name of the track's parent.
class SoundCharacterVoicePlayTrack final : public TrackOf<SoundCharacterVoicePlayClip> {
public:
    void ReadSettings(const engine::Data& settings, engine::LoadContext& context) override {
        // Has to list each key that is read below; a new setting needs adding in both places.
        settings.AllowOnly({"m_DefaultGroupTrack"});
        engine::ReadValue(m_DefaultGroupTrack, settings.Optional("m_DefaultGroupTrack"), context);
    }

    std::unique_ptr<engine::ClipAsset> NewClip() const override {
        auto clip = std::make_unique<SoundCharacterVoicePlayClip>();
        // Copies the default as it stands now, so the track's settings must be read before its
        // clips are made. A clip made earlier would start with an empty name and end up with the
        // parent's.
        clip->Behaviour().SetTargetGroupTrackName(m_DefaultGroupTrack);
        return clip;
    }

private:
    // Completes the clips while the track's mixer is being made. On a track under Hero with no
    // default, a clip without a speaker gets Hero, while one that names Rival keeps Rival.
    void OnCreateTrackMixer() override {
        for (const auto& clip : Clips()) {
            auto* const asset = clip->AssetAs<SoundCharacterVoicePlayClip>();
            if (!asset) {
                engine::Log::Error("Invalid SoundCharacterVoicePlayClip:{} in {}", clip->asset->Name(),
                                   ParentName());
                // A clip of the wrong type is reported and passed over, so the others are still
                // completed.
                continue;
            }
            SoundCharacterVoicePlayBehaviour& voice = asset->Behaviour();
            // The name is written into the asset itself, so making the mixer again finds it filled
            // and leaves it.
            if (voice.TargetGroupTrackName().empty()) voice.SetTargetGroupTrackName(ParentName());
            voice.DisableBaseSoundID();
            // The label comes from the voice type because DisplayName would now give the
            // placeholder set just above.
            clip->displayName = voice.ESCommonVoiceType().m_Str;
        }
    }

    std::string m_DefaultGroupTrack;
};

}  // namespace SoundIDPlayTrack

namespace SoundIDStopTrack {
using SoundIDStopTrack = TrackOf<SoundIDStopClip, TimelineAutoDisplayNameTrackBase>;
}

namespace SoundAudioClipPlayTrack {
using SoundSePlayTrack = TrackOf<SoundSePlayClip, TimelineAutoDisplayNameTrackBase>;
using SoundVoicePlayTrack = TrackOf<SoundVoicePlayClip, TimelineAutoDisplayNameTrackBase>;
using SoundBgmPlayTrack = TrackOf<SoundBgmPlayClip, TimelineAutoDisplayNameTrackBase>;
}  // namespace SoundAudioClipPlayTrack

namespace SoundControlTrack {
using SoundBgmAllStopTrack = TrackOf<SoundBgmAllStopClip>;
using SoundBgmVolumeTrack = TrackOf<SoundBgmVolumeClip>;
}  // namespace SoundControlTrack

void RegisterSoundClips() {
    using namespace SoundIDPlayTrack;
    using namespace SoundAudioClipPlayTrack;
    using namespace SoundControlTrack;
    // SoundIDStopTrack keeps its qualifier because the namespace and the alias inside it share
    // that name.
    RegisterFamilies<SoundSeIDPlayTrack, SoundVoiceIDPlayTrack, SoundBgmIDPlayTrack,
                     SoundCharacterVoicePlayTrack, SoundIDStopTrack::SoundIDStopTrack, SoundSePlayTrack,
                     SoundVoicePlayTrack, SoundBgmPlayTrack, SoundBgmAllStopTrack, SoundBgmVolumeTrack,
                     SoundBgmPlayReturnTrack>();
}

}  // namespace qel
