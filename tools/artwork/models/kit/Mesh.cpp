/*
 * Holds the operations that models are built with: joining, mirroring, moving, shading and binding
 * vertices to bones. They edit the mesh in place and return it, so calls chain and their order
 * matters: a turn or a binding affects only what has been added so far. Operations that flip a
 * mesh also swap triangle corners, so that winding and normals still agree.
 */
#include "kit/Mesh.h"

#include <algorithm>
#include <map>

namespace models {

Paint Paint::Hex(uint32_t rgb, Finish finish) {
    return {Vector3(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255) / 255.0f, finish};
}

Mesh& Mesh::Add(const Mesh& other) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (Triangle triangle : other.triangles) {
        // Corners must index the joined list: behind 100 vertices, corner 2 becomes 102. The other
        // mesh must not be this same one, whose arrays grow during the copy.
        for (uint32_t& corner : triangle.corners) corner += first;
        triangles.push_back(triangle);
    }
    return *this;
}

Mesh& Mesh::AddPair(const Mesh& right) {
    Mesh left = right;
    // Bones are renamed on the copy before it is mirrored in x, so each side follows its own limb.
    for (Vertex& vertex : left.vertices) {
        for (Weight& weight : vertex.weights) weight.bone = OnSide(weight.bone, Side::Left);
    }
    return Add(right).Add(left.Scale({-1, 1, 1}));
}

Mesh& Mesh::AddAround(const Mesh& part, int count, Vector3 axis) {
    for (int i = 0; i < count; ++i) Add(Mesh(part).Turn(engine::AngleAxis(360.0f * i / count, axis)));
    return *this;
}

Mesh& Mesh::Move(Vector3 offset) {
    for (Vertex& vertex : vertices) vertex.position += offset;
    return *this;
}

Mesh& Mesh::Turn(Quaternion rotation) {
    for (Vertex& vertex : vertices) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    }
    return *this;
}

Mesh& Mesh::Scale(Vector3 factors) {
    for (Vertex& vertex : vertices) {
        vertex.position *= factors;
        // Normals are divided, not multiplied, to stay at right angles to the stretched surface,
        // so no factor may be 0.
        vertex.normal = engine::Normalized(vertex.normal / factors);
    }
    if (factors.x * factors.y * factors.z < 0) {
        for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    }
    return *this;
}

Mesh& Mesh::Warp(const std::function<Vector3(Vector3)>& move) {
    for (Vertex& vertex : vertices) vertex.position = move(vertex.position);
    return Smooth();
}

Mesh& Mesh::TurnInsideOut() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    return *this;
}

Mesh& Mesh::Smooth() {
    const auto place = [](const Vertex& vertex) {
        // Vertices along a seam are separate but lie in the same place. Rounding to steps of about
        // 0.0001 gives them one key, and so the same normal.
        const glm::ivec3 cell(glm::round(vertex.position * 9973.0f));
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<int, 3>, Vector3> sums;
    for (const Triangle& triangle : triangles) {
        for (int i = 0; i < 3; ++i) {
            const Vertex& corner = vertices[triangle.corners[i]];
            const Vector3 a =
                glm::normalize(vertices[triangle.corners[(i + 1) % 3]].position - corner.position);
            const Vector3 b =
                glm::normalize(vertices[triangle.corners[(i + 2) % 3]].position - corner.position);
            const float angle = std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f));
            // Weighting by the angle makes the result independent of how a flat face is cut into
            // triangles.
            if (angle > 0) sums[place(corner)] += engine::Normalized(glm::cross(a, b)) * angle;
        }
    }
    for (Vertex& vertex : vertices) {
        const Vector3 sum = sums[place(vertex)];
        vertex.normal = glm::length(sum) > 1e-5f ? glm::normalize(sum) : engine::kUp;
    }
    return *this;
}

Mesh& Mesh::Shade(float depth) {
    const auto [low, high] = std::ranges::minmax(vertices, {}, [](const Vertex& v) { return v.position.y; });
    // This is the tint at the lowest point: depth 0.4 gives 0.6, 0.6 and 0.74, a bluish shadow.
    // The mesh must not be empty.
    const Vector3 shadow = Vector3(1.0f) - depth * Vector3(1.0f, 1.0f, 0.65f);
    for (Vertex& vertex : vertices) {
        const float height = glm::smoothstep(low.position.y, high.position.y, vertex.position.y);
        vertex.tint *= glm::mix(shadow, Vector3(1.0f), height);
    }
    return *this;
}

Mesh& Mesh::Bind(Bone bone) {
    for (Vertex& vertex : vertices) vertex.weights = {Weight{bone, 1.0f}};
    return *this;
}

Mesh& Mesh::Bind(std::initializer_list<Influence> chain) {
    for (Vertex& vertex : vertices) {
        // The chain runs from top to bottom, with strictly falling heights and at least two
        // entries.
        const Influence* upper = chain.begin();
        while (upper + 2 < chain.end() && vertex.position.y < upper[1].height) ++upper;
        // Between heights 1.0 and 0.6, a vertex at 0.7 gives 0.25 to the upper bone and 0.75 to
        // the lower; beyond the ends one bone takes all.
        const float share =
            engine::Clamp01((vertex.position.y - upper[1].height) / (upper->height - upper[1].height));
        vertex.weights = {Weight{upper->bone, share}, Weight{upper[1].bone, 1.0f - share}};
    }
    return *this;
}

Mesh& Mesh::ShareSides(float width) {
    for (Vertex& vertex : vertices) {
        const float right = glm::smoothstep(-width, width, vertex.position.x);
        for (int i = 0; i < 2; ++i) {
            Weight& weight = vertex.weights[i];
            const Bone left = OnSide(weight.bone, Side::Left);
            if (left == weight.bone) continue;
            // Slots 2 and 3 are overwritten with the left twins, so only the first two may be in
            // use before. Both shares add up to the old one.
            vertex.weights[i + 2] = {left, weight.share * (1.0f - right)};
            weight.share *= right;
        }
    }
    return *this;
}

}  // namespace models
