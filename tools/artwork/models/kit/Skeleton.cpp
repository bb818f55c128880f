/*
 * Holds the joints of two figures in one table and derives the left side from the right. Bones are
 * numbered middle first, then right, then left, and a left bone uses the row of its right partner,
 * with x negated for its position. Parents and names come from the same rows, so a change to a
 * right bone carries over to the left.
 */
#include "kit/Skeleton.h"

namespace models {
namespace {

struct BoneRow {
    const char* name;
    Bone parent;
    // Joint positions for each figure, measured from the model's origin and not from the parent.
    Vector3 knight;
    Vector3 golem;
};

// RowOf finds a row by the bone's number, so the rows must keep the order of Bone.
const BoneRow kBones[kMiddleBones + kSideBones] = {
    {"root", Bone::Root, {0, 0, 0}, {0, 0, 0}},
    {"CENTER", Bone::Root, {0, 0.82f, 0}, {0, 1.15f, 0}},
    {"KOSHI", Bone::Center, {0, 0.82f, 0}, {0, 1.15f, 0}},
    {"spine", Bone::Hips, {0, 0.92f, 0}, {0, 1.35f, 0}},
    {"chest", Bone::Spine, {0, 1.04f, 0}, {0, 1.65f, 0}},
    {"head", Bone::Chest, {0, 1.36f, 0}, {0, 2.4f, 0.2f}},
    {"plume1", Bone::Head, {0, 1.76f, -0.16f}, {0, 2.8f, 0}},
    {"plume2", Bone::Plume1, {0, 1.56f, -0.36f}, {0, 2.7f, -0.1f}},
    {"plume3", Bone::Plume2, {0, 1.3f, -0.42f}, {0, 2.6f, -0.2f}},
    {"pauldron", Bone::Chest, {0.22f, 1.25f, 0}, {0.75f, 2.25f, 0}},
    {"arm", Bone::Chest, {0.245f, 1.22f, 0}, {0.85f, 2.15f, 0}},
    {"forearm", Bone::Arm, {0.245f, 0.98f, 0}, {0.85f, 1.55f, 0}},
    {"hand", Bone::Forearm, {0.245f, 0.76f, 0}, {0.85f, 0.9f, 0}},
    {"grip", Bone::Hand, {0.245f, 0.695f, 0}, {0.85f, 0.68f, 0}},
    {"thigh", Bone::Hips, {0.1f, 0.78f, 0}, {0.33f, 1.08f, 0}},
    {"shin", Bone::Thigh, {0.1f, 0.45f, 0}, {0.33f, 0.64f, 0}},
    {"foot", Bone::Shin, {0.1f, 0.12f, 0}, {0.33f, 0.2f, 0}},
    {"cape1", Bone::Chest, {0.12f, 1.26f, -0.17f}, {0.2f, 2.2f, -0.5f}},
    {"cape2", Bone::Cape1, {0.15f, 1.01f, -0.21f}, {0.2f, 2.0f, -0.5f}},
    {"cape3", Bone::Cape2, {0.18f, 0.76f, -0.25f}, {0.2f, 1.8f, -0.5f}},
    {"cape4", Bone::Cape3, {0.21f, 0.51f, -0.29f}, {0.2f, 1.6f, -0.5f}},
};

bool IsLeft(Bone bone) {
    return static_cast<int>(bone) >= kMiddleBones + kSideBones;
}

const BoneRow& RowOf(Bone bone) {
    return kBones[static_cast<int>(bone) - (IsLeft(bone) ? kSideBones : 0)];
}

// `column` picks the figure, so both share the loop and the mirroring.
Skeleton FromColumn(Vector3 BoneRow::*column) {
    Skeleton skeleton;
    for (int i = 0; i < kBoneCount; ++i) {
        const auto bone = static_cast<Bone>(i);
        skeleton.joints[bone] = RowOf(bone).*column * Vector3(IsLeft(bone) ? -1 : 1, 1, 1);
    }
    return skeleton;
}

}  // namespace

// Only moves right bones to the left. Middle bones stay as they are, and a left bone stays left
// even for Side::Right.
Bone OnSide(Bone bone, Side side) {
    const bool moves = side == Side::Left && bone >= Bone::Pauldron && !IsLeft(bone);
    return moves ? static_cast<Bone>(static_cast<int>(bone) + kSideBones) : bone;
}

// Rows name right or middle parents. For the left forearm, the row's Arm becomes the left arm,
// while the Chest above it stays. Root is its own parent, so a walk upwards has to stop there.
Bone ParentOf(Bone bone) {
    return OnSide(RowOf(bone).parent, IsLeft(bone) ? Side::Left : Side::Right);
}

// Gives "L_arm" and "R_arm", but plain "chest" for a middle bone.
std::string NameOf(Bone bone) {
    return std::string(bone < Bone::Pauldron ? "" : IsLeft(bone) ? "L_" : "R_") + RowOf(bone).name;
}

// Built at the first call and shared by later ones.
const Skeleton& Skeleton::Knight() {
    static const Skeleton skeleton = FromColumn(&BoneRow::knight);
    return skeleton;
}

const Skeleton& Skeleton::Golem() {
    static const Skeleton skeleton = FromColumn(&BoneRow::golem);
    return skeleton;
}

}  // namespace models
