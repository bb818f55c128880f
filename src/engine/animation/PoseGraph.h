#pragma once

#include <memory>

namespace engine {

class AnimationClip;
class Animator;

/// A handle to a clip or a mixer in a pose graph. On an invalid handle, or with an input index out of range,
/// a call does nothing and gives zero.
class PoseNode {
public:
    /// False for a default handle, and once the node or its graph is destroyed.
    bool IsValid() const { return !m_Body.expired(); }
    void Destroy() const;

    /// Seconds. Past a clip's end, the clip's own loop flag decides the pose.
    double Time() const;
    void SetTime(double seconds) const;
    double Speed() const;
    void SetSpeed(double speed) const;
    /// Playing stops there. Without one the time grows for ever.
    void SetDuration(double seconds) const;
    /// A new node plays. A paused one still gives its pose.
    void Play() const;
    void Pause() const;
    bool IsPlaying() const;

    // A mixer blends its inputs by their weights, scaled so that they add up to 1.

    int InputCount() const;
    void SetInputCount(int count) const;
    void ConnectInput(int index, const PoseNode& source) const;
    void DisconnectInput(int index) const { ConnectInput(index, {}); }
    PoseNode Input(int index) const;
    /// 0 until it is set.
    void SetInputWeight(int index, float weight) const;

    bool operator==(const PoseNode& other) const { return m_Body.lock() == other.m_Body.lock(); }

private:
    friend class PoseGraph;
    struct Body;

    std::weak_ptr<Body> m_Body;
};

/// Poses an animator's nodes from clips, without a controller. While it plays and the animator is enabled,
/// the engine evaluates it every frame, after animators and simple animations and after older graphs: the
/// newest wins. Copies of the handle share the graph, which lives until Destroy or until the last of them
/// goes.
class PoseGraph {
public:
    /// A stopped graph on scaled time. A default handle is invalid, and calls on it do nothing.
    static PoseGraph Create();
    bool IsValid() const;
    void Destroy();

    /// Invalid without a clip.
    PoseNode CreateClipNode(std::shared_ptr<AnimationClip> clip) const;
    PoseNode CreateMixer(int inputCount) const;
    void SetOutput(Animator* animator, const PoseNode& source) const;

    void Play() const;
    void Stop() const;
    bool IsPlaying() const;
    /// Moves on and poses now, playing or not.
    void Evaluate(float seconds = 0.0f) const;

private:
    friend class AnimationSystem;
    friend class PoseNode;
    struct Body;

    void StepFrame() const;

    std::shared_ptr<Body> m_Body;
};

}  // namespace engine
