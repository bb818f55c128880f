#pragma once

#include <array>
#include <string>

#include "engine/base/Math.h"

namespace models {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

enum class Side { Right, Left };

/// Parents come before their children. The bones from Pauldron on are the right side's; see OnSide.
enum class Bone : uint8_t {
    Root,
    Center,
    Hips,
    Spine,
    Chest,
    Head,
    Plume1,
    Plume2,
    Plume3,
    Pauldron,
    Arm,
    Forearm,
    Hand,
    Grip,
    Thigh,
    Shin,
    Foot,
    Cape1,
    Cape2,
    Cape3,
    Cape4,
};

inline constexpr int kMiddleBones = static_cast<int>(Bone::Pauldron);
inline constexpr int kSideBones = static_cast<int>(Bone::Cape4) + 1 - kMiddleBones;
inline constexpr int kBoneCount = kMiddleBones + 2 * kSideBones;
inline constexpr int kCapeBones = 4;

/// The twin of a right bone. A bone of the middle is its own twin.
Bone OnSide(Bone bone, Side side);
Bone ParentOf(Bone bone);
std::string NameOf(Bone bone);

/// One value for each bone.
template <class T>
struct PerBone : std::array<T, kBoneCount> {
    T& operator[](Bone bone) { return this->at(static_cast<size_t>(bone)); }
    const T& operator[](Bone bone) const { return this->at(static_cast<size_t>(bone)); }
};

struct Placement {
    Vector3 position{};
    Quaternion rotation = engine::kNoRotation;
};

/// Where the joints are while a figure is modelled: upright, with arms and legs hanging straight down and no
/// bone rotated.
struct Skeleton {
    PerBone<Vector3> joints{};

    static const Skeleton& Knight();
    static const Skeleton& Golem();
};

}  // namespace models
