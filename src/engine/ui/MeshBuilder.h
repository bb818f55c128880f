#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct UiVertex {
    Vector3 position{0.0f};  ///< In the graphic's own space; z is not used.
    Color32 color{255, 255, 255, 255};
    Vector2 uv{0.0f};  ///< v runs upwards.

    bool operator==(const UiVertex&) const = default;
};

/// The triangles of one graphic. Both sides of a triangle are drawn.
class MeshBuilder {
public:
    void Clear();
    int VertexCount() const { return static_cast<int>(m_Vertices.size()); }
    void AddVertex(const UiVertex& vertex) { m_Vertices.push_back(vertex); }
    /// These two throw for an index out of range.
    const UiVertex& Vertex(int index) const { return m_Vertices.at(index); }
    void SetVertex(int index, const UiVertex& vertex) { m_Vertices.at(index) = vertex; }
    /// Of vertices that were already added; throws otherwise.
    void AddTriangle(int a, int b, int c);
    /// As the triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(const std::array<UiVertex, 4>& corners);
    void AddRect(const Rect& rect, const Rect& uv, Color32 color);

    /// The box around the vertices.
    Rect Bounds() const;
    const std::vector<UiVertex>& Vertices() const { return m_Vertices; }
    const std::vector<uint32_t>& Indices() const { return m_Indices; }

private:
    std::vector<UiVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
};

}  // namespace engine
