/*
 * Turns a short list of key poses into baked animation frames. To, Jump, Hold and Repeat append
 * keys, and the last key's time is the motion's length. For a given moment, KeyedPose blends the
 * two keys around it and lifts the feet, PoseAt adds breathing, Solve places the bones, BlowCape
 * replaces the stiff cape, and ToFrame makes the result relative to parent bones. A motion needs
 * at least two keys before it is sampled.
 */
#include "motions/Motion.h"

#include "kit/Shapes.h"

namespace models {
namespace {

using engine::kUp;

constexpr float kFramesPerSecond = 30.0f;
constexpr float kLoopFramesPerSecond = 15.0f;
constexpr float kSecondsPerBreath = 2.4f;

// Maps 0 to 0 and 1 to 1 for every ease, so that keys are met exactly. Snap peaks at t = 0.6,
// where left is 0.4: 1 - 0.16 + 0.24 = 1.08, which is 8% past the key.
float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left * left;
        case Ease::Snap: return 1 - 2.5f * left * left * left + 1.5f * left * left;
    }
    return t;
}

}  // namespace

Motion Motion::Loop(std::string name, const Pose& pose, float seconds) {
    return Motion(std::move(name), pose).Repeat(seconds);
}

Motion& Motion::To(float time, const Pose& pose, Ease ease) {
    return Jump(time, pose, 0, ease);
}

Motion& Motion::Jump(float time, const Pose& pose, float height, Ease ease) {
    // The time must be later than the last key's, because KeyedPose searches in order and divides
    // by the gap between keys.
    m_Keys.push_back({time, pose, ease, height});
    return *this;
}

Motion& Motion::Hold(float time) {
    return To(time, Pose(m_Keys.back().pose));
}

Motion& Motion::Repeat(float time) {
    m_Loops = true;
    // This key closes the cycle and its time becomes the period, so it has to be the last one
    // added.
    return To(time, Pose(m_Keys.front().pose));
}

Pose Motion::KeyedPose(float time) const {
    size_t next = 1;
    while (next + 1 < m_Keys.size() && m_Keys[next].time < time) ++next;
    const Key &from = m_Keys[next - 1], &to = m_Keys[next];
    const float t = engine::Clamp01((time - from.time) / (to.time - from.time));
    const float eased = Eased(to.ease, t);
    Pose pose = Pose::Blend(from.pose, to.pose, eased);

    const float arc = 4 * t * (1 - t);
    pose.travel.y += to.jump * arc;
    for (const auto foot : {&Pose::rightFoot, &Pose::leftFoot}) {
        const float stride = glm::distance((from.pose.*foot).at, (to.pose.*foot).at);
        // A foot that moves by 0.2 rises 0.06 halfway, and a long stride rises 0.1 at most. Snap
        // takes eased past 1, where the product turns negative and would sink the foot.
        const float step = std::min(0.1f, 0.3f * stride) * std::max(0.0f, 4 * eased * (1 - eased));
        const float tuck = std::min(to.jump, 0.4f) * arc;
        (pose.*foot).at.y += std::max(step, 0.3f * tuck);
        (pose.*foot).pitch += 70 * tuck;
    }
    return pose;
}

Pose Motion::PoseAt(float time) const {
    time = m_Loops ? engine::Repeat(time, Length()) : glm::clamp(time, 0.0f, Length());
    Pose pose = KeyedPose(time);
    // A whole number of breaths, so that one motion meets the next without a jolt.
    const float phase = 360 * std::max(1.0f, std::round(Length() / kSecondsPerBreath)) * time / Length();
    // Zero at both ends of the motion. One of 5 seconds gets two breaths of 2.5 seconds, and a
    // very short one still gets a whole breath.
    const float depth = 0.5f - 0.5f * Cos(phase);
    pose.hips.y -= 0.018f * depth;
    pose.lean.x += 1.6f * Sin(phase);
    pose.look.x -= 2.0f * Sin(phase);
    for (Pose::Hand* hand : {&pose.right, &pose.left}) {
        hand->at.y += 0.01f * Sin(phase);
        hand->aim.rise += 2.5f * depth;
    }
    return pose;
}

