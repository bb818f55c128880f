#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace engine {

class LoadContext;

/// The keys of one property. docs/animation.md says how tracks are named.
struct AnimationTrack {
    std::string node;       ///< The path from the animated node; empty for that node itself.
    std::string component;  ///< Empty for a property of the node.
    std::string property;
    int channel = -1;       ///< The one channel that is driven, or -1.
    int width = 4;          ///< Without a channel: how many of the first channels are driven.
    bool relative = false;  ///< The keys are added to the value that the property had before any animation.
    std::vector<Keyframe<Vector4>> keys;  ///< Empty when the values are no numbers.
    std::vector<Keyframe<Data>> written;  ///< The keys as written; empty in a track made by code.
};

/// Calls a reflected method on each component of a node that has it.
struct AnimationEvent {
    float time = 0.0f;     ///< Seconds.
    std::string function;  ///< "Method", or "Class.Method" for that class only.
    int intParameter = 0;
    std::string target{};  ///< The path from the animated node; empty for that node itself.
    Data argument{};       ///< If written, it takes the place of `intParameter`.
};

/// Tracks and events over time: a ".anim" file, a motion of a model, or a state's own keys.
class AnimationClip : public Asset {
public:
    /// For a test: `AnimationClip::FromYaml("{loop: true, tracks: {Arm/position.x: {0: 0, 1: 5}}}")`.
    static std::shared_ptr<AnimationClip> FromYaml(std::string_view yaml, std::string name = "Clip");
    void ReadData(const Data& data, LoadContext& context);

    /// Tracks of a node's local pose, for importers. `node` is a path from the animated node, such as
    /// "Hips/Spine"; where it leads nowhere the track is passed over. Keys are sorted by time.
    void AddPositionTrack(std::string node, const std::vector<Keyframe<Vector3>>& keys);
    void AddRotationTrack(std::string node, const std::vector<Keyframe<Quaternion>>& keys);
    void AddScaleTrack(std::string node, const std::vector<Keyframe<Vector3>>& keys);
    const std::vector<AnimationTrack>& Tracks() const { return m_Tracks; }

    /// Seconds. Unless it was set, the time of the last key or written event.
    float Length() const { return m_Length; }
    void SetLength(float seconds) { m_Length = seconds; }
    bool IsLooping() const { return m_Looping; }
    void SetLooping(bool looping) { m_Looping = looping; }
    /// Where in the clip a playback is after that many seconds: wrapped if it loops, or else held at the end.
    float WrapTime(double seconds) const;

    /// In the order of their times.
    const std::vector<AnimationEvent>& Events() const { return m_Events; }
    void AddEvent(AnimationEvent event);
    void ClearEvents() { m_Events.clear(); }
    /// Appends the events that a playback meets after `from` and up to `to` seconds, once for each lap.
    /// A playback that is `starting` meets those at `from` too.
    void CollectEvents(double from, double to, bool starting, std::vector<AnimationEvent>& met) const;

private:
    void AddTrack(AnimationTrack track);
    void ReadTrack(const Data& data, Ease ease);
    void ReadEvent(float time, const Data& data);

    std::vector<AnimationTrack> m_Tracks;
    std::vector<AnimationEvent> m_Events;
    AssetList m_KeyedAssets;  ///< Keeps the sprites and the like that keys name loaded.
    float m_Length = 0.0f;
    bool m_Looping = false;
};

}  // namespace engine
