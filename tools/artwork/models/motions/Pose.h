#pragma once

#include "kit/ModelFile.h"

namespace models {

/// Where a weapon points, in degrees. `rise` turns it up from forward within its plane of swing; `tilt` leans
/// that plane's top to the right; `yaw` then turns everything to the right.
struct Aim {
    float rise = 0.0f, yaw = 0.0f, tilt = 0.0f;
};

/// A whole body's posture, in the few terms that an animator thinks in. It holds nothing but floats, so that
/// poses can be blended number by number; angles therefore blend the long way too, which makes spins.
struct Pose {
    struct Hand {
        Vector3 at{};  ///< The fist, from the point between the shoulders, in the axes of the whole body.
        Aim aim;
    };
    struct Foot {
        Vector3 at{};  ///< The sole below the ankle.
        float yaw = 0.0f;
        float pitch = 0.0f;  ///< Positive points the toes down.
    };

    Vector3 travel{};  ///< Moves the whole body, feet and all.
    float turn = 0.0f;
    float flip = 0.0f;  ///< Rolls the whole body forwards about the hips.
    Vector3 hips{};     ///< From their place when standing straight.
    Vector3 lean{};     ///< Forwards, twisting to the right, to the left; spread over the spine.
    Vector3 look{};     ///< The head's angles, whatever the spine does.
    Hand right, left;
    Foot rightFoot, leftFoot;
    float bothHands = 0.0f;  ///< 1 takes the left hand to the right hand's weapon.
    float wind = 1.0f;       ///< How hard the cape is blown.

    Pose At(float x, float y, float z) const;
    Pose Turned(float degrees) const;
    Pose Flipped(float degrees) const;
    Pose Hips(float x, float y, float z) const;
    Pose Lean(float forwards, float twist, float toLeft = 0.0f) const;
    Pose Look(float down, float toRight = 0.0f, float toLeft = 0.0f) const;
    Pose Right(Vector3 at, Aim aim = {}) const;
    /// Also lets go of a two-handed weapon.
    Pose Left(Vector3 at, Aim aim = {}) const;
    /// Gives the left hand the mirror image of the right hand's place and aim.
    Pose Both(Vector3 at, Aim aim = {}) const;
    Pose TwoHanded() const;
    Pose RightFoot(Vector3 at, float yaw, float pitch = 0.0f) const;
    Pose LeftFoot(Vector3 at, float yaw, float pitch = 0.0f) const;
    Pose Wind(float strength) const;
    Pose Mirrored() const;

    static Pose Blend(const Pose& from, const Pose& to, float t);
};

/// What a pose is played on.
struct Rig {
    const Skeleton& skeleton;
    bool holdsHilt =
        false;             ///< The fists turn with the weapon, rather than staying in line with the forearms.
    Vector3 secondGrip{};  ///< Where the left hand holds the weapon, from the right hand.
};

/// Places every bone, in the model's space, with two-bone inverse kinematics for the limbs. The cape hangs
/// stiffly.
PerBone<Placement> Solve(const Rig& rig, const Pose& pose);
/// Makes the placements relative to each bone's parent.
Frame ToFrame(const Skeleton& skeleton, const PerBone<Placement>& bones);

}  // namespace models
