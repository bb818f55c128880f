/*
 * Holds the arithmetic of poses and the solver that turns a pose into bone placements. The pose
 * methods return changed copies, so calls can be chained and a base pose reused. Solver works from
 * the trunk outwards: each placement starts from its parent's, so the body comes first, then the
 * legs, then the right arm, and last the left arm, which may have to meet the right hand's weapon.
 * ToFrame finally turns the placements in model space into rotations relative to the parents.
 */
#include "motions/Pose.h"

#include <bit>

#include "kit/Shapes.h"

namespace models {
namespace {

using engine::AngleAxis;
using engine::FromEuler;
using engine::kForward;
using engine::kRight;
using engine::kUp;

constexpr Vector3 kMirror{-1, 1, 1};

// A mirror across x leaves a turn about the x axis alone and reverses turns about the other two,
// so rise stays while yaw and tilt change sign.
Pose::Hand MirrorOf(const Pose::Hand& hand) {
    return {hand.at * kMirror, {hand.aim.rise, -hand.aim.yaw, -hand.aim.tilt}};
}

Pose::Foot MirrorOf(const Pose::Foot& foot) {
    return {foot.at * kMirror, -foot.yaw, foot.pitch};
}

// T is deduced from the member pointer alone; type_identity_t keeps the value out of it, so that
// callers can pass a braced list or a plain 0.
template <class T>
Pose With(Pose pose, T Pose::*member, const std::type_identity_t<T>& value) {
    pose.*member = value;
    return pose;
}

Quaternion RotationOf(const Aim& aim) {
    // The rightmost turn applies first: rise, then tilt, then yaw. Another order would give the
    // same three angles a different direction.
    return AngleAxis(aim.yaw, kUp) * AngleAxis(-aim.tilt, kForward) * AngleAxis(-aim.rise, kRight);
}

// Lives for one call, since it keeps references to the rig and the pose. Placing a bone before its
// parent would read an empty placement.
class Solver {
public:
    Solver(const Rig& rig, const Pose& pose)
        : m_Rig(rig),
          m_Joints(rig.skeleton.joints),
          m_Pose(pose),
          m_Body(FromEuler({pose.flip, pose.turn, 0})) {}

    PerBone<Placement> Solve() {
        m_Bones[Bone::Center] = {m_Pose.travel + m_Joints[Bone::Center] + m_Body * m_Pose.hips, m_Body};
        // The shares are measured from the body and not from the bone below: a lean of 20 degrees
        // gives the hips 9, the spine 14.4 and the chest 20.
        Place(Bone::Hips, m_Body * FromEuler(m_Pose.lean * 0.45f));
        Place(Bone::Spine, m_Body * FromEuler(m_Pose.lean * 0.72f));
        Place(Bone::Chest, m_Body * FromEuler(m_Pose.lean));
        // The head takes its own angles and just 22% of the lean, so that the figure keeps looking
        // ahead when it bends.
        Place(Bone::Head, m_Body * FromEuler(m_Pose.look + m_Pose.lean * 0.22f));
        for (const Bone plume : {Bone::Plume1, Bone::Plume2, Bone::Plume3})
            Place(plume, m_Bones[Bone::Head].rotation);
        for (const Side side : {Side::Right, Side::Left}) {
            for (const Bone cape : {Bone::Cape1, Bone::Cape2, Bone::Cape3, Bone::Cape4}) {
                Place(OnSide(cape, side), m_Bones[Bone::Chest].rotation);
            }
        }
        SolveLeg(Side::Right, m_Pose.rightFoot);
        SolveLeg(Side::Left, m_Pose.leftFoot);
        SolveArms();
        return m_Bones;
    }

private:
    Vector3 PositionOf(Bone bone) const {
        const Placement& parent = m_Bones[ParentOf(bone)];
        // Turns the offset between the resting joints with the parent, which keeps bone lengths
        // constant in any pose.
        return parent.position + parent.rotation * (m_Joints[bone] - m_Joints[ParentOf(bone)]);
    }

    float LengthTo(Bone bone) const { return glm::distance(m_Joints[bone], m_Joints[ParentOf(bone)]); }

    void Place(Bone bone, Quaternion rotation) { m_Bones[bone] = {PositionOf(bone), rotation}; }

