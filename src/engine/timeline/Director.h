#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {

/// Plays a timeline at the times that its owner sets. It never moves on by itself.
class Director final : public Component {
public:
    /// Null for none.
    const std::shared_ptr<TimelineAsset>& GetAsset() const { return m_Asset; }
    /// First tears down the graph, if one is built: the active clips' pause hooks, then all graph-stop hooks,
    /// then all destroy hooks. The time stays. A clip's hook must not call this.
    void SetAsset(std::shared_ptr<TimelineAsset> asset);

    /// Seconds; 0 without an asset.
    double Duration() const { return m_Duration; }
    double Time() const { return m_Time; }
    void SetTime(double seconds) { m_Time = seconds; }

    /// Builds the graph at the first call for an asset. Then runs the pause hooks of the clips that the time
    /// has left, the play hooks of those it has entered and the frame hooks of those it is in, each in track
    /// order. A clip that the time has jumped over gets none.
    void Evaluate();

private:
    using Hook = void (ClipBehaviour::*)(ClipInstance&);

    void OnDestroy() override { SetAsset(nullptr); }

    void Build();
    void AddInstance(const TimelineClip* clip, std::unique_ptr<ClipBehaviour> behaviour);
    void TearDown();
    bool Covers(const ClipInstance& instance) const;
    void RunForAll(Hook hook);
    void RunForPlaying(Hook hook);
    static void Run(ClipInstance& instance, Hook hook);

    std::shared_ptr<TimelineAsset> m_Asset;
    std::deque<ClipInstance> m_Graph;  ///< In track order, each track's mixer before its clips.
    bool m_Built = false;
    double m_Duration = 0.0;
    double m_Time = 0.0;
};

void RegisterTimelineTypes();

}  // namespace engine
