#pragma once

#include "motions/Pose.h"

namespace models {

/// How a key is approached.
enum class Ease {
    Smooth,
    Linear,
    In,    ///< Gathers speed up to the key: a blow.
    Out,   ///< Starts at full speed and settles: a follow-through.
    Snap,  ///< Starts at full speed and overshoots a little.
};

/// Key poses over time. Baking adds what an animator would not key: steps, breathing and the cape.
class Motion {
public:
    Motion(std::string name, const Pose& first) : m_Name(std::move(name)), m_Keys{{0.0f, first}} {}

    /// Breathes in `pose` for ever.
    static Motion Loop(std::string name, const Pose& pose, float seconds = 2.4f);

    /// Feet that change place on the way take a step.
    Motion& To(float time, const Pose& pose, Ease ease = Ease::Smooth);
    /// Gets there through the air.
    Motion& Jump(float time, const Pose& pose, float height, Ease ease = Ease::Linear);
    Motion& Hold(float time);
    /// Ends in its first pose, and repeats.
    Motion& Repeat(float time);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Keys.back().time; }
    bool Loops() const { return m_Loops; }
    Frame FrameAt(const Rig& rig, float time) const;
    void AddTo(ModelFile& file, const Rig& rig) const;

private:
    struct Key {
        float time;
        Pose pose;
        Ease ease = Ease::Smooth;
        float jump = 0.0f;
    };

    Pose KeyedPose(float time) const;
    Pose PoseAt(float time) const;
    void BlowCape(const Rig& rig, float time, PerBone<Placement>& bones) const;

    std::string m_Name;
    std::vector<Key> m_Keys;
    bool m_Loops = false;
};

}  // namespace models
