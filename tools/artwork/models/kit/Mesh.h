#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "kit/Skeleton.h"

namespace models {

/// Which of a model's few materials a face is drawn with.
enum class Finish { Matte, Metal, Glow, Eye, Face };

struct Paint {
    Vector3 color{1.0f};  ///< sRGB.
    Finish finish = Finish::Matte;

    static Paint Hex(uint32_t rgb, Finish finish = Finish::Matte);

    Paint As(Finish other) const { return {color, other}; }
    Paint Mixed(const Paint& other, float share) const {
        return {glm::mix(color, other.color, share), finish};
    }
    /// Towards the night sky's indigo, which keeps dark colours from going muddy.
    Paint Darker(float share) const { return Mixed(Hex(0x141A3C), share); }
    Paint Lighter(float share) const { return Mixed({}, share); }
};

struct Weight {
    Bone bone = Bone::Root;
    float share = 0.0f;
};

struct Vertex {
    Vector3 position{};
    Vector3 normal{};
    Vector2 uv{};
    Vector3 tint{1.0f};  ///< Multiplies the paint of the faces around it.
    std::array<Weight, 4> weights{Weight{Bone::Root, 1.0f}};
};

struct Triangle {
    std::array<uint32_t, 3> corners;  ///< cross(b - a, c - a) points outwards.
    Paint paint;
};

/// The point of a chain of bones from which `bone` alone moves the skin.
struct Influence {
    float height;
    Bone bone;
};

/// Painted triangles in the engine's axes. The editing functions return the mesh, so that they can be
/// chained.
class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    Mesh& Add(const Mesh& other);
    /// Adds a part of the right side and its mirror image, which follows the bones of the left side.
    Mesh& AddPair(const Mesh& right);
    /// Adds `count` copies, spread evenly about an axis through the origin.
    Mesh& AddAround(const Mesh& part, int count, Vector3 axis = engine::kUp);

    Mesh& Move(Vector3 offset);
    Mesh& Turn(Quaternion rotation);
    Mesh& Turn(float x, float y, float z) { return Turn(engine::FromEuler({x, y, z})); }
    Mesh& Scale(Vector3 factors);
    Mesh& Scale(float factor) { return Scale(Vector3(factor)); }
    Mesh& Warp(const std::function<Vector3(Vector3)>& move);
    Mesh& TurnInsideOut();
    /// Gives all vertices at one place the same normal. An outline would tear open at a hard edge.
    Mesh& Smooth();
    /// Darkens towards the bottom, as if the light came from above.
    Mesh& Shade(float depth = 0.3f);

    Mesh& Bind(Bone bone);
    /// Blends between the bones of a chain by height. `chain` runs downwards.
    Mesh& Bind(std::initializer_list<Influence> chain);
    /// Hands the left of a mesh bound to right bones over to the left bones, blending within `width`.
    Mesh& ShareSides(float width);
};

}  // namespace models
