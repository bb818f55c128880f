/*
 * Implements color, angle and rotation helpers on top of glm. Normalized turns vectors that are
 * too short into exact zero, which lets AngleAxis, LookRotation and RotateTowards test for zero
 * and choose a fallback.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

uint8_t ToByte(float channel) {
    // Clamp01 lets not-a-number through, so it is caught first.
    return std::isnan(channel) ? 0 : static_cast<uint8_t>(std::lrintf(Clamp01(channel) * 255.0f));
}

float ToPositiveDegrees(double radians) {
    const float degrees = static_cast<float>(glm::degrees(radians));
    // In float, -0.00001 + 360 rounds to 360, which lies outside [0, 360).
    if (std::abs(degrees) < 1e-4f) return 0.0f;
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // The cross product vanishes for parallel vectors, so a nearly vertical direction is crossed
    // with kRight instead.
    return Normalized(glm::cross(std::abs(direction.y) < 0.99f ? kUp : kRight, direction));
}

}  // namespace

Color32 Color::ToBytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself, and a zero length gives not-a-number; both fail the
    // test and become 0. An ordinary case is Repeat(-30, 360) = -30 + 360 = 330.
    return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0.0f) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    // The rightmost factor acts first. ToEuler relies on this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // m[2] is where +z ends up, and its negated y is the sine of the x angle. Rounding may push it
    // past 1, where asin has no result.
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    // Looking straight up or down, y and z turn about the same axis, so y takes all of it.
    if (std::abs(sinX) > 0.9999999) {
        return {sinX > 0.0 ? 90.0f : 270.0f, ToPositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0.0f};
    }
    // The cosine of x scales both arguments of each atan2 and is positive here, so it cancels out.
    return {ToPositiveDegrees(std::asin(sinX)), ToPositiveDegrees(std::atan2(m[2][0], m[2][2])),
            ToPositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0.0f)) return kNoRotation;
    const Vector3 x = Normalized(glm::cross(up, z));
    // Here `up` is zero or parallel to `forward` and cannot fix the roll.
    if (x == Vector3(0.0f)) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite directions the sum below is close to zero and cannot be normalized, so it makes
    // a half turn about some perpendicular axis.
    if (cosine < -0.999999f) return AngleAxis(180.0f, AnyPerpendicular(from));
    // Normalizing halves the angle without trigonometry: at 90 degrees, (1, axis) becomes (0.707,
    // 0.707 axis), the quaternion of that turn.
    return glm::normalize(Quaternion(1.0f + cosine, glm::cross(from, to)));
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vector3(0.0f);
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians) {
    const Vector3 from = Normalized(current);
    const Vector3 to = Normalized(target);
    if (from == Vector3(0.0f) || to == Vector3(0.0f)) return current;
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians) return to * glm::length(current);
    const Vector3 axis = Normalized(glm::cross(from, to));
    // Opposite directions leave no axis in their cross product, so any perpendicular one serves.
    return glm::angleAxis(maxRadians, axis == Vector3(0.0f) ? AnyPerpendicular(from) : axis) * current;
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling whole columns applies the scale before the rotation.
    return {Vector4(axes[0] * scale.x, 0.0f), Vector4(axes[1] * scale.y, 0.0f),
            Vector4(axes[2] * scale.z, 0.0f), Vector4(position, 1.0f)};
}

}  // namespace engine