// Each piece of the cape hangs from gravity, the wind, and the drag of how the body moved a moment before.
// That needs no state, so loops close exactly.
void Motion::BlowCape(const Rig& rig, float time, PerBone<Placement>& bones) const {
    const PerBone<Vector3>& joints = rig.skeleton.joints;
    const Pose pose = PoseAt(time);
    const Quaternion heading = bones[Bone::Center].rotation * engine::AngleAxis(pose.lean.y * 0.8f, kUp);
    const float ripple = 360 * std::max(1.0f, std::round(Length() / 1.1f)) * time / Length();
    for (int piece = 0; piece < kCapeBones; ++piece) {
        // Lower pieces react later: piece 2 looks 0.09 seconds back, and takes its speed over the
        // 0.2 seconds before that.
        const float lag = 0.045f * piece, window = 0.2f;
        const PerBone<Placement> recent = Solve(rig, PoseAt(time - lag)),
                                 earlier = Solve(rig, PoseAt(time - lag - window));
        for (const Side side : {Side::Right, Side::Left}) {
            const Bone bone = OnSide(static_cast<Bone>(static_cast<int>(Bone::Cape1) + piece), side);
            const Bone anchor = OnSide(Bone::Cape2, side);
            const Vector3 speed =
                glm::inverse(heading) * (recent[anchor].position - earlier[anchor].position) / window;
            const float wave = Sin(ripple - 75.0f * piece + (side == Side::Left ? 70 : 0));
            const float blown = pose.wind * (0.07f + 0.05f * piece + (0.03f + 0.035f * piece) * wave);
            const Vector3 pull = Vector3(0, -1, -blown) - speed * Vector3(0.3f, 0.26f, 0.36f);
            // It lies on the back rather than passing through it.
            const float least =
                std::max(0.0f, pose.lean.x * (1 - 0.2f * piece)) - 40 * std::min(0.0f, pose.hips.y) * piece;
            // Zero hangs straight down and 90 is level behind the body. Capping least at 100 keeps
            // the lower bound under the upper one.
            const float lift = glm::clamp(glm::degrees(std::atan2(std::max(0.0f, -pull.z), -pull.y)),
                                          std::min(least, 100.0f), 105.0f);
            const float sway = glm::clamp(glm::degrees(std::atan2(pull.x, 1.0f)), -35.0f, 35.0f) *
                               (piece == 0 ? 0.4f : 1.0f);
            const Placement& parent = bones[ParentOf(bone)];
            // The angles are measured from the heading, not from the parent piece, so they don't
            // add up along the cape.
            bones[bone] = {parent.position + parent.rotation * (joints[bone] - joints[ParentOf(bone)]),
                           heading * engine::FromEuler({lift, 0, sway + 1.5f * piece * wave})};
        }
    }
}

Frame Motion::FrameAt(const Rig& rig, float time) const {
    PerBone<Placement> bones = Solve(rig, PoseAt(time));
    BlowCape(rig, time, bones);
    return ToFrame(rig.skeleton, bones);
}

void Motion::AddTo(ModelFile& file, const Rig& rig) const {
    const int steps =
        static_cast<int>(std::lround(Length() * (m_Loops ? kLoopFramesPerSecond : kFramesPerSecond)));
    std::vector<Frame> frames;
    // Both ends are sampled: a loop of 2.4 seconds has 36 steps and 37 frames. The length must
    // round to at least one step, as it is divided by steps.
    for (int i = 0; i <= steps; ++i) frames.push_back(FrameAt(rig, Length() * i / steps));
    file.AddMotion(m_Name, Length(), m_Loops, frames);
}

}  // namespace models
