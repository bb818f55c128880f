#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace engine {

class Data;
class LoadContext;

struct Vertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector2 uv{0.0f};
    Vector2 lightMapUv{0.0f};
    Color color = Color::White();
};

/// A box along the axes.
struct Bounds {
    Vector3 min{0.0f};
    Vector3 max{0.0f};

    Vector3 Center() const { return (min + max) * 0.5f; }
    Bounds Transformed(const Matrix4& matrix) const;
};

/// Triangles, wound clockwise when seen from the front. They are drawn straight from these lists, which may
/// change between any two draws. In a document it is `{shape: Quad | Cube | Sphere, size: ...}`.
class Mesh final : public Asset {
public:
    /// A run of indices that is drawn with one material.
    struct Part {
        uint32_t first = 0;
        uint32_t count = 0;
    };
    struct BoneWeights {
        glm::u16vec4 bones{0};
        Vector4 weights{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void ReadData(const Data& data, LoadContext& context);

    /// Two triangles over four corners in clockwise order.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void Clear();
    /// Call it after changing positions: what lies outside the bounds may be culled.
    void UpdateBounds();

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Part> parts;  ///< None means one part of all indices.
    Bounds bounds;

    std::vector<BoneWeights> skin;   ///< One for each vertex, or none.
    std::vector<Matrix4> bindPoses;  ///< From the mesh's space to each bone's.
};

}  // namespace engine
