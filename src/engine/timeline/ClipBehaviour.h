#pragma once

#include <memory>

namespace engine {

class ClipInstance;
class Director;
class TimelineAsset;
struct TimelineClip;

/// What a clip does. A director makes one for each clip when it builds its graph. An exception in a hook is
/// logged and ends only that call.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    /// After every instance of the graph has been created.
    virtual void OnGraphStart(ClipInstance& /*instance*/) {}
    /// At the teardown, when all instances are paused and none is destroyed yet.
    virtual void OnGraphStop(ClipInstance& /*instance*/) {}
    virtual void OnClipCreate(ClipInstance& /*instance*/) {}
    virtual void OnClipDestroy(ClipInstance& /*instance*/) {}
    /// The time has entered the clip.
    virtual void OnClipPlay(ClipInstance& /*instance*/) {}
    /// The time has left the clip, and the instance is paused; or the graph is torn down in the middle of the
    /// clip, and the instance still counts as playing.
    virtual void OnClipPause(ClipInstance& /*instance*/) {}
    /// These two run at every evaluation within the clip, the first for all clips before the second for any.
    virtual void OnPrepareFrame(ClipInstance& /*instance*/) {}
    virtual void OnClipFrame(ClipInstance& /*instance*/) {}
};

/// One clip in one director's graph. Times are seconds from the clip's start.
class ClipInstance {
public:
    /// Without arguments it belongs to no director, and lasts no time.
    explicit ClipInstance(Director* director = nullptr, const TimelineClip* clip = nullptr)
        : m_Director(director), m_Clip(clip) {}

    Director* GetDirector() const { return m_Director; }
    /// The director's asset, also while that is being torn down. Null without a director.
    const TimelineAsset* Timeline() const;
    /// Null for a track's mixer.
    const TimelineClip* Clip() const { return m_Clip; }

    bool IsPlaying() const { return m_Playing; }
    double Time() const { return m_Time; }
    /// At the evaluation before; 0 when the clip has just become active.
    double PreviousTime() const { return m_PreviousTime; }
    double Duration() const;

private:
    friend class Director;

    Director* m_Director;
    const TimelineClip* m_Clip;
    std::unique_ptr<ClipBehaviour> m_Behaviour;
    bool m_Playing = false;
    double m_Time = 0.0;
    double m_PreviousTime = 0.0;
};

}  // namespace engine
