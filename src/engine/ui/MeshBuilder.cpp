/*
 * Gathers the vertices and triangle indices of one graphic. Indices count from the start of the
 * shared vertex list, so shapes can be appended one after another.
 */
#include "engine/ui/MeshBuilder.h"

#include <stdexcept>

namespace engine {

void MeshBuilder::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
    // The check comes before anything is stored, so a throw leaves the index list as it was.
    if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= VertexCount()) {
        throw std::out_of_range("a triangle names a vertex that the mesh does not have");
    }
    for (const int index : {a, b, c}) m_Indices.push_back(index);
}

void MeshBuilder::AddQuad(const std::array<UiVertex, 4>& corners) {
    // Taken before the corners are added: with 6 vertices present, the quad gets 6 to 9, and its
    // triangles are (6, 7, 8) and (8, 9, 6).
    const int first = VertexCount();
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void MeshBuilder::AddRect(const Rect& rect, const Rect& uv, Color32 color) {
    const auto corner = [&](float x, float y) {
        const Vector2 share(x, y);
        return UiVertex{Vector3(rect.Min() + rect.Size() * share, 0.0f), color, uv.Min() + uv.Size() * share};
    };
    AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

Rect MeshBuilder::Bounds() const {
    if (m_Vertices.empty()) return {};
    Vector2 min = m_Vertices.front().position, max = min;
    for (const UiVertex& vertex : m_Vertices) {
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
    }
    return Rect::FromCorners(min, max);
}

}  // namespace engine