    /// Bends the two bones above `end` so that it reaches `target`, with the middle joint towards `pole`.
    /// `facing` is 1 for a joint that points forwards at rest, and -1 for one that points backwards.
    void Reach(Bone end, Vector3 target, Vector3 pole, float facing) {
        const Bone lower = ParentOf(end), upper = ParentOf(lower);
        const Vector3 start = PositionOf(upper), chord = glm::normalize(target - start);
        const float a = LengthTo(lower), b = LengthTo(end);
        // Keeps the triangle from folding up or becoming quite straight. A target out of reach is
        // approached along the chord, and the limb ends short of it.
        const float span = glm::clamp(glm::distance(start, target), 0.3f * a, 0.998f * (a + b));
        // The part of the pole that is square to the chord. The pole must not run along the chord,
        // nor the target lie on the start, or there is no direction to normalize.
        const Vector3 outwards = glm::normalize(pole - chord * glm::dot(pole, chord));
        // The law of cosines gives how far along the chord the middle joint lies. With a = b = 0.4
        // and a span of 0.64, along is 0.32 and the joint stands sqrt(0.16 - 0.1024) = 0.24 off
        // the chord.
        const float along = (a * a - b * b + span * span) / (2 * span);
        const Vector3 middle =
            start + chord * along + outwards * std::sqrt(std::max(0.0f, a * a - along * along));
        // Square to both bones, as they lie in the plane of chord and outwards. The sign of facing
        // makes knees and elbows, which bend opposite ways, share one hinge direction.
        const Vector3 hinge = glm::cross(-chord, outwards * facing);
        const auto pointing = [&](Vector3 down) {
            // The columns are the bone's x, y and z axes; a limb bone runs down its own -y.
            return glm::quat_cast(glm::mat3(hinge, -down, glm::cross(hinge, -down)));
        };
        // The upper bone goes first because the lower one's position is read from it. The end bone
        // is left to the caller, who knows its rotation.
        Place(upper, pointing(glm::normalize(middle - start)));
        Place(lower, pointing(glm::normalize(start + chord * span - middle)));
    }

    void SolveLeg(Side side, const Pose::Foot& foot) {
        const Bone bone = OnSide(Bone::Foot, side);
        const float ankleHeight = m_Joints[bone].y;
        // A pitched foot rolls over its toes rather than sinking into the floor.
        const Vector3 ankle =
            foot.at + kUp * ankleHeight * (Cos(foot.pitch) + 1.55f * std::max(0.0f, Sin(foot.pitch)));
        // The pose's hips are left out on purpose of this sum: when they sink, the feet stay where
        // they are and the knees bend. Travel, turn and flip do carry the feet along.
        const Vector3 target =
            m_Pose.travel + m_Joints[Bone::Center] + m_Body * (ankle - m_Joints[Bone::Center]);
        const Vector3 chord = glm::normalize(target - PositionOf(OnSide(Bone::Thigh, side)));
        const Vector3 hinge = m_Body * AngleAxis(foot.yaw, kUp) * kRight;
        // This pole sends the knee the way the toes point.
        Reach(bone, target, glm::cross(chord, hinge), 1);
        Place(bone, m_Body * FromEuler({foot.pitch, foot.yaw, 0}));
    }

    void SolveArms() {
        const Bone leftArm = OnSide(Bone::Arm, Side::Left);
        // The origin follows the leaning chest, but the offsets from it are turned by the body
        // alone, so a lean moves the fists without swinging them round.
        const Vector3 origin = (PositionOf(Bone::Arm) + PositionOf(leftArm)) * 0.5f;
        const Quaternion aim = m_Body * RotationOf(m_Pose.right.aim);
        const float both = engine::Clamp01(m_Pose.bothHands);
        Vector3 right = origin + m_Body * m_Pose.right.at;

        // A weapon for two hands comes close enough for the left one to reach it.
        const Vector3 stretch = right + aim * m_Rig.secondGrip - PositionOf(leftArm);
        const float reach = LengthTo(Bone::Forearm) + LengthTo(Bone::Hand) + 0.5f * LengthTo(Bone::Grip);
        // Moves the right fist towards the left shoulder by the excess: a stretch of 0.9 with a
        // reach of 0.75 brings it 0.15 closer, or half that when bothHands is 0.5.
        right -= glm::normalize(stretch) * std::max(0.0f, glm::length(stretch) - reach) * both;
        SolveArm(Side::Right, right, aim);

        // Read from the solved right arm and not from the wished place, which the arm may not have
        // reached.
        const Vector3 onWeapon = m_Bones[Bone::Grip].position + aim * m_Rig.secondGrip;
        SolveArm(Side::Left, glm::mix(origin + m_Body * m_Pose.left.at, onWeapon, both),
                 glm::slerp(m_Body * RotationOf(m_Pose.left.aim), aim, both));
    }

    void SolveArm(Side side, Vector3 fist, Quaternion aim) {
        const Bone arm = OnSide(Bone::Arm, side), hand = OnSide(Bone::Hand, side),
                   grip = OnSide(Bone::Grip, side);
        const Quaternion chest = m_Bones[Bone::Chest].rotation;
        const Vector3 pole = chest * Vector3(side == Side::Right ? 0.62f : -0.62f, -0.5f, -0.6f);
        Vector3 wrist = fist - glm::normalize(fist - PositionOf(arm)) * LengthTo(grip);
        // The wrist depends on the hand's rotation, that on the forearm, and the forearm on the
        // wrist again, so the answer is approached in three rounds from a straight guess.
        for (int pass = 0; pass < 3; ++pass) {
            Reach(hand, wrist, pole, -1);
            const Quaternion straight = m_Bones[ParentOf(hand)].rotation;
            const Vector3 toElbow = straight * kUp, hilt = aim * kForward;
            // The more nearly the hilt continues the forearm, the less the forearm says about the fist's
            // roll.
            const Vector3 up = toElbow + aim * kUp * std::pow(glm::dot(toElbow, hilt), 4.0f);
            const Quaternion holding = engine::LookRotation(hilt, up);
            const Quaternion relaxed =
                glm::slerp(engine::kNoRotation, engine::FromToRotation(holding * kUp, toElbow), 0.3f) *
                holding;
            Place(hand, m_Rig.holdsHilt ? relaxed : straight);
            // The grip hangs below the hand, so the wrist belongs one grip length above the fist.
            wrist = fist + m_Bones[hand].rotation * kUp * LengthTo(grip);
        }
        Place(grip, aim);
        // The shoulder plate follows 26% of the arm's swing away from the chest: about 23 degrees
        // for an arm raised by 90.
        const Quaternion raised = engine::FromToRotation(chest * kUp, m_Bones[arm].rotation * kUp);
        Place(OnSide(Bone::Pauldron, side), glm::slerp(engine::kNoRotation, raised, 0.26f) * chest);
    }

    const Rig& m_Rig;
    const PerBone<Vector3>& m_Joints;
    const Pose& m_Pose;
    Quaternion m_Body;
    PerBone<Placement> m_Bones{};
};

}  // namespace

Pose Pose::At(float x, float y, float z) const {
    return With(*this, &Pose::travel, {x, y, z});
}

Pose Pose::Turned(float degrees) const {
    return With(*this, &Pose::turn, degrees);
}

Pose Pose::Flipped(float degrees) const {
    return With(*this, &Pose::flip, degrees);
}

Pose Pose::Hips(float x, float y, float z) const {
    return With(*this, &Pose::hips, {x, y, z});
}

Pose Pose::Lean(float forwards, float twist, float toLeft) const {
    return With(*this, &Pose::lean, {forwards, twist, toLeft});
}

Pose Pose::Look(float down, float toRight, float toLeft) const {
    return With(*this, &Pose::look, {down, toRight, toLeft});
}

Pose Pose::Right(Vector3 at, Aim aim) const {
    return With(*this, &Pose::right, {at, aim});
}

Pose Pose::Left(Vector3 at, Aim aim) const {
    // Clearing bothHands means that TwoHanded has to come after Left or Both in a chain, or it is
    // undone.
    return With(With(*this, &Pose::bothHands, 0), &Pose::left, {at, aim});
}

Pose Pose::Both(Vector3 at, Aim aim) const {
    const Hand other = MirrorOf(Hand{at, aim});
    return Right(at, aim).Left(other.at, other.aim);
}

Pose Pose::TwoHanded() const {
    return With(*this, &Pose::bothHands, 1);
}

Pose Pose::RightFoot(Vector3 at, float yaw, float pitch) const {
    return With(*this, &Pose::rightFoot, {at, yaw, pitch});
}

Pose Pose::LeftFoot(Vector3 at, float yaw, float pitch) const {
    return With(*this, &Pose::leftFoot, {at, yaw, pitch});
}

Pose Pose::Wind(float strength) const {
    return With(*this, &Pose::wind, strength);
}

Pose Pose::Mirrored() const {
    // The values below follow the order of Pose's members. The sides swap, and bothHands becomes 0
    // because the solver can only bring the left hand to the right one's weapon.
    const Vector3 mirrorAngles{1, -1, -1};
    return {travel * kMirror,
            -turn,
            flip,
            hips * kMirror,
            lean * mirrorAngles,
            look * mirrorAngles,
            MirrorOf(left),
            MirrorOf(right),
            MirrorOf(leftFoot),
            MirrorOf(rightFoot),
            0,
            wind};
}

Pose Pose::Blend(const Pose& from, const Pose& to, float t) {
    using Numbers = std::array<float, sizeof(Pose) / sizeof(float)>;
    // Pose must stay plain floats without padding for these casts. A t above 1 carries on past the
    // target, which Ease::Snap relies on; a turn from 350 to 10 goes back through 340 degrees.
    auto numbers = std::bit_cast<Numbers>(from);
    const auto targets = std::bit_cast<Numbers>(to);
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] += (targets[i] - numbers[i]) * t;
    return std::bit_cast<Pose>(numbers);
}

PerBone<Placement> Solve(const Rig& rig, const Pose& pose) {
    return Solver(rig, pose).Solve();
}

Frame ToFrame(const Skeleton& skeleton, const PerBone<Placement>& bones) {
    Frame frame{};
    for (int i = 1; i < kBoneCount; ++i) {
        const Bone bone = static_cast<Bone>(i), parent = ParentOf(bone);
        // Positions come from the resting skeleton, so the frame carries rotations, plus the one
        // real position set for Center below.
        frame[bone] = {skeleton.joints[bone] - skeleton.joints[parent],
                       glm::normalize(glm::inverse(bones[parent].rotation) * bones[bone].rotation)};
    }
    frame[Bone::Center].position = bones[Bone::Center].position;
    return frame;
}

}  // namespace models
